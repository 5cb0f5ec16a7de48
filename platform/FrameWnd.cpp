#include "platform/FrameWnd.h"

#include "platform/WinApp.h"
#include "platform/internal/LastError.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/StderrLines.h"
#include "platform/internal/Window.h"

namespace {
// The frame whose Create is running. A frame whose window is destroyed while it is being
// created is deleted only when Create returns, so its creation code never runs on a deleted
// object. It lasts only as long as a Create, so it has no reset.
struct CFrameWndState {
    CFrameWnd* m_pCreating = nullptr;
    BOOL m_bDestroyedInCreate = FALSE;
};
CFrameWndState g_frameWnd;

// The application's main window, where a close request goes.
HWND MainWindowHandle() {
    const CWinApp* pApp = AfxGetApp();
    const CWnd* pMainWnd = pApp ? pApp->m_pMainWnd : nullptr;
    return pMainWnd ? pMainWnd->m_hWnd : nullptr;
}
} // namespace

const CRuntimeClass CFrameWnd::classCFrameWnd = {"CFrameWnd", &CWnd::classCWnd};
const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CLOSE()
ON_WM_NCDESTROY()
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

const CRuntimeClass* CFrameWnd::GetRuntimeClass() const {
    return &classCFrameWnd;
}

CFrameWnd::CFrameWnd() {}
CFrameWnd::~CFrameWnd() {}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR, DWORD dwExStyle, CCreateContext* pContext) {
    CREATESTRUCT cs{};
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.dwExStyle = dwExStyle;
    cs.style = dwStyle;
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    if (rect.left == CW_USEDEFAULT) {
        cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    } else {
        cs.x = rect.left;
        cs.y = rect.top;
        cs.cx = rect.right - rect.left;
        cs.cy = rect.bottom - rect.top;
    }
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // The program's main window is one of its frames: the pump learns where to find it, for the
    // close requests.
    plat::SetMainWindowSource(MainWindowHandle);
    // The reasons kept from here on are this window's.
    plat::ClearError();
    HWND hWnd =
        plat::CreateWindowObject(cs.lpszName, cs.x, cs.y, cs.cx, cs.cy, cs.style, AfxWndProc);
    if (!hWnd) {
        // Not even a window: the program cannot go on.
        plat::Report("cannot create a window: %s", plat::ErrorText());
        AfxPostQuitMessage(1);
        PostNcDestroy();
        return FALSE;
    }
    Attach(hWnd);

    // The creation message: the frame sets up its client area.
    CFrameWnd* pPrevious = g_frameWnd.m_pCreating;
    const BOOL bPreviousDestroyed = g_frameWnd.m_bDestroyedInCreate;
    g_frameWnd.m_pCreating = this;
    g_frameWnd.m_bDestroyedInCreate = FALSE;
    BOOL bCreated = OnCreateClient(&cs, pContext);
    if (!bCreated && !g_frameWnd.m_bDestroyedInCreate)
        ::DestroyWindow(hWnd);
    const BOOL bDestroyed = g_frameWnd.m_bDestroyedInCreate;
    g_frameWnd.m_pCreating = pPrevious;
    g_frameWnd.m_bDestroyedInCreate = bPreviousDestroyed;
    if (!bCreated || bDestroyed) {
        PostNcDestroy();
        return FALSE;
    }

    // A new window learns its client size once it exists.
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    AfxCallWndProc(this, MSG{m_hWnd, WM_SIZE, 0, MAKELPARAM(rc.right, rc.bottom)});
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    // Without a creation context there is no view to create.
    return TRUE;
}

void CFrameWnd::OnClose() {
    DestroyWindow();
}

void CFrameWnd::OnNcDestroy() {
    // The main window's end ends the program.
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        AfxPostQuitMessage(0);
        pApp->m_pMainWnd = nullptr;
    }
    Default();
    Detach();
    if (this == g_frameWnd.m_pCreating)
        g_frameWnd.m_bDestroyedInCreate = TRUE;
    else
        PostNcDestroy();
}

void CFrameWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

LPCSTR AfxRegisterWndClass(UINT, const void*, const void*, const void*) {
    // Every window here has its own device context and the arrow cursor; one class serves.
    return "AfxFrameOrView";
}

const void* LoadCursor(const void*, LPCSTR lpCursorName) {
    return lpCursorName;
}

#include "platform/Wnd.h"

#include "platform/HostWindow.h"
#include "platform/Seams.h"
#include "platform/internal/MessageBox.h"
#include "platform/internal/Queue.h"
#include "platform/internal/TimerPump.h"
#include "platform/internal/WindowObject.h"

#include <algorithm>
#include <vector>

namespace {
// Window objects alive now: a handler may delete its own object (the close path does), and
// the dispatcher must not touch it afterwards.
std::vector<const CWnd*> g_liveObjects;

BOOL IsLive(const CWnd* pWnd) {
    return std::find(g_liveObjects.begin(), g_liveObjects.end(), pWnd) != g_liveObjects.end();
}

// The window system's own handling of a message that no handler took.
LRESULT DefWindowProc(const MSG& msg) {
    switch (msg.message) {
    case WM_CLOSE:
        DestroyWindow(msg.hwnd);
        return 0;
    case WM_PAINT:
        ValidateRect(msg.hwnd, nullptr);
        return 0;
    default:
        return 0;
    }
}

const AFX_MSGMAP_ENTRY g_wndEntries[] = {{0, nullptr}};
} // namespace

const CRuntimeClass CWnd::classCWnd = {"CWnd", nullptr};

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP messageMap = {nullptr, g_wndEntries};
    return &messageMap;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}
const CRuntimeClass* CWnd::GetRuntimeClass() const {
    return &classCWnd;
}

CWnd::CWnd() : m_hWnd(nullptr), m_pCurrentMsg(nullptr) {
    g_liveObjects.push_back(this);
}

CWnd::~CWnd() {
    g_liveObjects.erase(std::remove(g_liveObjects.begin(), g_liveObjects.end(), this),
                        g_liveObjects.end());
    // An object deleted with its window still there takes the window with it, silently.
    if (AfxIsWindow(m_hWnd)) {
        HWND hWnd = m_hWnd;
        hWnd->pWnd = nullptr;
        m_hWnd = nullptr;
        ::DestroyWindow(hWnd);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG msg{m_hWnd, message, wParam, lParam};
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap; pMap = pMap->pBaseMap)
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn; ++e)
            if (e->nMessage == message)
                return e->pfn(this, msg);
    if (message == WM_NCDESTROY) {
        // The last message of the window: the object lets go of it.
        if (AfxIsWindow(m_hWnd))
            m_hWnd->pWnd = nullptr;
        m_hWnd = nullptr;
        PostNcDestroy();
        return 0;
    }
    return DefWindowProc(msg);
}

LRESULT CWnd::Default() {
    return m_pCurrentMsg ? DefWindowProc(*m_pCurrentMsg) : 0;
}

LRESULT AfxCallWndProc(CWnd* pWnd, const MSG& msg) {
    const MSG* pPrevious = pWnd->m_pCurrentMsg;
    pWnd->m_pCurrentMsg = &msg;
    const LRESULT lResult = pWnd->WindowProc(msg.message, msg.wParam, msg.lParam);
    if (IsLive(pWnd))
        pWnd->m_pCurrentMsg = pPrevious;
    return lResult;
}

void CWnd::PostNcDestroy() {}

CWnd* CWnd::FromHandle(HWND hWnd) {
    return AfxIsWindow(hWnd) ? hWnd->pWnd : nullptr;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
BOOL CWnd::DestroyWindow() {
    return ::DestroyWindow(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::InvalidateRect(const RECT* lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ValidateRect(const RECT* lpRect) {
    ::ValidateRect(m_hWnd, lpRect);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

int MessageBox(HWND hWnd, LPCSTR lpszText, LPCSTR lpszCaption, UINT uType) {
    return AfxShowMessageBox(hWnd, lpszText, lpszCaption, uType);
}

BOOL IsWindow(HWND hWnd) {
    return AfxIsWindow(hWnd);
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    if (!AfxIsWindow(hWnd))
        return FALSE;
    const BOOL bWasVisible = hWnd->bVisible;
    if (nCmdShow == SW_HIDE) {
        SDL_HideWindow(hWnd->pWindow);
        hWnd->bVisible = FALSE;
    } else {
        // Another program's window is shown and stacked as that program wants.
        if (!AfxIsHostWindow(hWnd->pWindow)) {
            SDL_ShowWindow(hWnd->pWindow);
            SDL_RaiseWindow(hWnd->pWindow);
        }
        hWnd->bVisible = TRUE;
        hWnd->bInvalid = TRUE;
    }
    return bWasVisible;
}

BOOL UpdateWindow(HWND hWnd) {
    if (!AfxIsWindow(hWnd))
        return FALSE;
    if (hWnd->bVisible && hWnd->bInvalid)
        AfxDispatchMessage(MSG{hWnd, WM_PAINT, 0, 0});
    return TRUE;
}

BOOL DestroyWindow(HWND hWnd) {
    if (!AfxIsWindow(hWnd))
        return FALSE;
    const BOOL bFails = AfxStepFails(AFX_STEP_DESTROYWINDOW);
    AfxKillWindowTimers(hWnd);
    AfxPurgeWindowMessages(hWnd);
    if (CWnd* pWnd = hWnd->pWnd)
        AfxCallWndProc(pWnd, MSG{hWnd, WM_DESTROY, 0, 0});
    if (CWnd* pWnd = AfxIsWindow(hWnd) ? hWnd->pWnd : nullptr)
        AfxCallWndProc(pWnd, MSG{hWnd, WM_NCDESTROY, 0, 0});
    if (AfxIsWindow(hWnd)) {
        // Messages that the two handlers posted to the window die with it.
        AfxKillWindowTimers(hWnd);
        AfxPurgeWindowMessages(hWnd);
        AfxFreeWindowObject(hWnd);
    }
    return !bFails;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hWnd) {
        AfxQueueMessage(nullptr, message, wParam, lParam, FALSE);
        return TRUE;
    }
    if (!AfxIsWindow(hWnd))
        return FALSE;
    AfxQueueMessage(hWnd, message, wParam, lParam, FALSE);
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT*, BOOL) {
    if (!AfxIsWindow(hWnd))
        return FALSE;
    hWnd->bInvalid = TRUE;
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, const RECT*) {
    if (!AfxIsWindow(hWnd))
        return FALSE;
    hWnd->bInvalid = FALSE;
    return TRUE;
}

// Every window of the program is top-level: none is a descendant of another.
BOOL IsChild(HWND, HWND) {
    return FALSE;
}

BOOL GetClientRect(HWND hWnd, RECT* lpRect) {
    if (!AfxIsWindow(hWnd))
        return FALSE;
    int w = 0, h = 0;
    SDL_GetWindowSize(hWnd->pWindow, &w, &h);
    *lpRect = RECT{0, 0, w, h};
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {}
CPaintDC::~CPaintDC() {
    ::ValidateRect(m_pWnd->m_hWnd, nullptr);
}

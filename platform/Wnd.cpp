#include "platform/Wnd.h"

#include "platform/Seams.h"
#include "platform/WinApp.h"
#include "platform/internal/MessageBox.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/MessageQueue.h"
#include "platform/internal/TimerPump.h"
#include "platform/internal/Window.h"
#include "platform/internal/WindowList.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// The window objects and their windows come and go together, so this state has no reset.
struct CWndState {
    // Window objects alive now: a handler may delete its own object (the close path does), and
    // the dispatcher must not touch it afterwards.
    std::vector<const CWnd*> m_liveObjects;
    // The object attached to each window that has one.
    std::vector<std::pair<HWND, CWnd*>> m_handleMap;
};
CWndState g_wnd;

BOOL IsLive(const CWnd* pWnd) {
    const std::vector<const CWnd*>& live = g_wnd.m_liveObjects;
    return std::find(live.begin(), live.end(), pWnd) != live.end();
}

// Forgets the object attached to a window.
void ForgetHandle(HWND hWnd) {
    std::vector<std::pair<HWND, CWnd*>>& map = g_wnd.m_handleMap;
    map.erase(std::remove_if(map.begin(), map.end(),
                             [hWnd](const std::pair<HWND, CWnd*>& e) { return e.first == hWnd; }),
              map.end());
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

const AFX_MSGMAP_ENTRY kWndEntries[] = {{0, nullptr}};
} // namespace

const CRuntimeClass CWnd::classCWnd = {"CWnd", nullptr};

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP messageMap = {nullptr, kWndEntries};
    return &messageMap;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}
const CRuntimeClass* CWnd::GetRuntimeClass() const {
    return &classCWnd;
}

CWnd::CWnd() : m_hWnd(nullptr), m_pCurrentMsg(nullptr) {
    g_wnd.m_liveObjects.push_back(this);
}

CWnd::~CWnd() {
    std::vector<const CWnd*>& live = g_wnd.m_liveObjects;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // An object deleted with its window still there takes the window with it, silently.
    if (::IsWindow(m_hWnd))
        ::DestroyWindow(Detach());
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG msg{m_hWnd, message, wParam, lParam};
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap; pMap = pMap->pBaseMap)
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn; ++e)
            if (e->nMessage == message)
                return e->pfn(this, msg);
    if (message == WM_NCDESTROY) {
        // The last message of the window: the object lets go of it.
        Detach();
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

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd ? AfxCallWndProc(pWnd, MSG{hWnd, message, wParam, lParam}) : 0;
}

void CWnd::PostNcDestroy() {}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!plat::IsWindow(hWnd))
        return nullptr;
    for (const std::pair<HWND, CWnd*>& e : g_wnd.m_handleMap)
        if (e.first == hWnd)
            return e.second;
    return nullptr;
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (!plat::IsWindow(hWndNew))
        return FALSE;
    m_hWnd = hWndNew;
    g_wnd.m_handleMap.emplace_back(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hWnd = m_hWnd;
    ForgetHandle(hWnd);
    m_hWnd = nullptr;
    return hWnd;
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
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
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
    // A box without a caption of its own shows the application's name.
    return plat::ShowMessageBox(hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), uType);
}

BOOL IsWindow(HWND hWnd) {
    return plat::IsWindow(hWnd);
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    if (!plat::IsWindow(hWnd))
        return FALSE;
    const BOOL bWasVisible = hWnd->bVisible;
    if (nCmdShow == SW_HIDE) {
        plat::HideWindowObject(hWnd);
        hWnd->bVisible = FALSE;
    } else {
        plat::ShowWindowObject(hWnd);
        hWnd->bVisible = TRUE;
        hWnd->bInvalid = TRUE;
    }
    return bWasVisible;
}

BOOL UpdateWindow(HWND hWnd) {
    if (!plat::IsWindow(hWnd))
        return FALSE;
    if (hWnd->bVisible && hWnd->bInvalid)
        plat::DispatchMessage(MSG{hWnd, WM_PAINT, 0, 0});
    return TRUE;
}

BOOL DestroyWindow(HWND hWnd) {
    if (!plat::IsWindow(hWnd))
        return FALSE;
    const BOOL bFails = seam::StepFails(seam::STEP_DESTROYWINDOW);
    plat::KillWindowTimers(hWnd);
    plat::PurgeWindowMessages(hWnd);
    if (CWnd* pWnd = CWnd::FromHandle(hWnd))
        AfxCallWndProc(pWnd, MSG{hWnd, WM_DESTROY, 0, 0});
    if (CWnd* pWnd = CWnd::FromHandle(hWnd))
        AfxCallWndProc(pWnd, MSG{hWnd, WM_NCDESTROY, 0, 0});
    if (plat::IsWindow(hWnd)) {
        // Messages that the two handlers posted to the window die with it, and so does an object
        // that kept hold of it.
        plat::KillWindowTimers(hWnd);
        plat::PurgeWindowMessages(hWnd);
        ForgetHandle(hWnd);
        plat::FreeWindowObject(hWnd);
    }
    return !bFails;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hWnd && !plat::IsWindow(hWnd))
        return FALSE;
    plat::QueueMessage(hWnd, message, wParam, lParam, FALSE);
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT*, BOOL) {
    if (!plat::IsWindow(hWnd))
        return FALSE;
    hWnd->bInvalid = TRUE;
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, const RECT*) {
    if (!plat::IsWindow(hWnd))
        return FALSE;
    hWnd->bInvalid = FALSE;
    return TRUE;
}

// Every window of the program is top-level: none is a descendant of another.
BOOL IsChild(HWND, HWND) {
    return FALSE;
}

BOOL GetClientRect(HWND hWnd, RECT* lpRect) {
    if (!plat::IsWindow(hWnd))
        return FALSE;
    int w = 0, h = 0;
    plat::GetClientSize(hWnd, &w, &h);
    *lpRect = RECT{0, 0, w, h};
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {}
CPaintDC::~CPaintDC() {
    ::ValidateRect(m_pWnd->m_hWnd, nullptr);
}

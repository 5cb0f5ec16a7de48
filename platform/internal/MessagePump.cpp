#include "platform/internal/MessagePump.h"

#include "platform/internal/Activation.h"
#include "platform/internal/ClockSource.h"
#include "platform/internal/CloseRequest.h"
#include "platform/internal/EventWait.h"
#include "platform/internal/Events.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/MessageQueue.h"
#include "platform/internal/OpenBoxes.h"
#include "platform/internal/ProcessEnd.h"
#include "platform/internal/TimerPump.h"
#include "platform/internal/WindowList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
struct CPumpState {
    // How many handlers run now, one inside another (a box's loop dispatches inside the handler
    // that opened the box).
    int m_nDispatchDepth = 0;
    HWND (*m_pfnMainWindow)() = nullptr;
};
CPumpState g_pump;

// The longest single sleep (ms): a pending signal is noticed within this time where the wake-up
// pipe cannot be watched.
constexpr DWORD kWaitSlice = 100;

HWND InvalidWindow() {
    for (HWND hWnd : plat::Windows())
        if (hWnd->bVisible && hWnd->bInvalid)
            return hWnd;
    return nullptr;
}

// A close request closes the main window, but only once no handler runs and no box is open:
// until then it waits, and every box that is open ends as dismissed. Before the main window
// exists there is nothing to close, and the program ends (the display mode comes back first).
void TakeCloseRequest() {
    const HWND hMainWnd = g_pump.m_pfnMainWindow ? g_pump.m_pfnMainWindow() : nullptr;
    if (!hMainWnd)
        plat::EndProcess(0);
    if (g_pump.m_nDispatchDepth > 0 || plat::OpenBoxes() > 0)
        return;
    plat::ForgetCloseRequest();
    plat::DisarmCloseDeadline();
    plat::QueueMessage(hMainWnd, WM_CLOSE, 0, 0, FALSE);
}

// The clock of the waits, in microseconds: the performance counter, or the millisecond clock
// where there is none.
std::uint64_t MicrosecondsNow() {
    LARGE_INTEGER liFrequency;
    if (!plat::QueryFrequency(&liFrequency) || liFrequency <= 0)
        return std::uint64_t(plat::Milliseconds()) * 1000;
    const LARGE_INTEGER liCounter = plat::QueryCounter();
    return std::uint64_t(liCounter / liFrequency) * 1000000 +
           std::uint64_t(liCounter % liFrequency) * 1000000 / std::uint64_t(liFrequency);
}
} // namespace

void plat::SetMainWindowSource(HWND (*pfnMainWindow)()) {
    g_pump.m_pfnMainWindow = pfnMainWindow;
}

void plat::CollectEvents() {
    if (CloseRequested())
        TakeCloseRequest();
    TranslateEvents();
    OnWindowEventsRead();
}

BOOL plat::NextMessage(MSG* pMsg, BOOL bRemove) {
    CollectEvents();
    if (PeekQueued(pMsg, bRemove) || PeekQuit(pMsg, bRemove))
        return TRUE;
    // A paint message stays until the window is validated.
    if (HWND hWnd = InvalidWindow()) {
        *pMsg = MSG{hWnd, WM_PAINT, 0, 0};
        return TRUE;
    }
    const DWORD dwNow = Milliseconds();
    HWND hWnd;
    UINT_PTR nIDEvent;
    if (FindDueTimer(dwNow, &hWnd, &nIDEvent)) {
        *pMsg = MSG{hWnd, WM_TIMER, WPARAM(nIDEvent), 0};
        if (bRemove)
            TakeTimerTick(hWnd, nIDEvent, dwNow);
        return TRUE;
    }
    return FALSE;
}

// A timer's tick falls due on a tick of the millisecond clock: a sleep of the whole milliseconds
// to it, counted from now, ends within that millisecond.
BOOL plat::WaitForMessage(BOOL bForever, DWORD dwTimeout) {
    const std::uint64_t nStart = MicrosecondsNow();
    for (;;) {
        MSG msg;
        if (NextMessage(&msg, FALSE))
            return TRUE;
        DWORD dwSleep = kWaitSlice * 1000;
        if (!bForever) {
            const std::uint64_t nPassed = MicrosecondsNow() - nStart;
            if (nPassed >= dwTimeout)
                return FALSE;
            dwSleep = std::min(dwSleep, DWORD(dwTimeout - nPassed));
        }
        const int nTimer = TimeToNextTimer(Milliseconds());
        if (nTimer >= 0)
            dwSleep = std::min(dwSleep, DWORD(nTimer) * 1000);
        // A close request that waits for a handler leaves the pipe readable: it is not watched
        // then.
        WaitForEvents(dwSleep, CloseRequested() ? -1 : WakeUpFd());
    }
}

BOOL plat::TakeMessage(MSG* pMsg) {
    while (!NextMessage(pMsg, TRUE))
        WaitForMessage(TRUE, 0);
    if (pMsg->message != WM_QUIT)
        return TRUE;
    SetQuitCode(int(pMsg->wParam));
    return FALSE;
}

void plat::DispatchMessage(const MSG& msg) {
    if (!IsWindow(msg.hwnd))
        return;
    ++g_pump.m_nDispatchDepth;
    msg.hwnd->pfnWndProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    --g_pump.m_nDispatchDepth;
    if (msg.message == WM_PAINT && IsWindow(msg.hwnd))
        msg.hwnd->bInvalid = FALSE;
}

int plat::PumpModal(HWND hDisabled) {
    CollectEvents();
    // The messages waiting now; what their handlers post waits for the next round.
    MSG msg;
    BOOL bInput;
    for (std::size_t n = QueuedCount(); n > 0 && PeekQueued(&msg, TRUE, &bInput); --n) {
        if (bInput && msg.hwnd == hDisabled)
            continue;
        DispatchMessage(msg);
    }
    // The walk goes over a copy of the window list: a paint handler dispatched during it may
    // create or destroy windows, which changes the list itself. A window destroyed meanwhile is
    // passed over.
    const std::vector<HWND> windows = Windows();
    for (HWND hWnd : windows)
        if (IsWindow(hWnd) && hWnd->bVisible && hWnd->bInvalid)
            DispatchMessage(MSG{hWnd, WM_PAINT, 0, 0});
    // Each timer that is due gets its one pending tick.
    const DWORD dwNow = Milliseconds();
    HWND hWnd;
    UINT_PTR nIDEvent;
    std::vector<MSG> ticks;
    while (FindDueTimer(dwNow, &hWnd, &nIDEvent)) {
        TakeTimerTick(hWnd, nIDEvent, dwNow);
        ticks.push_back(MSG{hWnd, WM_TIMER, WPARAM(nIDEvent), 0});
    }
    for (const MSG& tick : ticks)
        if (GetTimer(tick.hwnd, UINT_PTR(tick.wParam), nullptr))
            DispatchMessage(tick);
    // What the handlers posted or the window system sent meanwhile waits for the next round,
    // which then comes at once.
    CollectEvents();
    if (QueuedCount() > 0 || InvalidWindow() || CloseRequested())
        return 0;
    return TimeToNextTimer(Milliseconds());
}

void plat::ResetPump() {
    g_pump.m_nDispatchDepth = 0;
}

// The message pump. Order of what a poll reports, as the program relies on: posted messages and
// window-system input in arrival order, then the quit request, then a paint of a window whose
// client area waits to be repainted, then a tick of the timer that fell due first. A timer tick
// is therefore generated only when nothing else waits, and it is taken when it is removed, so a
// timer never has more than one tick pending.
#include "platform/Clock.h"
#include "platform/HostWindow.h"
#include "platform/WinApp.h"
#include "platform/internal/MessageBox.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/Queue.h"
#include "platform/internal/TimerPump.h"
#include "platform/internal/WindowObject.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <unistd.h>

namespace {
struct QueuedMessage {
    MSG msg;
    BOOL bInput;
};

std::deque<QueuedMessage> g_queue;
BOOL g_bQuitPosted = FALSE;
int g_nQuitPosted = 0;
int g_nQuitCode = 0;
// Set by the signal handlers, which may run on any of the threads that GTK and the renderer
// start, and read by the pump: a lock-free atomic is safe in both places.
std::atomic<int> g_bCloseRequested{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free "
                                                     "atomic");
// How many handlers run now, one inside another (a box's loop dispatches inside the handler
// that opened the box).
int g_nDispatchDepth = 0;

// A close request wakes a modal loop that sleeps: it writes a byte to this pipe, which is all a
// signal handler may do, and the loop watches the other end. The pipe is made once the standard
// streams are in place (AfxPrepareCloseRequests), never at static start-up, where it would take
// the descriptor of a standard stream that was closed.
int g_fdWakeUpRead = -1;
std::atomic<int> g_fdWakeUpWrite{-1};

// The longest single sleep (ms): a pending signal is noticed within this time where the wake-up
// pipe cannot be watched.
constexpr DWORD kWaitSlice = 100;

HWND InvalidWindow() {
    for (HWND hWnd : AfxWindows())
        if (hWnd->bVisible && hWnd->bInvalid)
            return hWnd;
    return nullptr;
}

// Reports the next message; with bRemove it is taken.
BOOL NextMessage(MSG* pMsg, BOOL bRemove) {
    AfxCollectEvents();
    if (!g_queue.empty()) {
        *pMsg = g_queue.front().msg;
        if (bRemove)
            g_queue.pop_front();
        return TRUE;
    }
    if (g_bQuitPosted) {
        *pMsg = MSG{nullptr, WM_QUIT, WPARAM(g_nQuitPosted), 0};
        if (bRemove)
            g_bQuitPosted = FALSE;
        return TRUE;
    }
    // A paint message stays until the window is validated.
    if (HWND hWnd = InvalidWindow()) {
        *pMsg = MSG{hWnd, WM_PAINT, 0, 0};
        return TRUE;
    }
    const DWORD dwNow = timeGetTime();
    HWND hWnd;
    UINT_PTR nIDEvent;
    if (AfxFindDueTimer(dwNow, &hWnd, &nIDEvent)) {
        *pMsg = MSG{hWnd, WM_TIMER, WPARAM(nIDEvent), 0};
        if (bRemove)
            AfxTakeTimerTick(hWnd, nIDEvent, dwNow);
        return TRUE;
    }
    return FALSE;
}

// The clock of the waits, in microseconds: the performance counter, or the millisecond clock
// where there is none.
std::uint64_t MicrosecondsNow() {
    LARGE_INTEGER liFrequency, liCounter;
    if (!QueryPerformanceFrequency(&liFrequency) || liFrequency <= 0)
        return std::uint64_t(timeGetTime()) * 1000;
    QueryPerformanceCounter(&liCounter);
    return std::uint64_t(liCounter / liFrequency) * 1000000 +
           std::uint64_t(liCounter % liFrequency) * 1000000 / std::uint64_t(liFrequency);
}

// Sleeps until something waits or dwTimeout microseconds have passed (forever when bForever).
// A timer's tick falls due on a tick of the millisecond clock: a sleep of the whole milliseconds
// to it, counted from now, ends within that millisecond.
BOOL WaitUntil(BOOL bForever, DWORD dwTimeout) {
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
        const int nTimer = AfxTimeToNextTimer(timeGetTime());
        if (nTimer >= 0)
            dwSleep = std::min(dwSleep, DWORD(nTimer) * 1000);
        // A close request that waits for a handler leaves the pipe readable: it is not watched
        // then.
        AfxWaitForEvents(dwSleep, g_bCloseRequested ? -1 : g_fdWakeUpRead);
    }
}

void DrainWakeUp() {
    char buffer[64];
    while (g_fdWakeUpRead >= 0 && read(g_fdWakeUpRead, buffer, sizeof buffer) > 0) {
    }
}

// A close request closes the main window, but only once no handler runs and no box is open:
// until then it waits, and every box that is open ends as dismissed. Before the main window
// exists there is nothing to close, and the program ends (the display mode comes back at exit).
void TakeCloseRequest() {
    const CWinApp* pApp = AfxGetApp();
    const CWnd* pMainWnd = pApp ? pApp->m_pMainWnd : nullptr;
    if (!pMainWnd || !pMainWnd->m_hWnd)
        std::exit(0);
    if (g_nDispatchDepth > 0 || AfxOpenMessageBoxes() > 0)
        return;
    g_bCloseRequested = 0;
    DrainWakeUp();
    AfxDisarmCloseDeadline();
    AfxQueueMessage(pMainWnd->m_hWnd, WM_CLOSE, 0, 0, FALSE);
}
} // namespace

void AfxQueueMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bInput) {
    g_queue.push_back(QueuedMessage{MSG{hWnd, message, wParam, lParam}, bInput});
}

void AfxPurgeWindowMessages(HWND hWnd) {
    for (auto it = g_queue.begin(); it != g_queue.end();)
        it = it->msg.hwnd == hWnd ? g_queue.erase(it) : it + 1;
}

void AfxPrepareCloseRequests() {
    if (g_fdWakeUpRead >= 0)
        return;
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    g_fdWakeUpRead = fds[0];
    g_fdWakeUpWrite = fds[1];
}

void AfxRequestClose() {
    const int nSavedErrno = errno;
    g_bCloseRequested = 1;
    AfxArmCloseDeadline();
    const int fdWrite = g_fdWakeUpWrite;
    if (fdWrite >= 0) {
        const ssize_t nWritten = write(fdWrite, "", 1);
        (void)nWritten; // a full pipe already wakes the loop
    }
    errno = nSavedErrno;
}

BOOL AfxCloseRequested() {
    return g_bCloseRequested != 0;
}

int AfxCloseRequestFd() {
    AfxPrepareCloseRequests();
    return g_fdWakeUpRead;
}

void AfxPostQuitMessage(int nExitCode) {
    g_bQuitPosted = TRUE;
    g_nQuitPosted = nExitCode;
    // The program ends with this code also where the quit request is never taken: a start-up
    // that failed ends before the loop.
    g_nQuitCode = nExitCode;
}

int AfxGetQuitCode() {
    return g_nQuitCode;
}

void AfxDispatchMessage(const MSG& msg) {
    if (!AfxIsWindow(msg.hwnd) || !msg.hwnd->pWnd)
        return;
    ++g_nDispatchDepth;
    AfxCallWndProc(msg.hwnd->pWnd, msg);
    --g_nDispatchDepth;
    // A paint message that its handler left unvalidated would come back at once.
    if (msg.message == WM_PAINT && AfxIsWindow(msg.hwnd))
        msg.hwnd->bInvalid = FALSE;
}

BOOL PeekMessage(MSG* lpMsg, HWND, UINT, UINT, UINT wRemoveMsg) {
    return NextMessage(lpMsg, (wRemoveMsg & PM_REMOVE) != 0);
}

BOOL WaitMessage() {
    return WaitUntil(TRUE, 0);
}

BOOL AfxWaitMessageTimeout(DWORD dwMilliseconds) {
    return WaitUntil(FALSE, dwMilliseconds * 1000);
}

BOOL AfxWaitMessageMicroseconds(DWORD dwMicroseconds) {
    return WaitUntil(FALSE, dwMicroseconds);
}

BOOL AfxGetMessage(MSG* pMsg) {
    while (!NextMessage(pMsg, TRUE))
        WaitMessage();
    if (pMsg->message != WM_QUIT)
        return TRUE;
    g_nQuitCode = int(pMsg->wParam);
    return FALSE;
}

int AfxPumpModal(HWND hDisabled) {
    AfxCollectEvents();
    // The messages waiting now; what their handlers post waits for the next round.
    for (std::size_t n = g_queue.size(); n > 0 && !g_queue.empty(); --n) {
        const QueuedMessage q = g_queue.front();
        g_queue.pop_front();
        if (q.bInput && q.msg.hwnd == hDisabled)
            continue;
        AfxDispatchMessage(q.msg);
    }
    // The walk goes over a copy of the window list: a paint handler dispatched during it may
    // create or destroy windows, which changes the list itself. A window destroyed meanwhile is
    // passed over.
    const std::vector<HWND> windows = AfxWindows();
    for (HWND hWnd : windows)
        if (AfxIsWindow(hWnd) && hWnd->bVisible && hWnd->bInvalid)
            AfxDispatchMessage(MSG{hWnd, WM_PAINT, 0, 0});
    // Each timer that is due gets its one pending tick.
    const DWORD dwNow = timeGetTime();
    HWND hWnd;
    UINT_PTR nIDEvent;
    std::vector<MSG> ticks;
    while (AfxFindDueTimer(dwNow, &hWnd, &nIDEvent)) {
        AfxTakeTimerTick(hWnd, nIDEvent, dwNow);
        ticks.push_back(MSG{hWnd, WM_TIMER, WPARAM(nIDEvent), 0});
    }
    for (const MSG& tick : ticks)
        if (AfxGetTimer(tick.hwnd, UINT_PTR(tick.wParam), nullptr))
            AfxDispatchMessage(tick);
    // What the handlers posted or the window system sent meanwhile waits for the next round,
    // which then comes at once.
    AfxCollectEvents();
    if (!g_queue.empty() || InvalidWindow() || g_bCloseRequested)
        return 0;
    return AfxTimeToNextTimer(timeGetTime());
}

void AfxCollectEvents() {
    if (g_bCloseRequested)
        TakeCloseRequest();
    AfxTranslateEvents();
    AfxWindowEventsRead();
}

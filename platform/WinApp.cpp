#include "platform/WinApp.h"

#include "platform/internal/CloseRequest.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/FatalSignals.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/LastError.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/MessageQueue.h"
#include "platform/internal/ProcessEnd.h"
#include "platform/internal/StderrLines.h"
#include "platform/internal/Video.h"
#include "res/Version.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace {
// The application object lives as long as the process, and a stop is noted whenever it comes,
// so this state has no reset. Constant-initialised, so that it is in place before the
// application object's constructor runs.
struct CWinAppState {
    CWinApp* m_pApp = nullptr;
    // Set when the process was stopped and has been continued; a lock-free atomic, as the signal
    // may be handled on any thread.
    std::atomic<int> m_bContinued{0};
};
CWinAppState g_winApp;

const AFX_MSGMAP_ENTRY kAppEntries[] = {{0, nullptr}};

void OnTerminationSignal(int nSignal) {
    plat::RequestCloseBySignal(nSignal);
    plat::ArmCloseDeadline(nSignal);
}

void OnContinueSignal(int) {
    g_winApp.m_bContinued = 1;
}

// A desktop is never left in a full-screen mode: at exit the desktop's mode comes back.
void RestoreAtExit() {
    plat::ReleaseDisplay();
}

// SIGINT, SIGTERM and SIGHUP close the window as its close box does, and the process then ends
// by the signal (ProcessEnd.h); SIGCONT is noted. A system
// call that a signal interrupts is restarted, so that no library on any thread sees it fail with
// EINTR.
void InstallSignalHandlers() {
    struct sigaction action = {};
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnTerminationSignal;
    for (int nSignal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(nSignal, &action, nullptr);
    action.sa_handler = OnContinueSignal;
    sigaction(SIGCONT, &action, nullptr);
}
} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pMainWnd(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(lpszAppName ? lpszAppName : RADARSCENE_APP_NAME) {
    g_winApp.m_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_winApp.m_pApp == this)
        g_winApp.m_pApp = nullptr;
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap() {
    static const AFX_MSGMAP messageMap = {nullptr, kAppEntries};
    return &messageMap;
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    while (PumpMessage()) {
    }
    return ExitInstance();
}

BOOL CWinApp::PumpMessage() {
    MSG msg;
    if (!plat::TakeMessage(&msg))
        return FALSE;
    plat::DispatchMessage(msg);
    return TRUE;
}

int CWinApp::ExitInstance() {
    return plat::QuitCode();
}

// The program keeps no settings, so there is nothing to keep under the key: the name is not
// recorded.
void CWinApp::SetRegistryKey(LPCSTR) {}

CWinApp* AfxGetApp() {
    return g_winApp.m_pApp;
}

LPCSTR AfxGetAppName() {
    return g_winApp.m_pApp ? g_winApp.m_pApp->m_pszAppName : RADARSCENE_APP_NAME;
}

BOOL AfxOpenDisplay() {
    if (plat::OpenVideo())
        return TRUE;
    const char* pszReason = plat::ErrorText();
    const plat::DisplayKind kind = plat::GetDisplayKind();
    if (kind == plat::DISPLAY_NONE) {
        plat::Report("no display: %s", pszReason);
        return FALSE;
    }
    plat::Report("cannot open %s '%s'%s%s", plat::DisplayNoun(kind), plat::DisplayName(),
                 *pszReason ? ": " : "", pszReason);
    return FALSE;
}

BOOL AfxProcessWasContinued() {
    return g_winApp.m_bContinued.exchange(0) != 0;
}

int AfxWinMain(int, char**) {
    if (!AfxOpenDisplay())
        return 1;
    std::atexit(RestoreAtExit);
    plat::PrepareCloseRequests();
    InstallSignalHandlers();
    plat::WatchFatalSignals();

    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    if (!pApp->InitInstance())
        return plat::FinishRun(pApp->ExitInstance());
    return plat::FinishRun(pApp->Run());
}

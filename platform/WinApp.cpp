#include "platform/WinApp.h"

#include "platform/ErrorText.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/Queue.h"
#include "platform/internal/WindowObject.h"
#include "res/Version.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
CWinApp* g_pApp = nullptr;

void OnTerminationSignal(int) {
    AfxRequestClose();
}

// Set when the process was stopped and has been continued; a lock-free atomic, as the signal may
// be handled on any thread.
std::atomic<int> g_bContinued{0};

void OnContinueSignal(int) {
    g_bContinued = 1;
}

// A desktop is never left in a full-screen mode: at exit the desktop's mode comes back.
void RestoreAtExit() {
    AfxRestoreDisplayMode();
    SDL_Quit();
}

const AFX_MSGMAP_ENTRY g_appEntries[] = {{0, nullptr}};
} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pMainWnd(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(lpszAppName ? lpszAppName : RADARSCENE_APP_NAME) {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap() {
    static const AFX_MSGMAP messageMap = {nullptr, g_appEntries};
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
    if (!AfxGetMessage(&msg))
        return FALSE;
    AfxDispatchMessage(msg);
    return TRUE;
}

int CWinApp::ExitInstance() {
    return AfxGetQuitCode();
}

// The program keeps no settings, so there is nothing to keep under the key: the name is not
// recorded.
void CWinApp::SetRegistryKey(LPCSTR) {}

CWinApp* AfxGetApp() {
    return g_pApp;
}

LPCSTR AfxGetAppName() {
    return g_pApp ? g_pApp->m_pszAppName : RADARSCENE_APP_NAME;
}

BOOL AfxOpenDisplay() {
    if (AfxInitPlatform())
        return TRUE;
    const char* pszReason = AfxGetErrorText();
    const AfxDisplayKind kind = AfxGetDisplayKind();
    if (kind == AFX_DISPLAY_NONE) {
        std::fprintf(stderr, "%s: no display: %s\n", RADARSCENE_PROGRAM, pszReason);
        return FALSE;
    }
    std::fprintf(stderr, "%s: cannot open %s '%s'%s%s\n", RADARSCENE_PROGRAM,
                 AfxGetDisplayNoun(kind), AfxGetDisplayName(), *pszReason ? ": " : "", pszReason);
    return FALSE;
}

namespace {
// SIGINT, SIGTERM and SIGHUP close the window as its close box does; SIGCONT is noted. A system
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

BOOL AfxProcessWasContinued() {
    return g_bContinued.exchange(0) != 0;
}

int AfxWinMain(int, char**) {
    if (!AfxOpenDisplay())
        return 1;
    std::atexit(RestoreAtExit);
    AfxPrepareCloseRequests();
    InstallSignalHandlers();

    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}

#include "platform/WinApp.h"

#include "platform/ErrorText.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/Queue.h"
#include "platform/internal/WindowObject.h"
#include "res/Version.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
CWinApp* g_pApp = nullptr;

void OnTerminationSignal(int) {
    AfxRequestClose();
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

int AfxWinMain(int, char**) {
    if (!AfxOpenDisplay())
        return 1;
    std::atexit(RestoreAtExit);
    std::signal(SIGINT, OnTerminationSignal);
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGHUP, OnTerminationSignal);

    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}

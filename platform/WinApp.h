// Application object and the thread's message pump.
#pragma once

#include "platform/Wnd.h"

// Removal flags of PeekMessage.
enum : UINT { PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001 };

// The one application object of the process.
class CWinApp {
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    virtual ~CWinApp();

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    virtual BOOL InitInstance();
    // The standard loop: takes and dispatches messages until the quit request.
    virtual int Run();
    // Clean-up at the end; returns the exit code that the quit request carried.
    virtual int ExitInstance();
    // Takes one message and dispatches it; FALSE when it was the quit request.
    virtual BOOL PumpMessage();

    // Names the settings key. The program keeps no settings, so the name is not recorded.
    void SetRegistryKey(LPCSTR lpszRegistryKey);

    CWnd* m_pMainWnd;
    int m_nCmdShow;
    // The application's name, shown as the caption of a box that passes none.
    LPCSTR m_pszAppName;
};

CWinApp* AfxGetApp();

// Posts the quit request with the exit code.
void AfxPostQuitMessage(int nExitCode);

// Reports whether a message waits for this thread (posted messages, window-system events, due
// timers); with PM_NOREMOVE nothing is taken.
BOOL PeekMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Blocks until a message arrives or the next timer falls due.
BOOL WaitMessage();
// The same, but for dwMilliseconds at most; FALSE when the time passed with nothing to take.
BOOL AfxWaitMessageTimeout(DWORD dwMilliseconds);
// The same, to the microsecond.
BOOL AfxWaitMessageMicroseconds(DWORD dwMicroseconds);

// The application's name: the application object's, or the program's own before there is one.
LPCSTR AfxGetAppName();

// Opens the display; where none can be opened, says so in one line on standard error, naming
// the display, and returns FALSE.
BOOL AfxOpenDisplay();

// Whether the process was stopped and has been continued (SIGCONT) since the last call.
BOOL AfxProcessWasContinued();

// The platform entry: opens the display (without one: a line on standard error and exit code
// 1), then InitInstance, then Run if it succeeded; the result is the exit code.
int AfxWinMain(int argc, char** argv);

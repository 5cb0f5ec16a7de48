// The application object and the platform's entry.
#pragma once

#include "platform/MessageMap.h"
#include "platform/Messages.h"
#include "platform/WinTypes.h"

class CWnd;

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

// The top-level frame window: its creation through PreCreateWindow and OnCreateClient, and its
// end (the window destroyed, the frame deleted, the program's end where it is the main window).
#pragma once

#include "platform/Wnd.h"

struct CREATESTRUCT {
    void* lpCreateParams;
    HWND hwndParent;
    DWORD dwExStyle;
    DWORD style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    int x;
    int y;
    int cx;
    int cy;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

struct CCreateContext;

// Top-level frame window.
class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass classCFrameWnd;
    static const AFX_MSGMAP* GetThisMessageMap();
    static const RECT rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    const AFX_MSGMAP* GetMessageMap() const override;

    // Creates the window: PreCreateWindow, then the window-system window (hidden), then
    // OnCreateClient while it handles its creation. Nonzero once the window exists.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
                LPCSTR lpszMenuName = nullptr, DWORD dwExStyle = 0,
                CCreateContext* pContext = nullptr);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    void OnClose();
    void OnNcDestroy();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

protected:
    // Deletes the frame once its window is gone, as frames on the heap expect.
    void PostNcDestroy() override;
};

// Registers a window class with the given class style and returns its name.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, const void* hCursor = nullptr,
                           const void* hbrBackground = nullptr, const void* hIcon = nullptr);
// The standard arrow cursor (the module argument must be null).
const void* LoadCursor(const void* hInstance, LPCSTR lpCursorName);
#define IDC_ARROW ((LPCSTR)32512)

// Window classes of the class-library surface: CWnd with its message map, timers, boxes and
// repaint bookkeeping, and CFrameWnd with the creation and destruction path of a top-level
// window. Behind each window stands a window-system window of the platform layer.
#pragma once

#include "platform/Timers.h"
#include "platform/WinTypes.h"

class CWnd;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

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

// Run-time class record: a class name and the record of the base class.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
};

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    const CRuntimeClass class_name::class##class_name = {                                          \
        #class_name, &base_class_name::class##base_class_name};                                    \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return &class##class_name;                                                                 \
    }

// Message map: a table of (message, adaptor) pairs per class, chained to the base class's table.
// An adaptor unpacks the message parameters and calls the member handler named after it.
typedef LRESULT (*AFX_PMSG)(CWnd* pWnd, const MSG& msg);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
public:                                                                                            \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                                          \
    { 0, nullptr }                                                                                 \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {TheBaseClass::GetThisMessageMap(), entries};             \
    return &messageMap;                                                                            \
    }

namespace afx {
template <class T, void (T::*pfn)()> LRESULT Call(CWnd* w, const MSG&) {
    (static_cast<T*>(w)->*pfn)();
    return 0;
}
template <class T, BOOL (T::*pfn)()> LRESULT CallBool(CWnd* w, const MSG&) {
    return (static_cast<T*>(w)->*pfn)();
}
template <class T, void (T::*pfn)(UINT, int, int)> LRESULT CallSize(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    return 0;
}
template <class T, void (T::*pfn)(CWnd*)> LRESULT CallWnd(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(reinterpret_cast<CWnd*>(m.wParam));
    return 0;
}
template <class T, void (T::*pfn)(BOOL, DWORD)> LRESULT CallActivateApp(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(BOOL(m.wParam), DWORD(m.lParam));
    return 0;
}
// The activation handler is usually the base frame's own, so its class may be a base of T.
template <class T, auto pfn> LRESULT CallActivate(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(LOWORD(m.wParam), reinterpret_cast<CWnd*>(m.lParam),
                               BOOL(HIWORD(m.wParam)));
    return 0;
}
template <class T, void (T::*pfn)(UINT, UINT, UINT)> LRESULT CallKey(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    return 0;
}
template <class T, void (T::*pfn)(UINT, CPoint)> LRESULT CallMouse(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT(m.wParam),
                               CPoint(short(LOWORD(m.lParam)), short(HIWORD(m.lParam))));
    return 0;
}
template <class T, void (T::*pfn)(UINT_PTR)> LRESULT CallTimer(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT_PTR(m.wParam));
    return 0;
}
} // namespace afx

// Entries, each naming the handler after its message; used between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP.
#define ON_WM_PAINT() {WM_PAINT, &afx::Call<ThisClass, &ThisClass::OnPaint>},
#define ON_WM_CLOSE() {WM_CLOSE, &afx::Call<ThisClass, &ThisClass::OnClose>},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, &afx::Call<ThisClass, &ThisClass::OnNcDestroy>},
#define ON_WM_SIZE() {WM_SIZE, &afx::CallSize<ThisClass, &ThisClass::OnSize>},
#define ON_WM_SETFOCUS() {WM_SETFOCUS, &afx::CallWnd<ThisClass, &ThisClass::OnSetFocus>},
#define ON_WM_QUERYNEWPALETTE()                                                                    \
    {WM_QUERYNEWPALETTE, &afx::CallBool<ThisClass, &ThisClass::OnQueryNewPalette>},
#define ON_WM_PALETTECHANGED()                                                                     \
    {WM_PALETTECHANGED, &afx::CallWnd<ThisClass, &ThisClass::OnPaletteChanged>},
#define ON_WM_ACTIVATEAPP()                                                                        \
    {WM_ACTIVATEAPP, &afx::CallActivateApp<ThisClass, &ThisClass::OnActivateApp>},
#define ON_WM_ACTIVATE() {WM_ACTIVATE, &afx::CallActivate<ThisClass, &ThisClass::OnActivate>},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, &afx::CallKey<ThisClass, &ThisClass::OnKeyDown>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, &afx::CallMouse<ThisClass, &ThisClass::OnLButtonDown>},
#define ON_WM_TIMER() {WM_TIMER, &afx::CallTimer<ThisClass, &ThisClass::OnTimer>},

// The base of every window object.
class CWnd {
public:
    static const CRuntimeClass classCWnd;
    static const AFX_MSGMAP* GetThisMessageMap();

    CWnd();
    virtual ~CWnd();

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The window-system window behind this object; null before creation and after destruction.
    HWND m_hWnd;

    // Routes a message through the message maps to its handler, or to the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message now being handled.
    LRESULT Default();

    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    BOOL DestroyWindow();

    // Timers of this window: id, period in milliseconds; the callback must be null.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);

    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Modal box owned by this window (or by none while it has no window); returns the button.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
    void ValidateRect(const RECT* lpRect);
    BOOL IsChild(const CWnd* pWnd) const;

    // The window object of a handle, or null.
    static CWnd* FromHandle(HWND hWnd);

protected:
    // Called after the window-system window is gone; the frame deletes itself here.
    virtual void PostNcDestroy();

private:
    const MSG* m_pCurrentMsg;
    friend LRESULT AfxCallWndProc(CWnd* pWnd, const MSG& msg);
};

// Dispatches one message to its window object, keeping it as the "current" message for Default.
LRESULT AfxCallWndProc(CWnd* pWnd, const MSG& msg);

// A modal box owned by hWnd (or by none).
int MessageBox(HWND hWnd, LPCSTR lpszText, LPCSTR lpszCaption, UINT uType);

// The window functions on handles, for code that names the window by its m_hWnd.
BOOL IsWindow(HWND hWnd);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL UpdateWindow(HWND hWnd);
// Sends WM_DESTROY and WM_NCDESTROY to the window's object, stops its timers, forgets its
// queued messages and destroys the window-system window.
BOOL DestroyWindow(HWND hWnd);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL IsChild(HWND hWndParent, HWND hWnd);
// The size of the client area.
BOOL GetClientRect(HWND hWnd, RECT* lpRect);

// Painting of a window: begins when made, ends (validating the client area) when destroyed.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

private:
    CWnd* m_pWnd;
};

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

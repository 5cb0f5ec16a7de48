// The base window class of the class-library surface: CWnd with its message routing, timers,
// boxes and repaint bookkeeping, and the window functions on handles. Behind each window object
// stands a window-system window of the platform layer (CFrameWnd, platform/FrameWnd.h, makes
// them).
#pragma once

#include "platform/MessageMap.h"
#include "platform/Timers.h"
#include "platform/WinTypes.h"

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
    // Makes this object the one of a window, whose messages then reach it; FALSE for a handle
    // that names no window.
    BOOL Attach(HWND hWndNew);
    // Lets go of the window: its messages reach no object from now on. Returns its handle.
    HWND Detach();

protected:
    // Called after the window-system window is gone; the frame deletes itself here.
    virtual void PostNcDestroy();

private:
    const MSG* m_pCurrentMsg;
    friend LRESULT AfxCallWndProc(CWnd* pWnd, const MSG& msg);
};

// Dispatches one message to its window object, keeping it as the "current" message for Default.
LRESULT AfxCallWndProc(CWnd* pWnd, const MSG& msg);
// The procedure of every window that the class library makes: routes each message to the
// window's object (none once the object has let go of it).
LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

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

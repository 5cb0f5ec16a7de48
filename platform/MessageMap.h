// Message maps: a table of (message, adaptor) pairs per class, chained to the base class's
// table. An adaptor unpacks the message parameters and calls the member handler named after the
// message. A class declares its map with DECLARE_MESSAGE_MAP and fills it between
// BEGIN_MESSAGE_MAP and END_MESSAGE_MAP with the ON_WM_ entries.
#pragma once

#include "platform/WinTypes.h"

class CWnd;

// One signature for handlers of every shape, so that a single table can hold them all.
typedef LRESULT (*AFX_PMSG)(CWnd* pWnd, const MSG& msg);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    // The base class's table, which continues the chain for messages that this class has no entry
    // for.
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Leaves the class in its public section, so members declared after it need their own access
// label. The static function names one class's table, and the virtual one finds the table of the
// object's actual class.
#define DECLARE_MESSAGE_MAP()                                                                      \
public:                                                                                            \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function body and an array that only END_MESSAGE_MAP closes. The entries between them
// bring their own trailing commas and take no semicolons; they reach the class through the alias
// ThisClass, which an empty map leaves unused.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {
// The entry with a null adaptor marks the end of the table, which carries no length. The base
// table comes from the static function, since the virtual one would lead back to the derived
// class's own map. Both tables are built on the first call, so the order in which source files
// initialise their statics does not matter.
#define END_MESSAGE_MAP()                                                                          \
    { 0, nullptr }                                                                                 \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {TheBaseClass::GetThisMessageMap(), entries};             \
    return &messageMap;                                                                            \
    }

namespace afx {
// The handler is a template argument, so each one gets its own plain function that fits AFX_PMSG.
// The cast is unchecked: w must really be a T, which holds when the map was taken from the object
// itself.
template <class T, void (T::*pfn)()> LRESULT Call(CWnd* w, const MSG&) {
    (static_cast<T*>(w)->*pfn)();
    return 0;
}
// Hands the handler's own answer back as the message result, where the void handlers' adaptors
// return 0.
template <class T, BOOL (T::*pfn)()> LRESULT CallBool(CWnd* w, const MSG&) {
    return (static_cast<T*>(w)->*pfn)();
}
// Width is the low word and height the high word, as CFrameWnd::Create packs them with MAKELPARAM:
// 640 by 480 travels as 480 * 65536 + 640.
template <class T, void (T::*pfn)(UINT, int, int)> LRESULT CallSize(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    return 0;
}
// wParam must hold a CWnd pointer, not a window handle, because it is cast without any lookup.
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
// LOWORD and HIWORD give unsigned values, so the casts to short restore the sign of a coordinate
// left of or above the origin: 0xFFFB becomes -5, not 65531.
template <class T, void (T::*pfn)(UINT, CPoint)> LRESULT CallMouse(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT(m.wParam),
                               CPoint(short(LOWORD(m.lParam)), short(HIWORD(m.lParam))));
    return 0;
}
// wParam is the timer's id, as the pump stores it when it makes the WM_TIMER message.
template <class T, void (T::*pfn)(UINT_PTR)> LRESULT CallTimer(CWnd* w, const MSG& m) {
    (static_cast<T*>(w)->*pfn)(UINT_PTR(m.wParam));
    return 0;
}
} // namespace afx

// Entries, each naming the handler after its message; used between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP.
#define ON_WM_PAINT() {WM_PAINT, &afx::Call<ThisClass, &ThisClass::OnPaint>},
// The class must declare this handler itself, with the parameters its adaptor spells out. A
// pointer to an inherited member has the base class's type, which does not convert in a template
// argument; only ON_WM_ACTIVATE, whose adaptor deduces the type, accepts one.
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

// Basic types, handles, message numbers, key codes and box flags of the class-library surface
// that the application code is written against. The values are our own declarations; where the
// program's behaviour depends on a number (key codes, box results) the number is the one the
// application code tests.
#pragma once

#include <cstdint>

typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef std::uintptr_t UINT_PTR;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
typedef const char* LPCSTR;

// A signed 64-bit clock value, as the frame loop keeps it.
typedef std::int64_t LARGE_INTEGER;

// Opaque handles. Each points at a platform object; null is "none".
typedef struct HWND__* HWND;
typedef struct HDC__* HDC;
typedef struct HGLRC__* HGLRC;
typedef struct HFONT__* HFONT;

// A message as the queue holds it and the pump dispatches it.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The procedure that a window's messages are dispatched to.
typedef LRESULT (*WNDPROC)(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

struct POINT {
    int x;
    int y;
};

struct CPoint : POINT {
    CPoint() : POINT{0, 0} {}
    CPoint(int nX, int nY) : POINT{nX, nY} {}
};

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

#define LOWORD(l) ((WORD)(((std::uintptr_t)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((std::uintptr_t)(l)) >> 16) & 0xffff))
#define MAKELPARAM(lo, hi)                                                                         \
    ((LPARAM)(((std::uint32_t)(WORD)(lo)) | (((std::uint32_t)(WORD)(hi)) << 16)))

// Window messages.
enum : UINT {
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ACTIVATEAPP = 0x001C,
    WM_NCDESTROY = 0x0082,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_SYSKEYDOWN = 0x0104, // F10, or a key pressed while Alt is held (without Ctrl)
    WM_SYSKEYUP = 0x0105,
    WM_TIMER = 0x0113,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_QUERYNEWPALETTE = 0x030F,
    WM_PALETTECHANGED = 0x0311,
};

// WM_ACTIVATE states.
enum : UINT { WA_INACTIVE = 0, WA_ACTIVE = 1 };

// WM_SIZE types.
enum : UINT { SIZE_RESTORED = 0 };

// The buttons held during a mouse message.
enum : UINT { MK_LBUTTON = 0x0001 };

// Virtual-key codes; letters and digits are their upper-case ASCII codes.
enum : UINT {
    VK_CANCEL = 0x03,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SELECT = 0x29,
    VK_EXECUTE = 0x2B,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_HELP = 0x2F,
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_APPS = 0x5D,
    VK_SLEEP = 0x5F,
    VK_NUMPAD0 = 0x60, // VK_NUMPAD0 + n for keypad digit n
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SEPARATOR = 0x6C,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70, // VK_F1 + n - 1 for Fn, up to F24
    VK_F10 = 0x79,
    VK_F13 = 0x7C,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_OEM_NEC_EQUAL = 0x92, // '=' on the keypad
    VK_BROWSER_BACK = 0xA6,
    VK_BROWSER_FORWARD = 0xA7,
    VK_BROWSER_REFRESH = 0xA8,
    VK_BROWSER_STOP = 0xA9,
    VK_BROWSER_SEARCH = 0xAA,
    VK_BROWSER_FAVORITES = 0xAB,
    VK_BROWSER_HOME = 0xAC,
    VK_VOLUME_MUTE = 0xAD,
    VK_VOLUME_DOWN = 0xAE,
    VK_VOLUME_UP = 0xAF,
    VK_MEDIA_NEXT_TRACK = 0xB0,
    VK_MEDIA_PREV_TRACK = 0xB1,
    VK_MEDIA_STOP = 0xB2,
    VK_MEDIA_PLAY_PAUSE = 0xB3,
    VK_LAUNCH_MAIL = 0xB4,
    VK_LAUNCH_MEDIA_SELECT = 0xB5,
    VK_LAUNCH_APP1 = 0xB6,
    VK_LAUNCH_APP2 = 0xB7,
    VK_OEM_1 = 0xBA,      // ';:' on a US keyboard
    VK_OEM_PLUS = 0xBB,   // '+' or '=' on any layout
    VK_OEM_COMMA = 0xBC,  // ','
    VK_OEM_MINUS = 0xBD,  // '-'
    VK_OEM_PERIOD = 0xBE, // '.'
    VK_OEM_2 = 0xBF,      // '/?'
    VK_OEM_3 = 0xC0,      // '`~'
    VK_OEM_4 = 0xDB,      // '[{'
    VK_OEM_5 = 0xDC,      // '\|'
    VK_OEM_6 = 0xDD,      // ']}'
    VK_OEM_7 = 0xDE,      // quotes
    VK_OEM_102 = 0xE2,    // the extra key of ISO keyboards, beside the left Shift
    VK_UNASSIGNED = 0xFF, // a key that has no code of its own
};

// Message box flags and results.
enum : UINT {
    MB_OK = 0x00000000,
    MB_YESNO = 0x00000004,
    MB_TYPEMASK = 0x0000000F,
    MB_ICONSTOP = 0x00000010,
    MB_ICONERROR = MB_ICONSTOP,
    MB_ICONQUESTION = 0x00000020,
    MB_ICONEXCLAMATION = 0x00000030,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONINFORMATION = 0x00000040,
    MB_ICONMASK = 0x000000F0,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Window styles.
enum : DWORD {
    WS_POPUP = 0x80000000,
    WS_CAPTION = 0x00C00000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
    WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
    WS_EX_WINDOWEDGE = 0x00000100,
    WS_EX_APPWINDOW = 0x00040000,
};

// Window-class styles.
enum : UINT {
    CS_VREDRAW = 0x0001,
    CS_HREDRAW = 0x0002,
    CS_DBLCLKS = 0x0008,
    CS_OWNDC = 0x0020,
};

// ShowWindow commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };

// Screen metrics.
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };

#define CW_USEDEFAULT ((int)0x80000000)

// Pixel format, OpenGL rendering context and buffer swap of a window's device context.
#pragma once

#include "platform/WinTypes.h"

#include <string>

struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};

enum : DWORD {
    PFD_DOUBLEBUFFER = 0x00000001,
    PFD_DRAW_TO_WINDOW = 0x00000004,
    PFD_SUPPORT_OPENGL = 0x00000020,
};
enum : BYTE { PFD_TYPE_RGBA = 0, PFD_MAIN_PLANE = 0 };

HDC GetDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
int ChoosePixelFormat(HDC hDC, const PIXELFORMATDESCRIPTOR* ppfd);
BOOL SetPixelFormat(HDC hDC, int iPixelFormat, const PIXELFORMATDESCRIPTOR* ppfd);
HGLRC wglCreateContext(HDC hDC);
BOOL wglMakeCurrent(HDC hDC, HGLRC hRC);
BOOL wglDeleteContext(HGLRC hRC);
// Presents the back buffer.
BOOL SwapBuffers(HDC hDC);

// What a window of the program's pixel format draws with, as OpenGL and SDL name it.
struct AFX_GLINFO {
    std::string strRenderer;
    std::string strVersion;
    std::string strVendor;
    std::string strVideoDriver;
};
// Makes a hidden window with the program's pixel format and a context for it, reads their
// names and releases both. FALSE, with the reason kept, where no context can be had.
BOOL AfxGetGlInfo(AFX_GLINFO* pInfo);

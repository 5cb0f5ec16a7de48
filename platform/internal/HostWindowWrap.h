// Drawing into a window that another program owns: the screensaver's (--root) or any host's
// (--window-id). The frame's window is then that window, wrapped by SDL: the program makes no
// window of its own, shows no box and changes no display mode. The passes keep drawing the
// frame's picture at its own size into an offscreen framebuffer, which every buffer swap shows
// scaled to the window, its aspect kept, between black bars (a full-screen window on a Wayland
// compositor shows its picture so too). A close request (the signal the
// host ends the program with, the window unmapped or destroyed) ends the program within a
// quarter of a second, also where it comes in the middle of a slow frame.
#pragma once

#include "platform/WinTypes.h"

struct SDL_Window;

namespace plat {

// The X11 id of the window to draw into; set before the frame's window is made.
void SetHostWindow(DWORD dwWindow);
// That id, or 0 where the program makes its own windows.
DWORD HostWindow();

// Wraps the host window as the window of a frame whose picture is cxPicture by cyPicture
// pixels; null, with the reason kept, where it cannot be wrapped.
SDL_Window* WrapHostWindow(int cxPicture, int cyPicture);
// Whether an SDL window is the wrapped host window.
BOOL IsHostWindow(const SDL_Window* pWindow);
// The host has destroyed its window, as the server says now: the program ends as when the host
// unmaps it, with exit code 0 and nothing said. A host may take its window away at any moment of
// the start-up.
void EndIfHostGone();
// The window whose picture, cxPicture by cyPicture pixels, every buffer swap shows scaled into
// it between black bars: the host window, or a full-screen window on a compositor (Wayland or
// Xwayland), which covers the output at the output's own size (a compositor changes no mode).
// Null for none.
void ScalePictureInto(SDL_Window* pWindow, int cxPicture, int cyPicture);
// Whether an SDL window shows its picture scaled.
BOOL IsPictureWindow(const SDL_Window* pWindow);
// A rendering context has just been made current on the picture's window: the picture's
// framebuffer is made (once) and the drawing goes into it.
void BeginHostPicture();
// Presents the picture: scaled into the host window, then the buffer swap; the next frame
// draws into the picture again.
void PresentHostPicture(SDL_Window* pWindow);
// The rendering context is about to be given up: the picture's framebuffer goes with it.
void EndHostPicture();
// A close request has arrived, by signal nSignal (0 for the host's unmap or destroy): in a
// host's window the program ends a quarter of a second from now at the latest, unless the close
// is taken before, by that signal (the first one that came) or with exit code 0. Does nothing
// for a program with its own windows. Safe in a signal handler.
void ArmCloseDeadline(int nSignal);
// The close request has been taken: nothing can hold it up any more.
void DisarmCloseDeadline();

} // namespace plat

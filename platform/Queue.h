// The thread's message queue, shared by the pump, the event translation and the windows.
// Private to platform/.
#pragma once

#include "platform/Wnd.h"

// Appends a message. bInput marks keyboard and mouse input and the window system's close
// request, which a disabled window (the owner of a modal box) never receives.
void AfxQueueMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bInput);
// Forgets every queued message of a window that is being destroyed.
void AfxPurgeWindowMessages(HWND hWnd);
// Moves the window system's events into the queue (and a pending SIGINT, SIGTERM or SIGHUP as
// the close request of the main window).
void AfxCollectEvents();
// Hands a message to its window object.
void AfxDispatchMessage(const MSG& msg);
// The exit code carried by the quit request that the pump took last.
int AfxGetQuitCode();
// Called from the signal handlers: asks for the main window to be closed.
void AfxRequestClose();
// Translates SDL's pending events into window messages (platform/Events.cpp).
void AfxTranslateEvents();
// A window of the program gained or lost the focus: WM_ACTIVATE, WM_SETFOCUS or WM_KILLFOCUS
// for it, and WM_ACTIVATEAPP for every window when the program as a whole becomes active or
// inactive (platform/Activation.cpp).
void AfxWindowFocusChanged(HWND hWnd, BOOL bGained);
// Sleeps up to dwMilliseconds until SDL has an event, which then goes into the queue.
void AfxWaitForWindowEvent(DWORD dwMilliseconds);

// The thread's message queue, shared by the pump, the event translation and the windows.
#pragma once

#include "platform/Wnd.h"

// Appends a message. bInput marks keyboard and mouse input and the window system's close
// request, which a disabled window (the owner of a modal box) never receives.
void AfxQueueMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bInput);
// Forgets every queued message of a window that is being destroyed.
void AfxPurgeWindowMessages(HWND hWnd);
// Moves the window system's events into the queue, and a pending close request as WM_CLOSE of
// the main window once no handler runs and no box is open (before the main window exists, the
// close request ends the program).
void AfxCollectEvents();
// Takes the next message, waiting until one comes; FALSE when it is the quit request, whose code
// then becomes the program's exit code.
BOOL AfxGetMessage(MSG* pMsg);
// Hands a message to its window object.
void AfxDispatchMessage(const MSG& msg);
// The exit code carried by the quit request that the pump took last.
int AfxGetQuitCode();
// Makes the descriptor that wakes a sleeping loop on a close request; called once the standard
// streams are in place and before any signal handler can ask for a close.
void AfxPrepareCloseRequests();
// Asks for the main window to be closed as soon as no handler runs; safe in a signal handler on
// any thread.
void AfxRequestClose();
// Translates SDL's pending events into window messages (internal/Events.cpp).
void AfxTranslateEvents();
// The lParam of the WM_KEYDOWN that translation makes of a key pressed alone, not repeated,
// for the key that gives the virtual-key code vk (internal/Events.cpp).
LPARAM AfxKeyDownParam(UINT vk);
// Activation (internal/Activation.cpp): the program is active while one of its windows or boxes
// has the focus, and every window gets WM_ACTIVATEAPP when that changes. A window of the
// program gained or lost the focus: WM_ACTIVATE, WM_SETFOCUS or WM_KILLFOCUS for it.
void AfxWindowFocusChanged(HWND hWnd, BOOL bGained);
// A box of the program gained or lost the focus (internal/MessageBox.cpp).
void AfxBoxFocusChanged(BOOL bGained);
// A box that had the focus closed; the focus goes back to its owner, so this is no loss.
void AfxFocusedBoxClosed();
// Every event waiting for the windows (SDL), or for the boxes (GTK), has been read. A loss of
// the focus while a box is open is judged once both have been read after it.
void AfxWindowEventsRead();
void AfxBoxEventsRead();
// Blocks up to dwMicroseconds, until a window-system event arrives or fdWake (-1: none) becomes
// readable, through the clock source where a test installed one (platform/Clock.cpp).
void AfxWaitForEvents(DWORD dwMicroseconds, int fdWake);
// Sleeps up to dwMicroseconds until SDL has an event or fdWake becomes readable.
void AfxWaitForWindowEvent(DWORD dwMicroseconds, int fdWake);

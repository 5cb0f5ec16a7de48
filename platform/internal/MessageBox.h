// Modal message boxes.
#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <string>

// Shows a modal box owned by hOwner (or by none) and returns the button chosen. Text and caption
// are GBK bytes; a null caption shows the application's name. While the box is open its own
// loop keeps dispatching timer ticks and non-input messages; input to the owner is dropped.
// Escape, the close box, a close request (a signal) and the owner's window being destroyed
// meanwhile count as No in a Yes/No box and as OK in an OK box. The box's focus counts for the
// program's activation. Where no display can be opened the caption and text go to
// standard error and the box answers the same way.
int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// Tests answer boxes instead of showing them. The hook receives the owner, the text and the
// caption as they would be shown (UTF-8, the application's name for a null caption) and the
// type, and returns the button. An empty hook restores real boxes.
using AfxMessageBoxHook = std::function<int(HWND hOwner, const std::string& text,
                                            const std::string& caption, UINT nType)>;
void AfxSetMessageBoxHook(AfxMessageBoxHook hook);

// Number of boxes open now; boxes nest when a timer tick opens one while another is open.
int AfxOpenMessageBoxes();

// Storage behind AfxSetMessageBoxHook and AfxOpenMessageBoxes, for the code that shows boxes.
// Private to platform/.
#pragma once

#include "platform/MessageBox.h"

// The hook that tests installed; empty when real boxes are shown.
const AfxMessageBoxHook& AfxGetMessageBoxHook();
// Counts a box as open (+1) or closed (-1).
void AfxCountMessageBox(int nDelta);
// The box's texts as shown: UTF-8, the application's name for a null caption.
std::string AfxMessageBoxText(LPCSTR lpszText);
std::string AfxMessageBoxCaption(LPCSTR lpszCaption);

/*
 * Answers a message box through the installed hook or, without one, by printing it to standard
 * error. Both ways get the caption and text already converted from GBK to UTF-8, and a shared
 * counter covers the time a box is open.
 */
#include "platform/MessageBoxHook.h"

#include "platform/Gbk.h"
#include "platform/WinApp.h"

#include <cstdio>
#include <utility>

namespace {
AfxMessageBoxHook g_hook;
int g_nOpenBoxes = 0;
} // namespace

void AfxSetMessageBoxHook(AfxMessageBoxHook hook) {
    g_hook = std::move(hook);
}

const AfxMessageBoxHook& AfxGetMessageBoxHook() {
    return g_hook;
}

int AfxOpenMessageBoxes() {
    return g_nOpenBoxes;
}

void AfxCountMessageBox(int nDelta) {
    g_nOpenBoxes += nDelta;
}

std::string AfxMessageBoxText(LPCSTR lpszText) {
    return AfxGbkToUtf8(lpszText ? lpszText : "");
}

std::string AfxMessageBoxCaption(LPCSTR lpszCaption) {
    return lpszCaption ? AfxGbkToUtf8(lpszCaption) : std::string(AfxGetAppName());
}

// Stand-in until the dialog boxes exist: the hook's answer, or the text on standard error and
// OK (No for a Yes/No box).
int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    const std::string text = AfxMessageBoxText(lpszText);
    const std::string caption = AfxMessageBoxCaption(lpszCaption);
    // Counted before the hook runs, so code that it calls sees this box as open; a close request
    // waits until the count is back at zero.
    AfxCountMessageBox(+1);
    int nResult;
    if (g_hook) {
        nResult = g_hook(hOwner, text, caption, nType);
    } else {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        // The mask drops the icon and default-button bits, which would otherwise hide a Yes/No box
        // from the comparison.
        nResult = (nType & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    }
    AfxCountMessageBox(-1);
    return nResult;
}

/*
 * Forwards the thread's message calls to the queue in plat. PeekMessage ignores its window and
 * filter arguments, so it reports messages of any window.
 */
#include "platform/Messages.h"

#include "platform/internal/MessagePump.h"
#include "platform/internal/MessageQueue.h"

BOOL PeekMessage(MSG* lpMsg, HWND, UINT, UINT, UINT wRemoveMsg) {
    return plat::NextMessage(lpMsg, (wRemoveMsg & PM_REMOVE) != 0);
}

BOOL WaitMessage() {
    return plat::WaitForMessage(TRUE, 0);
}

BOOL AfxWaitMessageMicroseconds(DWORD dwMicroseconds) {
    return plat::WaitForMessage(FALSE, dwMicroseconds);
}

void AfxPostQuitMessage(int nExitCode) {
    plat::PostQuit(nExitCode);
}

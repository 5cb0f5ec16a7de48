/*
 * Hands the host window's id on to plat as given.
 */
#include "platform/HostWindow.h"

#include "platform/internal/HostWindowWrap.h"

void AfxSetHostWindow(DWORD dwWindow) {
    plat::SetHostWindow(dwWindow);
}

#include "platform/HostWindow.h"

#include "platform/internal/HostWindow.h"

void AfxSetHostWindow(DWORD dwWindow) {
    plat::SetHostWindow(dwWindow);
}

#include "platform/internal/DeviceContexts.h"

#include <algorithm>
#include <vector>

namespace {
// The device contexts are released by their owners, so the list has no reset of its own.
struct CDeviceContextState {
    std::vector<HDC> m_dcs;
};
CDeviceContextState g_deviceContexts;
} // namespace

HDC plat::NewDc(SDL_Window* pWindow) {
    HDC hDC = new HDC__{pWindow};
    g_deviceContexts.m_dcs.push_back(hDC);
    return hDC;
}

BOOL plat::IsDc(HDC hDC) {
    const std::vector<HDC>& dcs = g_deviceContexts.m_dcs;
    return hDC && std::find(dcs.begin(), dcs.end(), hDC) != dcs.end();
}

void plat::FreeDc(HDC hDC) {
    std::vector<HDC>& dcs = g_deviceContexts.m_dcs;
    dcs.erase(std::remove(dcs.begin(), dcs.end(), hDC), dcs.end());
    delete hDC;
}

void plat::ForgetWindowDcs(SDL_Window* pWindow) {
    for (HDC hDC : g_deviceContexts.m_dcs)
        if (hDC->pWindow == pWindow)
            hDC->pWindow = nullptr;
}

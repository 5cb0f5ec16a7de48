#include "platform/internal/WindowList.h"

#include <algorithm>

namespace {
// The windows are the program's resources: they leave the list only with their destruction,
// so the list has no reset of its own.
struct CWindowListState {
    std::vector<HWND> m_windows;
};
CWindowListState g_windowList;
} // namespace

void plat::AddWindow(HWND hWnd) {
    g_windowList.m_windows.push_back(hWnd);
}

void plat::RemoveWindow(HWND hWnd) {
    std::vector<HWND>& windows = g_windowList.m_windows;
    windows.erase(std::remove(windows.begin(), windows.end(), hWnd), windows.end());
}

BOOL plat::IsWindow(HWND hWnd) {
    const std::vector<HWND>& windows = g_windowList.m_windows;
    return hWnd && std::find(windows.begin(), windows.end(), hWnd) != windows.end();
}

const std::vector<HWND>& plat::Windows() {
    return g_windowList.m_windows;
}

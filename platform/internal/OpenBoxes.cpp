#include "platform/internal/OpenBoxes.h"

namespace {
// Each box counts itself out as it closes, so the count has no reset.
struct COpenBoxState {
    int m_nOpen;
};
COpenBoxState g_openBoxes;
} // namespace

plat::COpenBox::COpenBox() {
    ++g_openBoxes.m_nOpen;
}

plat::COpenBox::~COpenBox() {
    --g_openBoxes.m_nOpen;
}

int plat::OpenBoxes() {
    return g_openBoxes.m_nOpen;
}

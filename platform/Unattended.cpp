#include "platform/Unattended.h"

namespace {
BOOL g_bUnattended = FALSE;
} // namespace

void AfxBeginUnattended() {
    g_bUnattended = TRUE;
}

void AfxEndUnattended() {
    g_bUnattended = FALSE;
}

BOOL AfxIsUnattended() {
    return g_bUnattended;
}

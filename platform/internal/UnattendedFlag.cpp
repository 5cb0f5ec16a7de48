/*
 * One process-wide flag, off at start; calls do not nest, so one EndUnattended undoes several
 * BeginUnattended calls.
 */
#include "platform/internal/UnattendedFlag.h"

namespace {
struct CUnattendedState {
    BOOL m_bUnattended = FALSE;
};
CUnattendedState g_unattended;
} // namespace

void plat::BeginUnattended() {
    g_unattended.m_bUnattended = TRUE;
}

void plat::EndUnattended() {
    g_unattended.m_bUnattended = FALSE;
}

BOOL plat::IsUnattended() {
    return g_unattended.m_bUnattended;
}

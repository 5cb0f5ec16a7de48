/*
 * Forwards to the plat functions; no unattended state is kept here.
 */
#include "platform/Unattended.h"

#include "platform/internal/Unattended.h"

void AfxBeginUnattended() {
    plat::BeginUnattended();
}

void AfxEndUnattended() {
    plat::EndUnattended();
}

BOOL AfxIsUnattended() {
    return plat::IsUnattended();
}

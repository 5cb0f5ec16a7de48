/*
 * Forwards each call to the plat functions; no state is kept here.
 */
#include "platform/Unattended.h"

#include "platform/internal/UnattendedFlag.h"

void AfxBeginUnattended() {
    plat::BeginUnattended();
}

void AfxEndUnattended() {
    plat::EndUnattended();
}

BOOL AfxIsUnattended() {
    return plat::IsUnattended();
}

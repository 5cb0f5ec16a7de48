/*
 * Reports the lost display, then flushes stdio by hand, since _Exit runs no exit handlers or
 * destructors.
 */
#include "platform/internal/DisplayLost.h"

#include "platform/internal/DisplayKind.h"
#include "platform/internal/StderrLines.h"

#include <cstdio>
#include <cstdlib>

void plat::ExitOnLostDisplay() {
    Report("lost the connection to the %s '%s'", DisplayNoun(GetDisplayKind()), DisplayName());
    std::fflush(nullptr);
    std::_Exit(1);
}

// What a modal box's own loop needs of the thread's message pump.
#pragma once

#include "platform/WinTypes.h"

// One round of a modal loop: dispatches every waiting message and due timer tick, except
// keyboard and mouse input addressed to hDisabled, which is dropped (the owner of a modal box is
// disabled). Never blocks. Returns the milliseconds until the next timer falls due, or -1 when
// no timer runs.
int AfxPumpModal(HWND hDisabled);

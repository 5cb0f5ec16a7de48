// What a tick of each scene timer does: it advances the strand of its id by fixed steps, and
// may start or stop other timers of the window pWnd, own a box in it or ask it to close.
#pragma once

#include "platform/WinTypes.h"

class CWnd;

// One tick of timer nIDEvent (scene/TimerTable.h); any other id changes nothing.
void AdvanceStrand(CWnd* pWnd, UINT_PTR nIDEvent);

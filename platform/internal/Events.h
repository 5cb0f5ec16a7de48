// Window-system events as window messages: keys as virtual-key codes (every key has one;
// auto-repeat as repeated key-downs; F10 and Alt combinations as system keys), the left button,
// focus as activation, size, close and expose. SDL's quit event is a lost connection to the
// compositor, which ends the program. A key or button pressed in one of the program's windows
// ends an unattended run.
#pragma once

#include "platform/WinTypes.h"

union SDL_Event;

namespace plat {

// Translates SDL's pending events into window messages, in order.
void TranslateEvents();
// Translates one event that SDL handed over.
void TranslateEvent(const SDL_Event& e);
// The lParam of the WM_KEYDOWN that translation makes of a key pressed alone, not repeated, for
// the key that gives the virtual-key code vk.
LPARAM KeyDownParam(UINT vk);

} // namespace plat

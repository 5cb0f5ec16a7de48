// The ids of the main frame's window timers, one for each strand of the animation. The
// controls start and stop them, the frame code starts the radar camera and the scope rings in
// the four-view layout, and OnTimer advances the strand of each id.
#pragma once

#include "platform/WinTypes.h"

enum : UINT_PTR {
    IDT_STRUT_SWING = 1,  // feed struts swing out and the aircraft fades in, 100 ms
    IDT_COLOUR_CYCLE,     // strut colours fade to red and jump back to white, 100 ms
    IDT_EMISSION_BUILDUP, // sphere wave and rings grow to their resting size, 50 ms
    IDT_TILT_OSCILLATION, // dish and aircraft tilt between -40 and 0 degrees, 70 ms
    IDT_ATTACK,           // the beam grows, hits and narrows; the aircraft banks, 100 ms
    IDT_CLOSING_SEQUENCE, // the emission shrinks, then grows out to the end, 10 ms
    IDT_AIRCRAFT_CAMERA,  // the camera rides with the aircraft, 2 ms
    IDT_RADAR_CAMERA,     // the camera sits in the radar and looks at the aircraft, 2 ms
    IDT_SCOPE_RINGS,      // the scope's range rings expand, 16 ms
    IDT_SCOPE_ENLARGE,    // the scope viewport grows to the whole window, 50 ms
    IDT_SCOPE_RESTORE,    // the scope viewport shrinks back to its quarter, 50 ms
};

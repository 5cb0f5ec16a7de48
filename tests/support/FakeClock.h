// A clock that moves only when told: it replaces the performance counter, the millisecond
// clock and the thread's sleeping (a sleep moves the clock on by its length), so timer ticks
// and frames come at exact times.
#pragma once

#include "platform/WinTypes.h"

class CFakeClock {
public:
    // nFrequency: ticks per second of the counter, 0 for none. The millisecond clock starts at
    // dwStartMs; the counter starts at 0 and moves by nFrequency / 1000 per millisecond.
    explicit CFakeClock(LARGE_INTEGER nFrequency = 900000, DWORD dwStartMs = 1000);
    ~CFakeClock();
    CFakeClock(const CFakeClock&) = delete;
    CFakeClock& operator=(const CFakeClock&) = delete;

    void Advance(DWORD dwMs);
    // Moves the clock on to the microsecond: the millisecond clock by the whole milliseconds
    // that have passed, the counter by its share.
    void AdvanceMicroseconds(DWORD dwMicroseconds);
    // Moves the clock on one millisecond at a time for dwMs, dispatching every waiting message
    // and due timer tick after each step (no input is dropped).
    void RunFor(DWORD dwMs);

    DWORD m_dwMs;
    LARGE_INTEGER m_liCounter;
    LARGE_INTEGER m_liFrequency;
    // Counter ticks added on every read of the counter (0: the counter moves only with time).
    LARGE_INTEGER m_liStepPerRead;
    // The millisecond clock moves on by one every this many reads of it (0: only with time).
    int m_nReadsPerMs;
    // How many sleeps were asked for.
    int m_nSleeps;

private:
    int m_nMsReads;
    DWORD m_nMicroseconds; // past the last whole millisecond
};

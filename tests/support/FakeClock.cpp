/*
 * Replaces the platform's clock with four callbacks that read and move this object's members, from
 * construction until the destructor takes them out again. They capture the object's address, which
 * is why it cannot be copied.
 */
#include "tests/support/FakeClock.h"

#include "platform/Seams.h"
#include "platform/internal/MessagePump.h"

CFakeClock::CFakeClock(LARGE_INTEGER nFrequency, DWORD dwStartMs)
    : m_dwMs(dwStartMs), m_liCounter(0), m_liFrequency(nFrequency), m_liStepPerRead(0),
      m_nReadsPerMs(0), m_nSleeps(0), m_nMsReads(0), m_nMicroseconds(0) {
    seam::ClockSource source;
    source.frequency = [this](LARGE_INTEGER* p) {
        *p = m_liFrequency;
        return m_liFrequency != 0 ? TRUE : FALSE;
    };
    source.counter = [this] {
        m_liCounter += m_liStepPerRead;
        return m_liCounter;
    };
    source.milliseconds = [this] {
        // With m_nReadsPerMs at 3, two reads return the same time and the third returns one
        // millisecond more.
        if (m_nReadsPerMs && ++m_nMsReads % m_nReadsPerMs == 0)
            ++m_dwMs;
        return m_dwMs;
    };
    source.wait = [this](DWORD dwMicroseconds) {
        ++m_nSleeps;
        // A wait of 0 counts as one millisecond, so a loop of such waits still moves time on.
        AdvanceMicroseconds(dwMicroseconds ? dwMicroseconds : 1000);
    };
    seam::SetClockSource(&source);
}

CFakeClock::~CFakeClock() {
    seam::SetClockSource(nullptr);
}

void CFakeClock::Advance(DWORD dwMs) {
    m_dwMs += dwMs;
    m_liCounter += LARGE_INTEGER(dwMs) * m_liFrequency / 1000;
}

void CFakeClock::AdvanceMicroseconds(DWORD dwMicroseconds) {
    // The remainder carries over: two steps of 1500 add 1 and then 2 milliseconds.
    m_nMicroseconds += dwMicroseconds;
    m_dwMs += m_nMicroseconds / 1000;
    m_nMicroseconds %= 1000;
    m_liCounter += LARGE_INTEGER(dwMicroseconds) * m_liFrequency / 1000000;
}

void CFakeClock::RunFor(DWORD dwMs) {
    for (DWORD i = 0; i < dwMs; ++i) {
        Advance(1);
        plat::PumpModal(nullptr);
    }
}

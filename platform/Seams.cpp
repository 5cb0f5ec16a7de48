/*
 * Keeps the test hooks in one global state, which the setters fill and the platform reads through
 * the getters, StepFails and NotifySwap. Nothing here locks, and the getters return references
 * into that state, so a later setter or reset changes what they refer to.
 */
#include "platform/Seams.h"

#include <utility>

namespace {
struct CSeamState {
    seam::ClockSource m_clockSource;
    seam::MessageBoxHook m_messageBoxHook;
    BOOL m_bFail[seam::STEP_COUNT] = {};
    std::vector<seam::Step> m_stepLog;
    std::function<void()> m_swapHook;
};
CSeamState g_seams;
} // namespace

void seam::SetClockSource(const ClockSource* pSource) {
    g_seams.m_clockSource = pSource ? *pSource : ClockSource();
}

void seam::SetMessageBoxHook(MessageBoxHook hook) {
    g_seams.m_messageBoxHook = std::move(hook);
}

void seam::FailStep(Step step, BOOL bFail) {
    g_seams.m_bFail[step] = bFail;
}

// Leaves the clock, box and swap hooks installed, unlike Reset.
void seam::ResetSteps() {
    for (BOOL& b : g_seams.m_bFail)
        b = FALSE;
    g_seams.m_stepLog.clear();
}

const std::vector<seam::Step>& seam::StepLog() {
    return g_seams.m_stepLog;
}

void seam::SetSwapHook(std::function<void()> hook) {
    g_seams.m_swapHook = std::move(hook);
}

void seam::Reset() {
    g_seams = CSeamState();
}

const seam::ClockSource& seam::GetClockSource() {
    return g_seams.m_clockSource;
}

const seam::MessageBoxHook& seam::GetMessageBoxHook() {
    return g_seams.m_messageBoxHook;
}

BOOL seam::StepFails(Step step) {
    // Logged before the answer, so a step made to fail appears too.
    g_seams.m_stepLog.push_back(step);
    return g_seams.m_bFail[step];
}

void seam::NotifySwap() {
    // Calling an empty std::function would throw.
    if (g_seams.m_swapHook)
        g_seams.m_swapHook();
}

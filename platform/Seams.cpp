#include "platform/Seams.h"

#include <utility>

namespace {
AfxClockSource g_clockSource;
AfxMessageBoxHook g_hookMessageBox;
BOOL g_bFail[AFX_STEP_COUNT];
std::vector<AfxStep> g_stepLog;
std::function<void()> g_swapHook;
} // namespace

void AfxSetClockSource(const AfxClockSource* pSource) {
    g_clockSource = pSource ? *pSource : AfxClockSource();
}

void AfxSetMessageBoxHook(AfxMessageBoxHook hook) {
    g_hookMessageBox = std::move(hook);
}

void AfxFailStep(AfxStep step, BOOL bFail) {
    g_bFail[step] = bFail;
}

void AfxResetSteps() {
    for (BOOL& b : g_bFail)
        b = FALSE;
    g_stepLog.clear();
}

const std::vector<AfxStep>& AfxStepLog() {
    return g_stepLog;
}

void AfxSetSwapHook(std::function<void()> hook) {
    g_swapHook = std::move(hook);
}

const AfxClockSource& AfxGetClockSource() {
    return g_clockSource;
}

const AfxMessageBoxHook& AfxGetMessageBoxHook() {
    return g_hookMessageBox;
}

BOOL AfxStepFails(AfxStep step) {
    g_stepLog.push_back(step);
    return g_bFail[step];
}

void AfxNotifySwap() {
    if (g_swapHook)
        g_swapHook();
}

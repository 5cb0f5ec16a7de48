#include "scene/Oscillator.h"

void StepOscillator(float& fValue, float& fHigh, float& fLow, float& fPhase, double dLowBound,
                    double dHighBound) {
    // Every value involved is a multiple of 0.5, so the equality tests are exact.
    // Falling step.
    if (fValue == fHigh && fHigh > fLow && fPhase == 2) {
        fValue -= 0.5;
        fHigh -= 0.5;
    } else {
        fPhase = 1;
        fHigh = dHighBound;
    }

    // Rising step.
    if (fValue == fLow && fHigh > fLow && fPhase == 1) {
        fValue += 0.5;
        fLow += 0.5;
    } else {
        fPhase = 2;
        fLow = dLowBound;
    }
}

// The stepping oscillator shared by the tilt oscillation and the eye-height judder of the
// closing sequence.
#pragma once

// One run of the two-step machine over a value fValue moving in steps of 0.5 between dLowBound
// and dHighBound. fHigh follows the value while it falls, fLow while it rises; fPhase is 1 while
// rising and 2 while falling. From the low bound with fLow equal to the value and phase 1, the
// value rises to the high bound, stays there one more run, falls to the low bound and rises
// again at once. A value equal to neither marker only resets the markers.
void StepOscillator(float& fValue, float& fHigh, float& fLow, float& fPhase, double dLowBound,
                    double dHighBound);

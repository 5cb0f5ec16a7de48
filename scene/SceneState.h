// The process-wide variables that describe the scene. Handlers write them, the frame code reads
// them on the next frame; they are the only channel between the controls, the timers and the
// drawing.
//
// Numeric rule for every update: the float is widened to double, combined with a double
// constant and stored back as the nearest float; comparisons compare the widened float with
// the double constant. Degrees become radians by kDegToRad.
#pragma once

// pi shortened to 3.1415926, as the scene takes it. Every angle constant of the scene and its
// drawing is written from it; their exact doubles decide tick counts and vertex positions, so
// each is checked against the value it must have.
constexpr double kPi = 3.1415926;
constexpr double kDegToRad = kPi / 180;
static_assert(kDegToRad == 0.017453292222222222, "the degree factor of every angle update");

// Camera
extern float g_fEyeX, g_fEyeY, g_fEyeZ;          // eye point of the main camera
extern float g_fLookX, g_fLookY, g_fLookZ;       // point it looks at; up is always (0, 1, 0)
extern float g_fHeading;                         // observer heading about y, degrees, unbounded
extern float g_fLift;                            // look-at height above the eye, -60 to 60
extern float g_fMoveStep;                        // step of the observer controls
extern float g_fBobHigh, g_fBobLow, g_fBobPhase; // eye-height oscillator of the closing sequence

// Spin, tilt and propeller
extern float g_fSpinRate;  // degrees added to g_fSpinAngle per drawn frame
extern float g_fSpinAngle; // turn of dish and aircraft about y, degrees, never wrapped
extern float g_fTilt;      // tilt of dish and aircraft about x, degrees, -40 to 0
extern float g_fTiltLow, g_fTiltHigh, g_fTiltPhase; // tilt oscillator
extern float g_fPropAngle;                          // propeller angle, degrees, never wrapped

// Radar start: feed struts, their colours, aircraft fade-in
extern float g_fStrutAngle;        // swing of the feed struts, radians
extern float g_fStrutBaseColor[3]; // colour at the fixed end of a strut; also the scope blip
extern float g_fStrutTipColor[3];  // colour at the swinging end of a strut
extern float g_fPlaneShade;        // grey level of the aircraft
extern float g_fDishRadius;        // radius of the dish sphere and length of a strut

// Emission: sphere wave, rings, light
extern float g_fEmitterZ;  // offset of the emission group along the dish axis
extern float g_fWaveReach; // radius of the largest sphere of the wave
extern float g_fWaveRed, g_fWaveGreen, g_fWaveBlue, g_fWaveAlpha; // wave colour at radius 0
extern float g_fWaveAccel;     // growth per tick of the closing sequence
extern float g_fRingRadius[3]; // radii of the three emission rings
extern float g_fRingBlue;      // blue of the rings' colour
extern float g_fLightW;        // w of light 0's position: 0 directional, 0.1 positional

// Attack
extern float g_fBeamWidth;  // outer radius of the beam; negative hides it
extern float g_fBeamLength; // length of the beam
extern float g_fBeamGrowth; // added to the length on a growing tick; never reset
extern float g_fPlaneBank;  // bank of the aircraft about its fuselage, degrees
extern float g_fHitTicks;   // attack ticks in which the beam narrowed; never reset
extern float g_fHitMark;    // g_fHitTicks when Home was last pressed

// Views
extern int g_nViewCount;                 // view passes after the whole-window pass: 0 or 4
extern int g_nViewPass;                  // pass being drawn: -1 whole window, 0 to 3 the four views
extern float g_fTopLeftW, g_fTopLeftH;   // overview viewport size
extern float g_fTopRightW, g_fTopRightH; // close-up viewport size
extern float g_fBottomRightW, g_fBottomRightH; // orthographic viewport size

// Scope
extern float g_fScopeDivisor; // the scope viewport is the window size divided by this
extern float g_fScopeRing[3]; // radii of the expanding scope rings
extern float g_fBlipSize;     // point size of the blip, pixels

// Flags
extern unsigned char g_bStarted; // set once the radar has been started by the left button

// The entries that the main frame seeds once it knows its configured size: the camera, the six
// view sizes (half of the width and height each) and the emitter's offset in front of the dish.
void SeedSceneState(float fWidth, float fHeight);
// Every variable back to its start-up value: the initial value, and the seeded one for the
// entries above, for a frame of the configured size fWidth by fHeight.
void ResetSceneState(float fWidth, float fHeight);

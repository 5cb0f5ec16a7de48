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

// Every variable of the scene with its type and start-up value, in one list: the declarations
// below, the definitions and the reset (scene/SceneState.cpp) and the tests' snapshot all come
// from it. FLOAT(name, start) is a float, FLOAT3(name, start, start, start) an array of three,
// INT(name, start) an int, FLAG(name, start) an unsigned char. A seeded entry starts at 0 and
// takes its value from SeedSceneState once the main frame knows its size.
#define SCENE_VARIABLES(FLOAT, FLOAT3, INT, FLAG)                                                  \
    /* Camera */                                                                                   \
    FLOAT(g_fEyeX, 0) /* seeded: eye point of the main camera, (0, 0, 1) */                        \
    FLOAT(g_fEyeY, 0)                                                                              \
    FLOAT(g_fEyeZ, 0)                                                                              \
    FLOAT(g_fLookX, 0) /* seeded: the point it looks at, (0, 0, 0); up is always (0, 1, 0) */      \
    FLOAT(g_fLookY, 0)                                                                             \
    FLOAT(g_fLookZ, 0)                                                                             \
    FLOAT(g_fHeading, 0)     /* observer heading about y, degrees, unbounded */                    \
    FLOAT(g_fLift, 0)        /* look-at height above the eye, -60 to 60 */                         \
    FLOAT(g_fMoveStep, 0.5f) /* step of the observer controls */                                   \
    FLOAT(g_fBobHigh, 49)    /* eye-height oscillator of the closing sequence */                   \
    FLOAT(g_fBobLow, 45)                                                                           \
    FLOAT(g_fBobPhase, 1)                                                                          \
    /* Spin, tilt and propeller */                                                                 \
    FLOAT(g_fSpinRate, 1.0f) /* degrees added to g_fSpinAngle per drawn frame */                   \
    FLOAT(g_fSpinAngle, 0)   /* turn of dish and aircraft about y, degrees, never wrapped */       \
    FLOAT(g_fTilt, -40)      /* tilt of dish and aircraft about x, degrees, -40 to 0 */            \
    FLOAT(g_fTiltLow, -40)   /* tilt oscillator */                                                 \
    FLOAT(g_fTiltHigh, 0)                                                                          \
    FLOAT(g_fTiltPhase, 1)                                                                         \
    FLOAT(g_fPropAngle, 0) /* propeller angle, degrees, never wrapped */                           \
    /* Radar start: feed struts, their colours, aircraft fade-in */                                \
    FLOAT(g_fStrutAngle, 0)            /* swing of the feed struts, radians */                     \
    FLOAT3(g_fStrutBaseColor, 1, 1, 1) /* colour at the fixed end of a strut; the blip */          \
    FLOAT3(g_fStrutTipColor, 1, 1, 1)  /* colour at the swinging end of a strut */                 \
    FLOAT(g_fPlaneShade, 0)            /* grey level of the aircraft */                            \
    FLOAT(g_fDishRadius, 1.8f)         /* radius of the dish sphere and length of a strut */       \
    /* Emission: sphere wave, rings, light */                                                      \
    FLOAT(g_fEmitterZ, 0)   /* seeded: offset of the emission group along the dish axis */         \
    FLOAT(g_fWaveReach, 0)  /* radius of the largest sphere of the wave */                         \
    FLOAT(g_fWaveRed, 0.7f) /* wave colour at radius 0 */                                          \
    FLOAT(g_fWaveGreen, 0.01f)                                                                     \
    FLOAT(g_fWaveBlue, 0)                                                                          \
    FLOAT(g_fWaveAlpha, 0.4f)                                                                      \
    FLOAT(g_fWaveAccel, 0)         /* growth per tick of the closing sequence */                   \
    FLOAT3(g_fRingRadius, 0, 0, 0) /* radii of the three emission rings */                         \
    FLOAT(g_fRingBlue, 0)          /* blue of the rings' colour */                                 \
    FLOAT(g_fLightW, 0)            /* w of light 0's position: 0 directional, 0.1 positional */    \
    /* Attack */                                                                                   \
    FLOAT(g_fBeamWidth, 0.1f)  /* outer radius of the beam; negative hides it */                   \
    FLOAT(g_fBeamLength, 0)    /* length of the beam */                                            \
    FLOAT(g_fBeamGrowth, 0.5f) /* added to the length on a growing tick; an attack keeps it */     \
    FLOAT(g_fPlaneBank, 40)    /* bank of the aircraft about its fuselage, degrees */              \
    FLOAT(g_fHitTicks, 0)      /* attack ticks in which the beam narrowed; an attack keeps it */   \
    FLOAT(g_fHitMark, 0)       /* g_fHitTicks when Home was last pressed */                        \
    /* Views */                                                                                    \
    INT(g_nViewCount, 0)  /* view passes after the whole-window pass: 0 or 4 */                    \
    INT(g_nViewPass, -1)  /* pass being drawn: -1 whole window, 0 to 3 the four views */           \
    FLOAT(g_fTopLeftW, 0) /* seeded: overview viewport size, half the window's */                  \
    FLOAT(g_fTopLeftH, 0)                                                                          \
    FLOAT(g_fTopRightW, 0) /* seeded: close-up viewport size, half the window's */                 \
    FLOAT(g_fTopRightH, 0)                                                                         \
    FLOAT(g_fBottomRightW, 0) /* seeded: orthographic viewport size, half the window's */          \
    FLOAT(g_fBottomRightH, 0)                                                                      \
    /* Scope */                                                                                    \
    FLOAT(g_fScopeDivisor, 2.0f) /* the scope viewport is the window size divided by it */         \
    FLOAT3(g_fScopeRing, 0.6f, 0.4f, 0.2f) /* radii of the expanding scope rings */                \
    FLOAT(g_fBlipSize, 0)                  /* point size of the blip, pixels */                    \
    /* Flags */                                                                                    \
    FLAG(g_bStarted, 0) /* set once the radar has been started by the left button */

#define SCENE_DECLARE_FLOAT(name, start) extern float name;
#define SCENE_DECLARE_FLOAT3(name, start0, start1, start2) extern float name[3];
#define SCENE_DECLARE_INT(name, start) extern int name;
#define SCENE_DECLARE_FLAG(name, start) extern unsigned char name;
SCENE_VARIABLES(SCENE_DECLARE_FLOAT, SCENE_DECLARE_FLOAT3, SCENE_DECLARE_INT, SCENE_DECLARE_FLAG)
#undef SCENE_DECLARE_FLOAT
#undef SCENE_DECLARE_FLOAT3
#undef SCENE_DECLARE_INT
#undef SCENE_DECLARE_FLAG

// The entries that the main frame seeds once it knows its configured size: the camera, the six
// view sizes (half of the width and height each) and the emitter's offset in front of the dish.
void SeedSceneState(float fWidth, float fHeight);
// Every variable back to its start-up value: its value in the list, and then the seeded ones
// for a frame of the configured size fWidth by fHeight.
void ResetSceneState(float fWidth, float fHeight);

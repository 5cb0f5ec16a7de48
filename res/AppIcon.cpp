/*
 * Gives callers the included XPM image as its string array.
 */
#include "res/AppIcon.h"

#include "res/radarscene.xpm"

const char* const* AfxAppIconXpm() {
    return g_apszRadarSceneIcon;
}

#include "app/StartOptions.h"

int g_nStartAnswer = 0;
BOOL g_bShowFps = FALSE;

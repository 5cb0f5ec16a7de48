// Why the last platform call failed, in the words of the library that failed (SDL, GLX, GTK, the
// X server), so that the program can print it beside its own message.
#pragma once

// The reason kept for the last failure; empty when none was kept.
const char* AfxGetErrorText();

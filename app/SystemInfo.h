// --info: what the program would draw with, for a user who wonders why it runs slowly.
#pragma once

// Prints the OpenGL renderer, version and vendor, the video driver and the signature's font on
// standard output; returns the exit code (1 where no display or no OpenGL context can be had).
int PrintSystemInfo();

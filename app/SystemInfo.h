// --info: what the program would draw with, for a user who wonders why it runs slowly.
#pragma once

// Prints the OpenGL renderer, version and vendor, the video driver, the font of the title and
// the boxes (and whether it has the texts' characters) and the signature's font on standard
// output; returns the exit code (1 where no display or no OpenGL context can be had).
int PrintSystemInfo();

// Warns on standard error, in one line that names the Debian package to install, where no
// installed font has the Chinese characters of the program's texts.
void WarnWithoutChineseFont();

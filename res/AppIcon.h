// The application icon (resource 128): a radar dish on its tower, drawn at 256 pixels from
// res/radarscene.svg when the program is built.
#pragma once

#include <cstddef>

#define IDR_MAINFRAME 128

// The icon as a PNG file's bytes.
const unsigned char* AppIconPng(std::size_t* pnSize);

// The application icon (resource 128): a radar dish on its tower, as an XPM image.
#pragma once

#define IDR_MAINFRAME 128

// The XPM lines of the icon: header, colour table, one line per pixel row.
const char* const* AfxAppIconXpm();

// The program's lines on standard error: every one begins with the program's name.
#pragma once

// Writes "radarscene: ", the message formatted as printf does, and a line feed to standard
// error, in one write.
void AfxReport(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

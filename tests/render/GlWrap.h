// Test programs linked with -Wl,--wrap=glGenLists can withhold display-list names, so that the
// shapes are drawn without the cache, and count the names handed out, so that a test can tell
// how many lists were compiled.
#pragma once

// While set, glGenLists answers 0.
extern bool g_bNoListNames;
// Display-list names that glGenLists has handed out.
extern int g_nListNamesGiven;

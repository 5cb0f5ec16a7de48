// Test programs linked with -Wl,--wrap=glGenLists can withhold display-list names, so that the
// shapes are drawn without the cache.
#pragma once

// While set, glGenLists answers 0.
extern bool g_bNoListNames;

/* A leak planted in the program from outside, for the soak's memory check to catch: preloaded
 * (LD_PRELOAD), it takes SDL_GL_SwapWindow's place, keeps PLANTED_LEAK_KB kilobytes of fresh
 * memory on every buffer swap, written so that they are resident, and then swaps as SDL does.
 * The memory is never freed; only the latest block is kept in sight, so that the compiler cannot
 * drop the writes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

typedef struct SDL_Window SDL_Window;
typedef void (*SwapWindowFn)(SDL_Window*);

static void* volatile g_pLatestLeak;

void SDL_GL_SwapWindow(SDL_Window* window) {
    static SwapWindowFn pfnSwapWindow;
    void* pLeak = malloc(PLANTED_LEAK_KB * 1024);
    if (pLeak)
        memset(pLeak, 0x5a, PLANTED_LEAK_KB * 1024);
    g_pLatestLeak = pLeak;
    if (!pfnSwapWindow)
        pfnSwapWindow = (SwapWindowFn)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    pfnSwapWindow(window);
}

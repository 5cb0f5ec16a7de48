// Linked into every unit test: shared libraries, once loaded, stay loaded until the program
// ends. Each GL test context loads SDL's EGL library, and with it Mesa's loader and driver,
// and unloads them again when it is deleted; whatever those libraries still held at that
// point is unreachable afterwards, and LeakSanitizer reports it as leaked from an unknown
// module, which no suppression can name. Kept loaded, the libraries keep what they hold, and
// what they truly leak is reported under their own names (tests/sanitizers/lsan.supp).
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}

// Linked into the programs of the sanitizer build: shared libraries, once loaded, stay loaded
// until the program ends. SDL loads the GL library, and with it Mesa's loader and driver, for
// a GL window and unloads them again when the window goes (each unit test's context does
// this, and the program when its window closes before it exits); whatever those libraries
// still held at that point is unreachable afterwards, and LeakSanitizer reports it as leaked
// from an unknown module, which no suppression can name. Kept loaded, the libraries keep what
// they hold, and what they truly leak is reported under their own names (lsan.supp).
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}

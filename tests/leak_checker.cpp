// Linked into every program of a build with the address sanitizer, so that its leak check can be
// trusted however the program is started.

extern "C" {

// The checker's guess at the size of a loaded library's thread-local block is wrong for about one
// address in 256, and it then crashes at exit.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Mesa, and the D-Bus library under SDL, keep memory until the process ends. Never list ours here.
const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n"
         "leak:libdbus-1\n";
}

// Libraries stay loaded: what an unloaded driver kept would be reported under no name.
int dlclose(void*) { return 0; }
}

// Built into every program of a sanitizer build.

/// On a busy machine the leak checker now and then crashes reading what it noted of the dynamic thread storage of the
/// libraries that the graphics driver loads. Without those notes, that storage is not searched for pointers, which can
/// only add to what is reported.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

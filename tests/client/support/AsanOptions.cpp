// Mesa's drivers keep allocations for the life of the process, which LeakSanitizer would report
// as leaks of the client's tests. Other sanitizer checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

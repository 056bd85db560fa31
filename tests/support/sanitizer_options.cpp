// The sanitizers' options for a test program of a sanitizer build, built into it: ctest's
// discovered tests receive only the first entry of an ENVIRONMENT list, so the options cannot
// travel in the environment. An ASAN_OPTIONS or UBSAN_OPTIONS variable still overrides them.
//
// LeakSanitizer is told of a leak inside Debian 12's libhyphen 2.8.8: it loses some 130 bytes of
// every pattern file it loads, freed or not (inside hnj_hyphen_load, whose own functions have no
// symbols to name). The PDF reader loads each language's patterns once per process, in any test
// program that reads a German, French, Spanish, Italian or Dutch PDF. The language library says
// the same to every program it is linked into, so this one gives way to it (weak).

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libhyphen.so\n";
}

// The sanitizer build's LeakSanitizer, told of a leak inside Debian 12's libhyphen 2.8.8: it
// loses some 130 bytes of every pattern file it loads, freed or not (inside hnj_hyphen_load,
// whose own functions have no symbols to name). The PDF reader loads each language's patterns
// once per process; these tests load some.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libhyphen.so\n";
}

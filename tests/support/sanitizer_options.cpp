// The sanitizers' options for a test program of a sanitizer build, built into it: ctest's
// discovered tests receive only the first entry of an ENVIRONMENT list, so the options cannot
// travel in the environment. An ASAN_OPTIONS or UBSAN_OPTIONS variable still overrides them.
//
// libhyphen's own small leak at loading a pattern file is told to LeakSanitizer by the language
// library (analysis/language/hyphenator.cpp), the one place that loads the patterns.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Run-time defaults of AddressSanitizer, LeakSanitizer and
// UndefinedBehaviorSanitizer for every program of a sanitizer or fuzzing
// build, so that the test programs behave the same whether CTest, a script or
// a developer starts them. Options given in ASAN_OPTIONS, UBSAN_OPTIONS or
// LSAN_OPTIONS still override these.

#define KARVELO_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

KARVELO_SANITIZER_HOOK const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
           "strict_init_order=1:strict_string_checks=1:detect_invalid_pointer_pairs=1";
}

KARVELO_SANITIZER_HOOK const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// No leak or error suppressions: the whole suite, the Qt window tests
// included, runs clean. Should Qt or a system library (fontconfig, the C
// library) ever report its own allocations kept until exit, suppress that here
// with __lsan_default_suppressions, naming a frame of that library only and
// saying why; a finding in our code is fixed, never suppressed.

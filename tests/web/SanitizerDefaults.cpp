// The browser engine is a prebuilt system library, not built with the
// sanitizer: it frees some of its own objects through a sized delete of
// another type, and keeps a few allocations of its threads until exit. Both
// lie wholly inside the engine, so this test program alone lets them pass;
// every other program keeps the full checks.
#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n";
}

#endif

// Keeps LeakSanitizer's reports to the game's own leaks.
#ifdef __SANITIZE_ADDRESS__

/// Mesa keeps caches in its globals, which would count as leaked once SDL had unloaded it.
extern "C" int dlclose(void*) { return 0; }

/// Both keep a little for good: D-Bus under a display, Fontconfig once the packer has set text in a picture.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif

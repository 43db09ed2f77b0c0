/*
 * Opens the four FFmpeg libraries at run time, fills a table with the functions that the player
 * calls, and keeps the outcome for the rest of the process. The first call of `library` or
 * `whyMissing` does the work, and both read that one result. A caller gets either a complete table
 * or a null with a reason, not a table with holes.
 */
#include "engine/render/video_library.h"

#include <dlfcn.h>

#include <array>
#include <optional>

namespace engine::video {
namespace {

// AV_STRINGIFY expands the version macro before quoting it, so a major version of 60 would turn
// avcodec into "libavcodec.so.60".
#define CUEBRIGHT_SONAME(name, major) "lib" #name ".so." AV_STRINGIFY(major)

/// The versions whose headers the game was built with. Dependencies come first.
constexpr std::array kLibraries = {
    std::pair{"avutil", CUEBRIGHT_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR)},
    std::pair{"swscale", CUEBRIGHT_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR)},
    std::pair{"avcodec", CUEBRIGHT_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR)},
    std::pair{"avformat", CUEBRIGHT_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR)},
};

struct Loaded {
    std::optional<Library> library;
    std::string whyMissing;
};

/// The handles are never closed: the functions are used until the process ends.
Loaded load() {
    Loaded loaded;
    void* handles[std::size(kLibraries)] = {};
    for (size_t i = 0; i < std::size(kLibraries); ++i) {
        // RTLD_NOW resolves every symbol here, so an unusable library fails at once and not in the
        // middle of a video.
        handles[i] = dlopen(kLibraries[i].second, RTLD_NOW | RTLD_LOCAL);
        if (!handles[i]) {
            loaded.whyMissing = dlerror();
            return loaded;
        }
    }
    const auto handleOf = [&](std::string_view name) {
        for (size_t i = 0; i < std::size(kLibraries); ++i) {
            if (kLibraries[i].first == name) return handles[i];
        }
        return static_cast<void*>(nullptr);
    };

    Library library;
    bool whole = true;
    const auto bind = [&](std::string_view from, const char* name, auto& function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handleOf(from), name));
        // Only the first missing function is named, though the rest are still looked up.
        if (!function && whole) loaded.whyMissing = std::string(name) + " is missing from lib" + std::string(from);
        whole = whole && function;
    };
#define CUEBRIGHT_VIDEO_BIND(from, function) bind(#from, #function, library.function);
    CUEBRIGHT_VIDEO_FUNCTIONS(CUEBRIGHT_VIDEO_BIND)
#undef CUEBRIGHT_VIDEO_BIND
    if (!whole) return loaded;

    // The game logs its own failures; FFmpeg would write to the terminal.
    library.av_log_set_level(AV_LOG_QUIET);
    loaded.library = library;
    return loaded;
}

const Loaded& loaded() {
    // A failure is kept as well: later calls do not try again.
    static const Loaded once = load();
    return once;
}

}  // namespace

std::string Library::describe(int error) const {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(error, text.data(), text.size());
    return text.data();
}

const Library* library() { return loaded().library ? &*loaded().library : nullptr; }

const std::string& whyMissing() { return loaded().whyMissing; }

}  // namespace engine::video

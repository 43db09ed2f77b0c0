// The check of a downloaded set, as a program of its own: the game runs it beside itself, and whatever the set does to
// it, its crash, its memory or its time is its own. Its exit status and the last line of its output are its verdict.
//
//     cuebright-check VIEW SCRATCH [--fresh BUNDLE...]   of the bundles, only the fresh ones' assets are read in full
#include <fmt/core.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/check.h"
#include "engine/core/errors.h"
#include "framework/update/set_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <atomic>

// The sanitizer's own interface, which its runtime has and GCC gives no header for.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

namespace {

constexpr long kBytesPerMegabyte = 1 << 20;

/// Writes by itself, for a verdict may be given where nothing can be allocated.
[[noreturn]] void stop(int status, std::string_view verdict) {
    std::fflush(stdout);
    for (const std::string_view line : {verdict, std::string_view("\n")}) {
        [[maybe_unused]] const auto written = write(STDOUT_FILENO, line.data(), line.size());
    }
    std::_Exit(status);
}

/// Made before the cap is set.
const std::string kOutOfMemory =
    fmt::format("its check ran out of its {} MB", update::kCheckMemory / std::size_t(kBytesPerMegabyte));

[[noreturn]] void outOfMemory() { stop(update::kCheckOutOfMemory, kOutOfMemory); }

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer reserves far more address space than any cap, so it is its allocator that counts what is held.
// Signed: what was allocated before the count began may be released after.
std::atomic<long long> held;

void onAllocation(const volatile void*, std::size_t size) {
    if (held.fetch_add((long long)size) + (long long)size > (long long)update::kCheckData) outOfMemory();
}

void onRelease(const volatile void* block) { held.fetch_sub((long long)__sanitizer_get_allocated_size(block)); }

void capMemory() { __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease); }
#else
/// The data that the process may map, its heap among them: an allocation past it fails, and is reported as such. The
/// stacks of its threads count in full, and a heap of each thread's own would hold room for it, so its threads are
/// given small stacks and one heap.
void capMemory() {
    constexpr std::size_t kThreadStack = std::size_t{1} << 20;
    pthread_attr_t threads;
    pthread_attr_init(&threads);
    pthread_attr_setstacksize(&threads, kThreadStack);
    pthread_setattr_default_np(&threads);
    pthread_attr_destroy(&threads);
    mallopt(M_ARENA_MAX, 1);
    const rlimit cap{update::kCheckData, update::kCheckData};
    if (setrlimit(RLIMIT_DATA, &cap) != 0) stop(update::kCheckCannotRun, "its memory cannot be limited");
}
#endif

/// The most that the process has held at once, from its own account, which needs no /proc.
std::string peak() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return "unknown";
    return fmt::format("{} kB", usage.ru_maxrss);
}

/// Whether the machine holds the process to less address space than its cap needs besides what it has mapped: an
/// allocation that fails then says nothing of the set, whether it fails in the check's code or in a decoder's. Asked
/// by mapping that much, which takes room in the address space and none in memory.
bool machineHoldsLess() {
    void* room = mmap(nullptr, update::kCheckData, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return true;
    munmap(room, update::kCheckData);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool named = argc > 3 && std::string_view(argv[3]) == app::kFreshBundles;
    if (argc < 3 || (argc > 3 && !named))
        stop(update::kCheckCannotRun, "usage: cuebright-check VIEW SCRATCH [--fresh BUNDLE...]");
    std::optional<std::vector<std::filesystem::path>> fresh;
    if (named) fresh.emplace(argv + 4, argv + argc);
    // Under a machine that gives it less than its cap, what fails may have failed for want of memory, in a decoder as
    // much as anywhere: only a pass says something of the set then.
    const bool held = machineHoldsLess();
    const std::string heldBack = "the machine gives it less memory than its cap";
    capMemory();
    try {
        app::checkContent(argv[1], argv[2], fresh);
    } catch (const std::bad_alloc&) {
        if (held) stop(update::kCheckCannotRun, heldBack);
        outOfMemory();
    } catch (const engine::ContentError& failure) {
        if (held) stop(update::kCheckCannotRun, fmt::format("{} ({})", heldBack, failure.what()));
        stop(update::kCheckRefused, failure.what());
    } catch (const std::exception& failure) {
        // Not a fault of the set that names what is at fault, such as a thread that the machine did not let start.
        stop(update::kCheckCannotRun, failure.what());
    }
    stop(update::kCheckPassed, fmt::format("passed, at a peak of {}", peak()));
}

// How a downloaded set is checked before it is installed: by a program of the game's own, in a process of its own with
// limits, so that nothing that a set holds can crash the game, take its memory or hold up its start.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/program.h"

namespace update {

/// The most memory that the check's process may take, three times what it takes for the release's content.
inline constexpr std::size_t kCheckMemory = std::size_t{128} << 20;
/// Of that, what its program's code and libraries take, which other processes share: the rest is its data.
inline constexpr std::size_t kCheckCode = std::size_t{32} << 20;
inline constexpr std::size_t kCheckData = kCheckMemory - kCheckCode;
/// The most of the machine's time that the check may take, within what the update has left of its total. It bounds the
/// start, and says nothing of the set: a check that was stopped, or shares its core with others, takes long on a set
/// that is sound. A set that a check passes over it is checked again at the next start.
inline constexpr double kCheckSeconds = 10;
/// The processor time that the check may spend, its threads' together, which a busy machine does not lengthen. It is
/// some three times what the check of the whole of the release's content spends in the slowest build, the one under
/// the sanitizers (1.8 s, and 0.9 s without them), and well within kCheckSeconds, so that a set that keeps the check
/// busy is refused on an idle machine before its time is up. A set that the check spends it on is refused.
inline constexpr int kCheckProcessorSeconds = 6;

/// What the check program's exit status says; any other status, or a signal, is a crash.
/// None of them is one that a runtime or a shell gives a program that it stops.
enum CheckStatus : int {
    kCheckPassed = 0,
    /// The set holds something that the game could not load: the output says what.
    kCheckRefused = 10,
    /// The set needs more than kCheckMemory.
    kCheckOutOfMemory = 11,
    /// The machine did not let the check run, which says nothing of the set: the output says why.
    kCheckCannotRun = 12,
};

struct CheckRun {
    /// Laid out as the packaged assets are, as the content will stand once the set is installed.
    std::filesystem::path view;
    /// An empty folder, which stands in the place of the writable one.
    std::filesystem::path scratch;
    /// The bundles in the view that the set brings. Only their assets are read and decoded in full: those of the rest
    /// were when they came. Nothing for all of them.
    std::optional<std::vector<std::filesystem::path>> fresh;
    /// Takes what the check writes: its verdict is the last line.
    std::filesystem::path output;
    double seconds = kCheckSeconds;
    int processorSeconds = kCheckProcessorSeconds;
};

/// Starts the check. The program is the application's to know, since it takes the game's own parts.
using SetCheck = std::function<std::unique_ptr<engine::Program>(const CheckRun&)>;

}  // namespace update

// Resource lists as long as a server may make them, for tests of what reading one costs.
#pragma once

#include <cstddef>
#include <string>

/// The length of a line with no version in a list of more than 4096 and at most 262,144 lines: a path of three
/// letters, a bar and a line feed.
inline constexpr std::size_t kShortestLine = 5;

/// A resource list of `count` lines and `bytes` bytes in all: each line a path of its own, as short as the count
/// allows, and a version of ones that pads the lines evenly to the length.
std::string shortLines(std::size_t count, std::size_t bytes);

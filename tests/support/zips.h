// Bundles written byte by byte, as no packing tool of the game would write them: for tests of what the game refuses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Each entry stored as it is.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries);

/// One deflated entry of `size` zero bytes, made without ever holding them: it inflates to far more than it is.
std::string zipOfZeros(const std::string& name, std::uint32_t size);

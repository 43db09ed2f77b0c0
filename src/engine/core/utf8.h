// Reading UTF-8 a character at a time.
#pragma once

#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Takes the first character off a text that is not empty. A malformed one comes out as the replacement character.
char32_t takeCharacter(std::string_view& text);

}  // namespace engine

// Reading UTF-8 a character at a time.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Takes the first character off a text that is not empty. A malformed one comes out as the replacement character.
char32_t takeCharacter(std::string_view& text);

/// Whether every byte of the text belongs to a well-formed character.
bool isUtf8(std::string_view text);
/// The text with each malformed sequence in it as the replacement character.
std::string withMalformedReplaced(std::string_view text);

}  // namespace engine

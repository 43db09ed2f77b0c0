// Small operations on UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces, so an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
/// Changes ASCII letters only.
std::string toLower(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number, with an optional sign and blanks around it; nothing when it is anything else.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

}  // namespace engine

// Where Chinese and Latin text may go on to a new line.
#pragma once

namespace engine {

/// Between Chinese characters and after spaces and hyphens, but never so that a line starts with closing punctuation
/// or ends with opening punctuation.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine

/*
 * Decodes UTF-8 by taking one character at a time off the front of a view. A malformed sequence
 * takes off only the bytes read before the fault, at least one, so loops over a text end and
 * decoding resumes at the next byte. Checking and repairing a whole text both go through one
 * helper built on that decoder.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace engine {

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII; a
    // single one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the bits below the length mark: for three bytes the mask is 0x7F >> 3, or 0x0F, so
    // 0xE2 gives 2.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence stays in the text, as it may lead a character of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF, kLastCharacter = 0x10FFFF;
    // A longer spelling than needed, half of a UTF-16 pair and a number past Unicode's end are no characters.
    const bool valid = character >= kLeastOfLength[length] && character <= kLastCharacter &&
                       (character < kFirstSurrogate || character > kLastSurrogate);
    return valid ? character : kReplacementCharacter;
}

namespace {

constexpr std::string_view kReplacementInUtf8 = "\xEF\xBF\xBD";

/// Calls `each` with every character of the text, and whether it was malformed.
template <class F>
void forEachCharacter(std::string_view text, F&& each) {
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = takeCharacter(text);
        const std::string_view spelt = before.substr(0, before.size() - text.size());
        // A text may properly contain the replacement character; its exact three bytes tell that
        // from a malformed sequence.
        each(spelt, character == kReplacementCharacter && spelt != kReplacementInUtf8);
    }
}

}  // namespace

bool isUtf8(std::string_view text) {
    bool wellFormed = true;
    forEachCharacter(text, [&](std::string_view, bool malformed) { wellFormed = wellFormed && !malformed; });
    return wellFormed;
}

std::string withMalformedReplaced(std::string_view text) {
    std::string out;
    forEachCharacter(text,
                     [&](std::string_view spelt, bool malformed) { out += malformed ? kReplacementInUtf8 : spelt; });
    return out;
}

}  // namespace engine

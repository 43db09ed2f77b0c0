/*
 * Makes damaged texts from well-formed samples. Each text starts as a copy of a random sample and
 * goes through one to four random edits, some of which take material from the fixed lists here or
 * from another sample. Every choice draws on the mutator's one generator, so an added, dropped or
 * reordered draw changes all the texts that follow for a given seed.
 */
#include "support/mutator.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/strings.h"

namespace {

constexpr int kUsualCount = 3000;
constexpr size_t kMostEdits = 4;
constexpr size_t kLongestSpan = 12;

constexpr std::string_view kPunctuation = "|#$,;=:{}[]<>\"'&%/\\.- \t\r\n";
constexpr std::string_view kAwkwardWords[] = {"-1",
                                              "0",
                                              "2147483648",
                                              "-9223372036854775808",
                                              "99999999999999999999",
                                              "1e999",
                                              "nan",
                                              "null",
                                              "true",
                                              "../",
                                              "C:",
                                              "\xEF\xBB\xBF",
                                              "\xE5\x8F",
                                              "台球"};

}  // namespace

int mutationCount() {
    const char* asked = std::getenv("CUEBRIGHT_MUTATIONS");
    return asked ? engine::parseInt(asked).value() : kUsualCount;
}

std::string Mutator::next() {
    std::string text = samples_[below(samples_.size())];
    // The number of edits is drawn once, before the first: 1 plus 0 to 3.
    for (size_t edits = 1 + below(kMostEdits); edits > 0; --edits) edit(text);
    return text;
}

void Mutator::edit(std::string& text) {
    enum Edit { Cut, Erase, Repeat, StrayByte, Punctuate, AwkwardWord, Splice, kEditCount };
    // The position may equal the length, which erase, insert, replace and substr all accept, so an
    // emptied text can still be edited and an edit can append.
    const size_t at = below(text.size() + 1);
    const size_t span = below(kLongestSpan + 1);
    switch (below(kEditCount)) {
        case Cut: text.resize(at); break;
        case Erase: text.erase(at, span); break;
        case Repeat: text.insert(at, text.substr(at, span)); break;
        case StrayByte: text.replace(at, 1, 1, char(random_())); break;
        case Punctuate: text.insert(at, 1, kPunctuation[below(kPunctuation.size())]); break;
        // Half the span, 0 to 6 bytes, gives way to the word; at 0 it is purely inserted.
        case AwkwardWord: text.replace(at, span / 2, kAwkwardWords[below(std::size(kAwkwardWords))]); break;
        case Splice: {
            const std::string& other = samples_[below(samples_.size())];
            text.insert(at, other.substr(below(other.size() + 1)));
        }
    }
}

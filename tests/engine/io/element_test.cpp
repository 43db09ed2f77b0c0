/*
 * Parses generated markup just at and over the caps on depth, number of elements and bytes. A text
 * over a cap must stop with a message that starts with the place where it goes over; a text at a
 * cap must parse.
 */
#include "engine/io/element.h"

#include <gmock/gmock.h>

#include "support/failure.h"

namespace engine {
namespace {

std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>\n";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

std::string withChildren(int count, const std::string& child = "<a/>") {
    std::string text = "<root>\n";
    for (int i = 0; i < count; ++i) text += child;
    return text + "\n</root>";
}

TEST(Markup, RefusesATextOverACapWithWhereItGoesOver) {
    const struct {
        const char* what;
        std::string text;
        const char* complaint;
    } cases[] = {
        {"nested 100000 deep", nested(100'000),
         "x.xml:20001: more than the 20000 elements that one markup text may hold"},
        {"nested more deeply than the cap", nested(kDeepestMarkup + 1), "x.xml:65: this is more than 64 elements deep"},
        {"more elements than the cap", withChildren(kMostMarkupElements), "x.xml:2: more than the 20000 elements"},
        {"more elements than the cap, once packed", withChildren(kMostMarkupElements, R"(<a _source="ui.xml:7"/>)"),
         "ui.xml:7: more than the 20000 elements"},
        {"more bytes than the cap", "<root>\n<a text=\"" + std::string(kLargestMarkup, ' ') + "\"/>\n</root>",
         "x.xml:2: the text is 1048603 bytes, more than the 1048576 that markup may be"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(fatalMessageOf([&] { Element::parse(c.text, "x.xml"); }), testing::StartsWith(c.complaint))
            << c.what;
    }
}

TEST(Markup, ReadsATextAtEveryCap) {
    EXPECT_EQ(Element::parse(nested(kDeepestMarkup), "x.xml").children.size(), 1);
    EXPECT_EQ(Element::parse(withChildren(kMostMarkupElements - 1), "x.xml").children.size(), kMostMarkupElements - 1);
    // The comment's marks take 9 bytes and the element 4, which together with the spaces gives
    // exactly the cap.
    const std::string comment = "<!-- " + std::string(kLargestMarkup - 13, ' ') + " --><a/>";
    EXPECT_EQ(Element::parse(comment, "x.xml").tag, "a");
}

}  // namespace
}  // namespace engine

/*
 * Expands small XML files with pieces, repeats and slots, and checks the resulting elements or the
 * message of the fatal error. `expand` does what both tests need: it collects the pieces of a root
 * before it expands that root.
 */
#include "pack/pieces.h"

#include <gmock/gmock.h>

#include "support/failure.h"

namespace {
using engine::Element;

Element expand(const std::string& xml) {
    Element root = Element::parse(xml, "file.xml");
    pack::Pieces pieces;
    pieces.collect(root);
    return pieces.expand(root);
}

TEST(Pieces, FillInParametersFormulasAndSlots) {
    // For i = 2, x is 2*40-2+2 = 80, which holds only if the sum is worked from left to right, and
    // the slot's dot gets -2/2 = -1. The tint falls back to the piece's "red", and "{0}" stays as
    // it is because it names no parameter.
    const Element root = expand(R"(<root>
        <piece name="cell" n="0" tint="red"><box name="{name}" x="{n*40-n+2}" tint="{tint}" text="{0}"><slot/></box></piece>
        <repeat for="i" from="1" to="2"><use piece="cell" name="c{i}" n="{i}"><dot at="{-i/2}"/></use></repeat>
    </root>)");

    ASSERT_EQ(root.children.size(), 2u);
    const Element& second = root.children[1];
    EXPECT_EQ(second.text("name") + second.text("tint") + second.text("text"), "c2red{0}");
    EXPECT_EQ(second.get<int>("x"), 80);
    EXPECT_EQ(second.children.at(0).get<int>("at"), -1);
}

TEST(Pieces, MistakesAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<root>\n<use piece='missing'/></root>", "file.xml:2: there is no piece \"missing\""},
        {"<root><piece name='p'/>\n\n<use piece='p' typo='1'/></root>", "file.xml:3: <use> takes no \"typo\""},
        {"<root><piece name='p'><use piece='p'/></piece><use piece='p'/></root>", "uses itself"},
        {"<root>\n<open></root>", "file.xml:2: "},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT(fatalMessageOf([xml = xml] { expand(xml); }), testing::HasSubstr(message));
    }
}

}  // namespace

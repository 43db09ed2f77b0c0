/*
 * Checks text layout without a window: where lines break, where carets stand, and which quads a
 * layout adds to a draw list. `linesOf` finds the breaks through `caretAt`, while `quadsOf` draws
 * into a fresh list and returns its quads in painting order, so tests pick glyphs and passes by
 * index.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/strings.h"
#include "engine/render/glyph_atlas.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class Text : public testing::Test, public TestEngine {};

std::vector<DrawList::Quad> quadsOf(const TextLayout& layout, const Affine& placement = {}) {
    DrawList list;
    layout.draw(list, placement);
    std::vector<DrawList::Quad> quads;
    for (const auto& item : list.items) quads.push_back(std::get<DrawList::Quad>(item));
    return quads;
}

/// The text with a bar wherever a new line starts.
std::string linesOf(const std::string& text, float ems) {
    // At size 10 a full-width character is 10 wide, so `ems` counts such characters per line; 0
    // turns wrapping off.
    const TextLayout layout(text, {.size = 10}, ems * 10);
    std::string marked;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx. Skipping them keeps a bar from landing
        // inside a character.
        const bool startsCharacter = (text[i] & 0xC0) != 0x80;
        if (i > 0 && startsCharacter && layout.caretAt(i).x == 0) marked += '|';
        marked += text[i];
    }
    return marked;
}

TEST_F(Text, WrapsChineseAndLatin) {
    // The bars are taken out to make the input and must come back in the same places. In the
    // second case four characters would fit, but then the comma would begin a line, so the
    // character before it moves down too. An opening bracket likewise may not end a line, and
    // digits stay together.
    const std::pair<const char*, float> cases[] = {
        {"向下拉动|力度条", 4}, {"拉动力|度，松手", 4}, {"获得了|（金币）", 4},
        {"奖励|12000金|币", 4}, {"pot the |black", 4},  {"WWWW|WW", 4},
        {"上\n|\n|下", 4},      {"窄|框", 0.5},         {"没有宽度就不换行", 0},
    };
    for (const auto& [lines, ems] : cases) EXPECT_EQ(linesOf(replaceAll(lines, "|", ""), ems), lines);
}

TEST_F(Text, AlignsItsLinesAndCentresTheGlyphsInThem) {
    const TextStyle style{.size = 40, .align = TextAlign::Centre, .lineSpacing = 6};
    const TextLayout layout("国国国\n国", style);
    EXPECT_EQ(layout.size(), Vec2(120, 106));
    // Byte 10 follows three 3-byte characters and the newline. The second line is centred, (120 -
    // 40) / 2 = 40, and starts below 50 of line height plus 6 of spacing. An index past the end
    // gives the end.
    EXPECT_EQ(layout.caretAt(10), Vec2(40, 56));
    EXPECT_EQ(layout.caretAt(999), Vec2(80, 56));
    EXPECT_NEAR(quadsOf(layout)[0].area.centre().y, style.lineHeight() / 2, 1.5);
    EXPECT_EQ(TextLayout("", style).size(), Vec2(0, 50));
}

TEST_F(Text, DrawsDropThenOutlineThenFill) {
    const TextStyle style{.size = 40, .bottomColor = kRed, .outline = 4, .outlineColor = kBlue, .drop = {0, 5}};
    const auto quads = quadsOf({"国 国", style});
    // Two glyphs in three passes; the space makes no quad. Quads 0 and 1 are the drop, 2 and 3 the
    // outline, 4 and 5 the fill.
    ASSERT_EQ(quads.size(), 6);
    EXPECT_EQ(quads[0].area.origin, quads[2].area.origin + style.drop);
    EXPECT_EQ(quads[3].top, kBlue);
    EXPECT_EQ(quads[2].area.size, quads[4].area.size + 2 * style.outline);
    EXPECT_GT(quads[4].top.g, 0.9);
    EXPECT_LT(quads[4].bottom.g, 0.1);
}

TEST_F(Text, ObeysColourTagsOnlyAsMarkup) {
    const std::string text = "a<color=#f00>b<color=#00f>c</color>d</color>e";
    std::vector<Color> colors;
    for (const auto& quad : quadsOf({text, {.markup = true}})) colors.push_back(quad.top);
    EXPECT_THAT(colors, testing::ElementsAre(kWhite, kRed, kBlue, kRed, kWhite));
    EXPECT_EQ(quadsOf({text, {}}).size(), text.size());
    for (const std::string broken : {"<color=#f00", "<color=oops>", "</color>"}) {
        // A tag that cannot be obeyed is drawn as text, one quad for each of its characters.
        EXPECT_EQ(quadsOf({broken, {.markup = true}}).size(), broken.size()) << broken;
    }
}

TEST_F(Text, ShowsOneMarkForWhatItCannotRead) {
    // A byte that starts nothing, a stray continuation, a character cut short, an overlong
    // newline, and a code point with no glyph. Being on both sides of the "a" also tests the end
    // of the string.
    for (const std::string odd : {"\xFF", "\x80", "\xE4\xB8", "\xC0\x8A", "\U0010FFFF"}) {
        std::string line = odd;
        line += 'a';
        line += odd;
        EXPECT_EQ(quadsOf({line, {}}).size(), 3);
    }
}

TEST_F(Text, RasterisesFewSizesWhileScalingAndIsPixelExactAtRest) {
    const TextLayout layout("国", {.size = 60});
    std::set<float> sizes;
    for (float scale = 0.8f; scale < 1.04f; scale += 0.01f) {
        sizes.insert(quadsOf(layout, Affine::of({0, 0}, 0, Vec2(scale)))[0].area.size.x);
    }
    EXPECT_LE(sizes.size(), 3);

    const Affine rest = Affine::of({10.3, 20.6}, 0, Vec2(2.0f / 3));
    // This drawing's result is dropped on purpose: the text counts as at rest when it is drawn
    // again at the same placement.
    quadsOf(layout, rest);
    const DrawList::Quad quad = quadsOf(layout, rest)[0];
    const Rect pixels = quad.transform.bounds(quad.area);
    EXPECT_EQ(pixels.origin, glm::round(pixels.origin));
    EXPECT_EQ(pixels.size, quad.source.size * float(GlyphAtlas::kPageSize));
}

TEST_F(Text, DropsOldPagesOnlyAfterTheFrameThatUsesThem) {
    const auto drawAt = [](float size) { return quadsOf({"国", {.size = size}})[0]; };
    const DrawList::Quad first = drawAt(150);
    for (float size = 151; size < 256; size += 0.25f) drawAt(size);
    // About 420 larger glyphs have been drawn but no frame has ended, so the first quad's page
    // must still hold its pixels.
    EXPECT_THAT(first.texture->bitmap().pixels, testing::Contains(255));
    EXPECT_NE(drawAt(150).texture, first.texture);
}

}  // namespace
}  // namespace engine

/*
 * Turns the text columns of a guide row into an action, a place on the screen and a ball number,
 * and finds the row that follows. Text that does not parse gives no place, kind 0 or ball 0 rather
 * than an error, so callers have to allow for those.
 */
#include "modes/tutorial/guide_step.h"

#include <vector>

#include "engine/core/strings.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// From a share of the screen, along these directions.
constexpr struct {
    float across, down, right, below;
} kAnchors[] = {{0, 0, 1, 1}, {1, 0, -1, 1}, {1, 1, -1, -1}, {0, 1, 1, -1}, {0.5f, 0, 1, 1}};

std::optional<GuidePlace> readPlace(const std::string& text, bool hasFlip) {
    std::vector<int> numbers;
    for (const std::string& field : split(text, '|')) {
        const auto number = parseInt(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    // The offset starts after the anchor, and after the flip field where there is one, so a text
    // place needs four numbers and a hand place three.
    const size_t x = hasFlip ? 2 : 1;
    if (numbers.size() != x + 2 || numbers[0] < 0 || numbers[0] >= std::ssize(kAnchors)) return std::nullopt;
    return GuidePlace{numbers[0], hasFlip && numbers[1] == 1, Vec2(numbers[x], numbers[x + 1])};
}

}  // namespace

GuideAction::GuideAction(const std::string& type) {
    const auto fields = split(type, '|');
    if (fields.size() != 2) return;
    kind = parseInt(fields[0]).value_or(0);
    value = fields[1];
}

bool GuideAction::needsDisplay() const {
    return kind == kStrike || kind == kTurnToAngle || kind == kClickButton || kind == kClickInPanel;
}

std::optional<GuidePlace> GuidePlace::ofText(const GuideCSV& row) { return readPlace(row.TxtPos, true); }
std::optional<GuidePlace> GuidePlace::ofHand(const GuideCSV& row) { return readPlace(row.HandsPos, false); }

// On a 1000 by 600 screen, anchor 2 with offset 50, 20 gives 1000 - 50, 600 - 20, which is 950,
// 580.
Vec2 GuidePlace::on(Vec2 screen) const {
    const auto& from = kAnchors[anchor];
    return screen * Vec2(from.across, from.down) + offset * Vec2(from.right, from.below);
}

int pointedBall(const GuideCSV& row) {
    const auto fields = split(row.HandsPos == GuidePlace::kNoHand ? row.TxtPos : row.HandsPos, '|');
    return fields.size() < 2 ? 0 : parseInt(fields[1]).value_or(0);
}

// IDs within a task line have to be consecutive, since a gap ends the line just as another
// TaskLine does.
const GuideCSV* nextInLine(const GuideCSV& row) {
    const GuideCSV* next = CSVLoader::GetCSV<GuideCSV>().find(row.ID + 1);
    return next && next->TaskLine == row.TaskLine ? next : nullptr;
}

}  // namespace KV::Scripts::module::Game

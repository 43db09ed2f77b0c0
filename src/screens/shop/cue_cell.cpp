/*
 * Fills a cue's cell from its table row. The four properties share one loop, driven by a table
 * that pairs the layout's names with a column, and each meter is scaled against that column's
 * range over all cues. Grade and durability stand apart, so that other views can use them alone.
 */
#include "screens/shop/cue_cell.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>

#include "engine/ui/image.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

// A row names two children of the cell, for the number and for the meter, and the column that
// feeds both.
struct Property {
    const char* text;
    const char* meter;
    int EquipmentCSV::*column;
    const char* unit;
};
constexpr Property kProperties[] = {{"prop1", "meter1", &EquipmentCSV::initialPower, ""},
                                    {"prop2", "meter2", &EquipmentCSV::initialRotate, ""},
                                    {"prop3", "meter3", &EquipmentCSV::initialLine, ""},
                                    {"prop4", "meter4", &EquipmentCSV::initialTime, "秒"}};

/// A meter compares a cue with all the others: the weakest lights one segment and the best every one.
float meterReading(const EquipmentCSV& cue, int EquipmentCSV::*column) {
    constexpr float kSegments = 10;
    const auto [weakest, best] = std::ranges::minmax_element(CSVLoader::GetCSV<EquipmentCSV>(), {}, column);
    // The differences in 64 bits, since a rating that is only shown may be any whole number.
    const std::int64_t least = (*weakest).*column;
    // Ratings from 20 to 80 give a cue with 50 a share of 0.5; 0.5 * 9 rounds to 5, and 1 + 5
    // segments of 10 make 0.6. If all cues are equal, the divisor of 1 prevents a division by zero
    // and each shows 0.1.
    const float share = float(cue.*column - least) / float(std::max<std::int64_t>((*best).*column - least, 1));
    return (1 + std::round(share * (kSegments - 1))) / kSegments;
}

}  // namespace

void showGrade(ui::Group& group, const EquipmentCSV& cue) {
    // Scores count from 1 and pages from 0.
    group.at<ui::Group>("scoreMc").controller("score").setPage(cue.score - 1);
}

void describeCue(ui::Group& cell, const EquipmentCSV& cue) {
    cell.at("name").setText(CSVLoader::GetCSV<ItemCSV>()[cue.ID].name);
    showGrade(cell, cue);
    cell.controller("grade").setPage(cue.score - 1);
    for (const Property& property : kProperties) {
        cell.at(property.text).setText(fmt::format("{}{}", cue.*property.column, property.unit));
        cell.at<ui::Image>(property.meter).amount = meterReading(cue, property.column);
    }
}

void showDurability(ui::Group& cell, const EquipmentCSV& cue, int matchesLeft) {
    ui::Widget& label = cell.at("prop0");
    label.visible = cue.energy != 0 && matchesLeft >= 0;
    label.setText(fmt::format("{}/{}", matchesLeft, cue.energy));
}

}  // namespace KV::Scripts::module::Game

// Pictures from SVG sheets.
//
// A sheet is an SVG file whose top-level <svg id="name" width="..." height="..."> children are each one picture,
// measured in UI units. A picture can use the sheet's <defs> and those of every file in art/defs/. It may carry
//     data-slice="left top right bottom"   the borders that do not stretch
//     data-density="0.5"                   pixels to a unit; 1 unless given
//     data-format="jpeg"                   kept as JPEG, which decodes faster: for large opaque pictures
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/element.h"

namespace pack {

struct Drawing {
    std::string name;
    /// What the game needs beside the pixels; its source is the picture's.
    engine::Element measures;
    /// A whole document, with just the definitions that the picture uses.
    std::string svg;
    bool jpeg = false;

    /// The name of its pixels in a bundle.
    std::string file() const { return name + (jpeg ? ".jpg" : ".png"); }
};

/// Every picture of every sheet in `folder`.
std::vector<Drawing> readSheets(const std::filesystem::path& folder, const std::filesystem::path& sharedDefinitions);

/// The picture file: PNG, or JPEG when the drawing asks for it and is opaque.
std::string render(const Drawing& drawing);

}  // namespace pack

/*
 * Turns SVG sheets into one standalone document per picture, and those into image files.
 * `readSheets` parses the shared definitions and each sheet, and `draw` builds a Drawing from a
 * picture, its measures and the definitions that Markup finds it to need. No pixels are made at
 * that point: `render` works from the Drawing alone, so it can run after the sheets are gone.
 * Definitions hold nodes, not copies, so the Sheet they come from must outlive them.
 */
#include "pack/pictures/sheets.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/render/image_file.h"
#include "pack/sources.h"

namespace pack {
using engine::Element;
using engine::Vec2;
namespace {

// Filled in by fmt, which is why the style's braces are doubled. Width and height are in pixels,
// the viewBox in units. The aspect ratio is not preserved because rounding up can change it
// slightly: 101 by 50 units at density 0.5 make 51 by 25 pixels.
constexpr const char* kDocument =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none" )"
    R"(font-family="Noto Sans CJK SC" font-weight="bold" text-anchor="middle" stroke-linejoin="round" )"
    R"(stroke-linecap="round"><style>text{{paint-order:stroke}}</style><defs>{}</defs>{}</svg>)";

using Definitions = std::map<std::string, pugi::xml_node>;

// Keeps the text beside the parsed document, because pugixml gives positions as offsets and
// `sourceAt` needs the text to turn them into lines.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file) : name_(sourceName(file)), text_(readSource(file)) {
        const auto result = document_.load_buffer(text_.data(), text_.size());
        if (!result) throw engine::ContentError(sourceAt(result.offset) + ": " + result.description());
    }

    auto pictures() const { return document_.document_element().children("svg"); }

    void addDefinitionsTo(Definitions& definitions) const {
        for (const pugi::xml_node& block : document_.document_element().children("defs")) {
            for (const pugi::xml_node& definition : block.children()) {
                const std::string id = definition.attribute("id").value();
                // emplace does not overwrite, so the second definition of an id is noticed here
                // and is the one blamed.
                if (!definitions.emplace(id, definition).second) describe(definition).fail("#" + id + " is taken");
            }
        }
    }

    /// The element without its children, for typed attributes and for complaints.
    Element describe(const pugi::xml_node& node) const {
        Element element{.tag = node.name(), .source = sourceAt(node.offset_debug())};
        for (const auto& attribute : node.attributes())
            element.attributes.push_back({attribute.name(), attribute.value()});
        return element;
    }

private:
    std::string sourceAt(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name_, 1 + std::count(text_.begin(), text_.begin() + offset, '\n'));
    }

    std::string name_;
    std::string text_;
    pugi::xml_document document_;
};

/// A picture's markup with the definitions that it reaches, so that editing one redraws only its users.
class Markup {
public:
    Markup(const pugi::xml_node& picture, const Definitions& definitions) : definitions_(definitions) {
        picture_ = take(picture);
    }

    const std::string& picture() const { return picture_; }
    const std::string& definitions() const { return used_; }
    /// An id that is used and never defined; librsvg would silently draw nothing for it.
    std::optional<std::string> dangling() const {
        for (const std::string& id : wanted_) {
            if (!defined_.contains(id)) return id;
        }
        return std::nullopt;
    }

private:
    std::string take(const pugi::xml_node& node) {
        // Scanning comes first and pulls in what the node refers to, so a definition normally
        // lands in `used_` behind those that it needs.
        scan(node);
        std::ostringstream text;
        node.print(text, "", pugi::format_raw);
        return text.str();
    }

    void scan(const pugi::xml_node& node) {
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string name = attribute.name(), value = attribute.value();
            if (name == "id") defined_.insert(value);
            if (name == "href" && value.starts_with('#')) want(value.substr(1));
            // In "url(#shade)" the id starts at 5 and the bracket is at 10, which leaves the 5
            // characters of "shade".
            if (value.starts_with("url(#")) want(value.substr(5, value.find(')') - 5));
        }
        for (const pugi::xml_node& child : node.children()) scan(child);
    }

    void want(const std::string& id) {
        // Noting the id before following it ends circular references and takes each definition
        // once. An id that is not in the map may still be defined inside the picture, so
        // `dangling` decides only after the whole scan.
        if (!wanted_.insert(id).second || !definitions_.contains(id)) return;
        const std::string definition = take(definitions_.at(id));
        used_ += definition;
    }

    const Definitions& definitions_;
    std::set<std::string> wanted_, defined_;
    std::string picture_, used_;
};

Drawing draw(const Sheet& sheet, pugi::xml_node picture, const Definitions& definitions) {
    // Copied before x, y and id are removed from the node below, because the drawing's name is
    // still read from here.
    const Element head = sheet.describe(picture);
    const Vec2 size{head.get<float>("width"), head.get<float>("height")};
    const Vec2 pixels = glm::ceil(size * head.get("data-density", 1.0f));
    const auto pair = [](Vec2 value) { return fmt::format("{} {}", value.x, value.y); };

    Element measures{"picture", {{"size", pair(size)}}, {}, head.source};
    if (const auto slice = head.find<std::vector<double>>("data-slice")) {
        if (slice->size() != 4) head.fail("data-slice takes left, top, right and bottom");
        // A 90 by 90 picture with "20 10 20 10" stretches from (20, 10) to (70, 80).
        const Vec2 from((*slice)[0], (*slice)[1]), to = size - Vec2((*slice)[2], (*slice)[3]);
        if (to.x <= from.x || to.y <= from.y) head.fail("data-slice leaves nothing to stretch");
        measures.attributes.push_back({"stretchFrom", pair(from)});
        measures.attributes.push_back({"stretchTo", pair(to)});
    }

    // A place on the sheet is only for looking at the sheet, and the picture's name must not hide a definition.
    for (const char* attribute : {"x", "y", "id"}) picture.remove_attribute(attribute);
    const Markup markup(picture, definitions);
    if (const auto id = markup.dangling()) head.fail("nothing defines #" + *id);
    const std::string format = head.text("data-format", "png");
    if (format != "png" && format != "jpeg") head.fail("data-format is png or jpeg");
    return {head.text("id"), measures,
            fmt::format(kDocument, pixels.x, pixels.y, size.x, size.y, markup.definitions(), markup.picture()),
            format == "jpeg"};
}

}  // namespace

std::vector<Drawing> readSheets(const std::filesystem::path& folder, const std::filesystem::path& sharedDefinitions) {
    // A list, because its elements stay in place as it grows, while `shared` holds nodes of their
    // documents.
    std::list<Sheet> sharedSheets;
    Definitions shared;
    for (const auto& file : filesIn(sharedDefinitions, ".svg"))
        sharedSheets.emplace_back(file).addDefinitionsTo(shared);

    std::vector<Drawing> drawings;
    for (const auto& file : filesIn(folder, ".svg")) {
        const Sheet sheet(file);
        Definitions definitions;
        sheet.addDefinitionsTo(definitions);
        // insert keeps the entries that exist, so a sheet's own definition wins over a shared one
        // with the same id.
        definitions.insert(shared.begin(), shared.end());
        for (const pugi::xml_node& picture : sheet.pictures()) {
            const Drawing& added = drawings.emplace_back(draw(sheet, picture, definitions));
            // The new drawing is in the list already, so a count of 1 is the drawing itself. Names
            // must be unique over all the sheets of the folder.
            if (std::ranges::count(drawings, added.name, &Drawing::name) > 1) {
                added.measures.fail("there is already a picture \"" + added.name + "\"");
            }
        }
    }
    return drawings;
}

std::string render(const Drawing& drawing) {
    GError* error = nullptr;
    const auto* data = reinterpret_cast<const guint8*>(drawing.svg.data());
    std::string png;
    if (RsvgHandle* svg = rsvg_handle_new_from_data(data, drawing.svg.size(), &error)) {
        RsvgRectangle whole{};
        rsvg_handle_get_intrinsic_size_in_pixels(svg, &whole.width, &whole.height);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.width, whole.height);
        cairo_t* canvas = cairo_create(surface);
        rsvg_handle_render_document(svg, canvas, &whole, &error);
        const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
            static_cast<std::string*>(to)->append(bytes, bytes + count);
            return CAIRO_STATUS_SUCCESS;
        };
        cairo_surface_write_to_png_stream(surface, append, &png);
        cairo_destroy(canvas);
        cairo_surface_destroy(surface);
        g_object_unref(svg);
    }
    // Copied out of the GError so that it can be freed before `fail` leaves the function.
    const std::string complaint = error ? error->message : png.empty() ? "the picture has no pixels" : "";
    g_clear_error(&error);
    if (!complaint.empty()) drawing.measures.fail(complaint);
    if (!drawing.jpeg) return png;

    constexpr int kQuality = 90;
    const engine::Bitmap pixels = engine::decodeImage(png).value();
    // Four bytes to a pixel with alpha last, so the walk starts at 3. JPEG has no alpha channel,
    // so a picture that is see-through anywhere is refused rather than flattened.
    for (size_t alpha = 3; alpha < pixels.pixels.size(); alpha += 4) {
        if (pixels.pixels[alpha] != UINT8_MAX) drawing.measures.fail("a JPEG picture must be opaque");
    }
    return engine::encodeJpeg(pixels, kQuality);
}

}  // namespace pack

/*
 * Turns markup text into a tree of Elements and back, and attribute text into typed values.
 * Parsing measures the raw text, hands it to pugixml, then copies the nodes into Elements that own
 * their strings. A reserved attribute carries each element's source through writing and reading
 * again. Lookups mark attributes as read, and the check for unread ones relies on those marks, so
 * it has to run after them.
 */
#include "engine/io/element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// Where the next element opens at or after `from`: an end, a comment or a declaration opens none.
size_t nextElement(std::string_view xml, size_t from) {
    for (size_t at = xml.find('<', from); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        if (at + 1 >= xml.size() || std::string_view("/!?").find(xml[at + 1]) == std::string_view::npos) return at;
    }
    return std::string_view::npos;
}

/// Where a packed element was written.
constexpr std::string_view kSourceAttribute = "_source";

class Reader {
public:
    Reader(std::string_view xml, const std::string& fileName) : xml_(xml), fileName_(fileName) {}

    /// Offsets must come in rising order.
    std::string sourceAt(std::ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(offset, counted_, xml_.size());
        line_ += std::count(xml_.begin() + counted_, xml_.begin() + end, '\n');
        counted_ = end;
        return fmt::format("{}:{}", fileName_, line_);
    }

    /// Before the parser, which holds a node for each element that it reads.
    void checkExtent() {
        if (xml_.size() > kLargestMarkup) {
            throw ContentError(fmt::format("{}: the text is {} bytes, more than the {} that markup may be",
                                           sourceAt(std::ptrdiff_t(kLargestMarkup)), xml_.size(), kLargestMarkup));
        }
        int elements = 0;
        for (size_t at = nextElement(xml_, 0); at != std::string_view::npos; at = nextElement(xml_, at + 1)) {
            if (++elements > kMostMarkupElements) {
                throw ContentError(fmt::format("{}: more than the {} elements that one markup text may hold",
                                               sourceOfTagAt(at), kMostMarkupElements));
            }
        }
    }

    // Visits a node before its children, in document order, which gives sourceAt its rising
    // offsets. The source is settled before the checks because fail puts it in the message, and
    // the depth check precedes the recursion, which therefore stops at level 65.
    Element read(const pugi::xml_node& node, int depth = 1) {
        Element element{.tag = node.name()};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // Kept out of attributes, so that refuseUnread does not complain of it and write does
            // not add it twice.
            if (attribute.name() == kSourceAttribute) {
                element.source = attribute.value();
            } else {
                element.attributes.push_back({attribute.name(), attribute.value()});
            }
        }
        if (element.source.empty()) element.source = sourceAt(node.offset_debug());
        // By default pugixml drops comments and text that is only blanks, so a child of another
        // type is real text or CDATA.
        if (node.type() != pugi::node_element) element.fail("text belongs in an attribute");
        if (depth > kDeepestMarkup) element.fail(fmt::format("this is more than {} elements deep", kDeepestMarkup));
        for (const pugi::xml_node& child : node.children()) element.children.push_back(read(child, depth + 1));
        return element;
    }

private:
    /// Where the tag that begins at `offset` was written: the source that packing gave it, or its line here.
    std::string sourceOfTagAt(size_t offset) {
        const std::string_view tag = xml_.substr(offset, xml_.find('>', offset) - offset);
        // The leading blank keeps a longer name with the same ending, such as my_source, from
        // matching.
        const std::string marker = fmt::format(" {}=\"", kSourceAttribute);
        if (const size_t at = tag.find(marker); at != std::string_view::npos) {
            const size_t from = at + marker.size();
            if (const size_t end = tag.find('"', from); end != std::string_view::npos)
                return std::string(tag.substr(from, end - from));
        }
        return sourceAt(std::ptrdiff_t(offset));
    }

    std::string_view xml_;
    const std::string& fileName_;
    size_t counted_ = 0;
    std::ptrdiff_t line_ = 1;
};

void write(const Element& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    node.append_attribute(std::string(kSourceAttribute).c_str()) = element.source.c_str();
    for (const auto& attribute : element.attributes) {
        node.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
    }
    for (const Element& child : element.children) write(child, node);
}

template <class T, class Parsed>
bool assign(T& value, const std::optional<Parsed>& parsed) {
    if (parsed) value = T(*parsed);
    return parsed.has_value();
}

template <class T, class Parse>
bool parseEach(const std::string& text, std::vector<T>& values, Parse parse) {
    // Stops at the first word that does not parse, with a default value already appended for it,
    // so the values are of use only after true.
    return std::ranges::all_of(words(text),
                               [&](const auto& word) { return assign(values.emplace_back(), parse(word)); });
}

template <class Vector>
bool parseVector(const std::string& text, Vector& value) {
    std::vector<double> numbers;
    if (!parseEach(text, numbers, parseNumber)) return false;
    // One number fills the vector: "2" becomes 2 2 2 in a Vec3. The double(...) makes a copy,
    // since assign may not be given a reference into the vector that it overwrites.
    if (numbers.size() == 1) numbers.assign(Vector::length(), double(numbers[0]));
    if (numbers.size() != size_t(Vector::length())) return false;
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
    return true;
}

}  // namespace

int countMarkupElements(std::string_view xml) {
    int elements = 0;
    for (size_t at = nextElement(xml, 0); at != std::string_view::npos; at = nextElement(xml, at + 1)) ++elements;
    return elements;
}

Element Element::parse(std::string_view xml, const std::string& fileName) {
    Reader reader(xml, fileName);
    reader.checkExtent();
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw ContentError(reader.sourceAt(result.offset) + ": " + result.description());
    return reader.read(document.document_element());
}

std::string Element::serialise() const {
    pugi::xml_document document;
    write(*this, document);
    std::ostringstream text;
    // Raw format adds no line breaks or indents, so only the source attribute still tells where an
    // element was written.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// Does not mark the attribute as read: one that is only tested here still fails refuseUnread.
bool Element::has(std::string_view name) const { return std::ranges::count(attributes, name, &Attribute::name) > 0; }

void Element::refuseUnread() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.read) fail(fmt::format("<{}> takes no \"{}\"", tag, attribute.name));
    }
    // Own attributes come before children, so the complaint is about the first unread attribute in
    // document order.
    for (const Element& child : children) child.refuseUnread();
}

void Element::fail(const std::string& complaint) const { throw ContentError(source + ": " + complaint); }

const std::string* Element::lookUp(std::string_view name) const {
    // Takes the first of several attributes with one name; a second stays unread, and refuseUnread
    // then fails on it.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return nullptr;
    // Marked even if the value then fails to convert. The pointer returned leads into attributes
    // and lasts only until that vector changes.
    found->read = true;
    return &found->value;
}

// The attribute must be present, since the result of lookUp is dereferenced; find calls this only
// after its own lookup succeeded.
void Element::refuse(std::string_view name) const {
    fail(fmt::format("<{}> cannot take {}=\"{}\"", tag, name, *lookUp(name)));
}

bool Element::convert(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool Element::convert(const std::string& text, bool& value) {
    // Only the exact words pass: "True" or "1" returns false, which find turns into a refusal.
    value = text == "true";
    return value || text == "false";
}

bool Element::convert(const std::string& text, std::vector<std::string>& value) {
    value = words(text);
    return true;
}

bool Element::convert(const std::string& text, int& value) { return assign(value, parseInt(text)); }
bool Element::convert(const std::string& text, float& value) { return assign(value, parseNumber(text)); }
bool Element::convert(const std::string& text, double& value) { return assign(value, parseNumber(text)); }
bool Element::convert(const std::string& text, Vec2& value) { return parseVector(text, value); }
bool Element::convert(const std::string& text, Vec3& value) { return parseVector(text, value); }
bool Element::convert(const std::string& text, Color& value) { return assign(value, parseColor(text)); }
bool Element::convert(const std::string& text, Ease& value) { return assign(value, easeNamed(text)); }
bool Element::convert(const std::string& text, std::vector<int>& value) { return parseEach(text, value, parseInt); }
bool Element::convert(const std::string& text, std::vector<double>& value) {
    return parseEach(text, value, parseNumber);
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Lengths 3 and 4 take one digit a channel, 6 and 8 take two; 5 and 7 also choose two, and
    // then fail the length test.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // With three channels in the text, the fourth keeps its value from kWhite.
    Color color = kWhite;
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        // Unsigned, so that from_chars takes no minus sign. It must also use up the whole channel:
        // in "1g" it stops at the g, and the text is refused.
        unsigned value = 0;
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads a range, not up to a null.
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) return {};
        // Dividing by the largest value that the digits can hold makes "f" and "ff" both 1; "80"
        // is 128 / 255, about 0.50.
        color[channel] = float(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return color;
}

}  // namespace engine

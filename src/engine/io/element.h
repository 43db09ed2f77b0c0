// The XML that layouts, scenes, levels and recipes are written in.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/tween.h"

namespace engine {

/// What one markup text may hold, many times what the release's largest holds (110 kB, 961 elements, 8 deep), so that
/// reading one, from anywhere, costs little memory and recurses no deeper than this.
inline constexpr std::size_t kLargestMarkup = std::size_t{1} << 20;
inline constexpr int kMostMarkupElements = 20'000;
inline constexpr int kDeepestMarkup = 64;

/// How many elements a markup text opens, counted before anything is parsed. A "<" inside a comment counts, which errs
/// on the safe side.
int countMarkupElements(std::string_view xml);

/// One element with its attributes and children. Every complaint is a ContentError that names the source file and
/// line, also after packing.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool read = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// "file:line".
    std::string source;

    /// Refuses a text over any of the caps, and counts its elements before the parser builds a tree of them.
    static Element parse(std::string_view xml, const std::string& fileName);
    /// Text that `parse` reads back, sources included.
    std::string serialise() const;

    bool has(std::string_view name) const;

    /// T is std::string, bool, int, float, double, Vec2 or Vec3 ("1 2 3", or one number for all), Color ("#RRGGBB",
    /// "#RRGGBBAA"), Ease, or a std::vector of std::string, int or double (separated by blanks).
    template <class T>
    std::optional<T> find(std::string_view name) const {
        const std::string* text = lookUp(name);
        if (!text) return std::nullopt;
        T value{};
        if (!convert(*text, value)) refuse(name);
        return value;
    }
    template <class T>
    T get(std::string_view name) const {
        if (auto value = find<T>(name)) return *std::move(value);
        fail("<" + tag + "> needs \"" + std::string(name) + "\"");
    }
    template <class T>
    T get(std::string_view name, T fallback) const {
        return find<T>(name).value_or(std::move(fallback));
    }
    std::string text(std::string_view name) const { return get<std::string>(name); }
    std::string text(std::string_view name, std::string fallback) const { return get(name, std::move(fallback)); }

    /// The value that the attribute names; the first of `choices` when it is absent.
    template <class T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string* text = lookUp(name);
        for (const auto& [word, value] : choices) {
            if (!text || *text == word) return value;
        }
        refuse(name);
    }

    /// Catches misspellings: fails on an attribute, here or below, that nobody has asked for.
    void refuseUnread() const;
    [[noreturn]] void fail(const std::string& complaint) const;

private:
    const std::string* lookUp(std::string_view name) const;
    [[noreturn]] void refuse(std::string_view name) const;

    static bool convert(const std::string& text, std::string& value);
    static bool convert(const std::string& text, bool& value);
    static bool convert(const std::string& text, int& value);
    static bool convert(const std::string& text, float& value);
    static bool convert(const std::string& text, double& value);
    static bool convert(const std::string& text, Vec2& value);
    static bool convert(const std::string& text, Vec3& value);
    static bool convert(const std::string& text, Color& value);
    static bool convert(const std::string& text, Ease& value);
    static bool convert(const std::string& text, std::vector<std::string>& value);
    static bool convert(const std::string& text, std::vector<int>& value);
    static bool convert(const std::string& text, std::vector<double>& value);
};

/// "#RRGGBB" or "#RRGGBBAA", or the short forms "#RGB" and "#RGBA".
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine

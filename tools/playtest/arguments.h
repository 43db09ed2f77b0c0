// The words of a command line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/strings.h"

namespace playtest {

/// Each reader takes the next word, and throws a Refusal when it is missing or of another kind.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    bool empty() const { return engine::trim(rest_).empty(); }
    std::string word();
    int integer();
    double number();
    /// All that follows the one blank after the last word, as it stands.
    std::string rest();

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string given = word();
        for (const auto& [name, value] : choices) {
            if (name == given) return value;
        }
        refuse(given, "one of the choices");
    }

private:
    [[noreturn]] static void refuse(const std::string& given, std::string_view expected);

    std::string_view rest_;
};

}  // namespace playtest

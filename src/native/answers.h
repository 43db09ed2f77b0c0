// What the managers share for reading the SDK's one-string answers.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/java_bridge.h"

namespace Zr {

/// The named parts of an answer, in the order in which they came.
class AnswerFields {
public:
    AnswerFields() = default;
    explicit AnswerFields(engine::JavaMap fields) : mDict(std::move(fields)) {}

    /// Empty when the key is absent.
    std::string GetValue(std::string_view key) const;
    /// "{key: value, key: value}".
    std::string ToString() const;

private:
    engine::JavaMap mDict;
};

/// Names only the method, because an answer can hold an access token.
void logMalformedAnswer(std::string_view method);

}  // namespace Zr

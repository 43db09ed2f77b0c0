// Texts of many copies of a piece: small as a download, and yet costly once read.
#pragma once

#include <string>
#include <string_view>

inline std::string repeated(std::string_view piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

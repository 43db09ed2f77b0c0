// For checking what a failure says.
#pragma once

#include <string>

#include "engine/core/errors.h"

/// The message of the FatalError that `code` throws; empty when it throws none.
template <class F>
std::string fatalMessageOf(F&& code) {
    try {
        code();
    } catch (const engine::FatalError& failure) {
        return failure.what();
    }
    return "";
}

// What can go wrong, and how far it gets.
#pragma once

#include <stdexcept>

namespace engine {

/// Input that the game cannot run on. It stops the game: the message is shown and the frame's writes are dropped.
/// The message names the file, line or key at fault.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Content that is missing or malformed.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};

/// Logs an exception that the game carries on after.
void reportException(const std::exception& exception);

/// Runs game code on the engine's behalf. A failure is logged and ends only that piece of code, unless it is fatal.
template <class F>
void guarded(F&& code) {
    try {
        code();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& exception) {
        reportException(exception);
    }
}

}  // namespace engine

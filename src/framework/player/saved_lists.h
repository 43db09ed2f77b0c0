// Lists of numbers in the preference store, for the files that make up UserData.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {

/// Exactly `size` numbers, one for each row of a table, since an update can change how many rows there are: those not
/// saved yet are 0, and those past the rows go to `kept`, for saveList to write back after the others.
inline std::vector<int> loadList(const std::string& key, int size, std::vector<int>& kept) {
    auto numbers = parseNumbers(engine::Prefs::get().getString(key, "0"));
    if (!numbers) engine::Prefs::get().refuse(key, "a list of numbers");
    kept.assign(numbers->begin() + std::min<std::ptrdiff_t>(size, std::ssize(*numbers)), numbers->end());
    numbers->resize(size);
    return *numbers;
}

/// A stored number that picks a row of a table, from `first` to `last`. One out of that range, as a newer release or
/// another version of the tables may leave, reads as `absent`, with a warning that names the key. The store keeps it
/// until the game writes the key.
inline int loadRowNumber(const std::string& key, int absent, int first, int last) {
    const engine::Prefs& prefs = engine::Prefs::get();
    if (!prefs.has(key)) return absent;
    const int stored = prefs.getInt(key);
    if (stored >= first && stored <= last) return stored;
    engine::logWarning("The saved \"{}\" is {}, not a number from {} to {}: {} is used", key, stored, first, last,
                       absent);
    return absent;
}

inline void saveList(const std::string& key, const std::vector<int>& numbers, const std::vector<int>& kept = {}) {
    std::vector<int> all = numbers;
    all.insert(all.end(), kept.begin(), kept.end());
    engine::Prefs::get().setString(key, formatNumbers(all));
}

}  // namespace KV::Scripts::module::Game

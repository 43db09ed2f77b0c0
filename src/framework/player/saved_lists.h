// Lists of numbers in the preference store, for the files that make up UserData.
#pragma once

#include <string>
#include <vector>

#include "engine/io/prefs.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {

/// Exactly `size` numbers, since an update can change how many there are; those not saved yet are 0.
inline std::vector<int> loadList(const std::string& key, int size) {
    auto numbers = parseNumbers(engine::Prefs::get().getString(key, "0"));
    if (!numbers) engine::Prefs::get().refuse(key, "a list of numbers");
    numbers->resize(size);
    return *numbers;
}

inline void saveList(const std::string& key, const std::vector<int>& numbers) {
    engine::Prefs::get().setString(key, formatNumbers(numbers));
}

}  // namespace KV::Scripts::module::Game

// The currency text of every screen, and random picks from lists.
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

namespace KV {

struct MathUtil {
    /// From 100000 on in ten thousands, never rounded up: "99999", "12.34万", "1234万".
    static std::string GetFormatNum(int num);

    /// Both ends included.
    static int GetRandomInt(int Min, int Max) { return engine::Random::get().between(Min, Max); }

    /// One of `values`, each as likely as its weight says; 0 when nothing has any weight.
    static int randomArrayByValue(const std::vector<int>& values, const std::vector<int>& weights);

    template <class T>
    static T randomList(const std::vector<T>& list) {
        return engine::Random::get().pick(list);
    }

    /// Takes the drawn element out of the list.
    template <class T>
    static T randomRemove(std::vector<T>& list) {
        T drawn = randomList(list);
        list.erase(std::ranges::find(list, drawn));
        return drawn;
    }

    /// The same, and `item` then joins the end.
    template <class T>
    static T randomExchange(std::vector<T>& list, std::type_identity_t<T> item) {
        T drawn = randomRemove(list);
        list.push_back(std::move(item));
        return drawn;
    }
};

}  // namespace KV

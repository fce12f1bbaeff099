#pragma once
// Walking a sequence and picking a random element of it.
// ForEach over an indexable list re-reads its size before every element, so an action that appends
// is walked into; each element is handed over as a copy, so an action that grows the list never
// holds a reference into storage that just moved; an action that removes the current element makes
// the walk skip the element that moves into its place. Other sequences (sets, maps) are walked with
// their iterators, stepping past each element before the action gets it, so an action may erase the
// current element; it must not add elements or erase others while they are walked.
// GetRandomElement of an empty sequence logs an error and answers a default value; -1 as index.
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

namespace tessmark {

class IEnumerableExtension {
public:
    template <class Sequence, class Action>
    static void ForEach(Sequence& source, Action&& action) {
        if constexpr (IsIndexable<Sequence>) {
            for (size_t i = 0; i < std::size(source); ++i) {
                auto item = source[i];
                action(item);
            }
        } else {
            for (auto it = std::begin(source); it != std::end(source);) {
                auto current = it++;
                action(*current);
            }
        }
    }

    template <class Sequence>
    static auto GetRandomElement(const Sequence& source) {
        int ignored = -1;
        return GetRandomElement(source, ignored);
    }

    template <class Sequence>
    static auto GetRandomElement(const Sequence& source, int& randomIndex) {
        using Element = std::remove_cvref_t<decltype(*std::begin(source))>;
        randomIndex = -1;
        const auto count = static_cast<int>(std::distance(std::begin(source), std::end(source)));
        if (count <= 0) {
            engine::Log::Error("Couldn't get random element. Source IEnumerable is empty.");
            return Element{};
        }
        const int index = engine::Random::Range(0, count);
        int position = 0;
        for (const auto& item : source) {
            if (position == index) {
                randomIndex = index;
                return Element(item);
            }
            ++position;
        }
        engine::Log::Error("Couldn't get random element. Reason = unknown.");
        return Element{};
    }

private:
    template <class Sequence>
    static constexpr bool IsIndexable = requires(Sequence& s) {
        std::size(s);
        s[size_t{0}];
    } && std::ranges::random_access_range<Sequence>;
};

} // namespace tessmark

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace varnoli::json::detail {

// Where a key stands in a list of keys fixed at compile time, found with one
// hash and at most one comparison. The hash's seed is searched at compile
// time until no two keys of the list share a slot.
template <std::size_t N>
class KeyIndex {
public:
    static constexpr std::size_t notFound = N;

    consteval explicit KeyIndex(const std::array<std::string_view, N>& keys) : keys_(keys) {
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t j = i + 1; j < N; ++j) {
                if (keys[i] == keys[j]) {
                    throw std::logic_error("a key appears twice in one table");
                }
            }
        }
        while (!fillSlots()) {
            ++seed_;
        }
    }

    // The key's position in the list, or notFound.
    constexpr std::size_t find(std::string_view key) const {
        const std::size_t entry = slots_[slotOf(key, seed_)];
        return entry != 0 && keys_[entry - 1] == key ? entry - 1 : notFound;
    }

private:
    // Four slots per key keep the search for a seed short.
    static constexpr std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(4 * N, 1));
    static_assert(N < 255, "slots hold a key's position plus one in a byte");

    // FNV-1a, seeded.
    static constexpr std::size_t slotOf(std::string_view key, std::uint32_t seed) {
        std::uint32_t hash = 2166136261u ^ seed;
        for (const char c : key) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return (hash ^ (hash >> 16)) & (slotCount - 1);
    }

    constexpr bool fillSlots() {
        slots_ = {};
        for (std::size_t i = 0; i < N; ++i) {
            std::uint8_t& entry = slots_[slotOf(keys_[i], seed_)];
            if (entry != 0) {
                return false;
            }
            entry = static_cast<std::uint8_t>(i + 1);
        }
        return true;
    }

    std::array<std::string_view, N> keys_;
    std::array<std::uint8_t, slotCount> slots_{};  // a key's position plus one; 0 for none
    std::uint32_t seed_ = 0;
};

}  // namespace varnoli::json::detail

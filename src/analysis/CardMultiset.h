#pragma once
#include <array>
#include <cstdint>

namespace fw {

// A multiset of card values packed in one word, five bits per value (index 0 the ace,
// index 9 the ten-valued cards), so that hands and removed cards can key hash tables.
class CardMultiset {
public:
    static constexpr int kValues = 10;

    static constexpr std::uint64_t One(int index) { return std::uint64_t{1} << (5 * index); }
    static constexpr int Count(std::uint64_t set, int index) { return static_cast<int>((set >> (5 * index)) & 31u); }

    static int Size(std::uint64_t set) {
        int size = 0;
        for (int i = 0; i < kValues; ++i) size += Count(set, i);
        return size;
    }

    // The shoe left after the cards of `set` are dealt from `shoe`.
    static std::array<int, kValues> Without(const std::array<int, kValues>& shoe, std::uint64_t set) {
        std::array<int, kValues> left = shoe;
        for (int i = 0; i < kValues; ++i) left[i] -= Count(set, i);
        return left;
    }
};

}  // namespace fw

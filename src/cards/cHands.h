#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/cHand.h"

namespace fw {

class HandEvents;

// The player's hands of one round: index 1 the opening hand, later ones made by splits.
// Hands keep their address for the life of the list, so the engine may hold pointers.
class cHands {
public:
    explicit cHands(HandEvents* events = nullptr);

    void SetEvents(HandEvents* events) { events_ = events; }
    HandEvents* Events() const { return events_; }

    // Creates an empty hand (sharing this list's observer), appends it, tells the
    // observer (one more hand played) and returns it; none after a reported failure
    // ("cHands.Add").
    cHand* Add();
    // Removes the hand at that position; throws AppError subscript out of range outside 1..Count.
    void Remove(std::int32_t vntIndexKey);
    // The hand at that position, or none (nothing reported) outside 1..Count.
    cHand* Item(std::int32_t vntIndexKey);
    const cHand* Item(std::int32_t vntIndexKey) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(hands_.size()); }

    // A snapshot of the hands in order for a for-each that may change the list;
    // failures are reported as "cHands.newEnum" and give an empty list.
    std::vector<cHand*> NewEnum();

    // For-each over the hands in order (yields cHand&).
    template <class Base, class Hand>
    class Iterator {
    public:
        using value_type = cHand;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(Base it) : it_(it) {}
        Hand& operator*() const { return **it_; }
        Hand* operator->() const { return it_->get(); }
        Iterator& operator++() { ++it_; return *this; }
        Iterator operator++(int) { Iterator old = *this; ++it_; return old; }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }
        bool operator!=(const Iterator& other) const { return it_ != other.it_; }

    private:
        Base it_{};
    };
    using iterator = Iterator<std::vector<std::unique_ptr<cHand>>::iterator, cHand>;
    using const_iterator = Iterator<std::vector<std::unique_ptr<cHand>>::const_iterator, const cHand>;
    iterator begin() { return iterator(hands_.begin()); }
    iterator end() { return iterator(hands_.end()); }
    const_iterator begin() const { return const_iterator(hands_.begin()); }
    const_iterator end() const { return const_iterator(hands_.end()); }

private:
    std::vector<std::unique_ptr<cHand>> hands_;
    HandEvents* events_ = nullptr;
};

}  // namespace fw

/*
 * Owns the round's hands through unique_ptr, so each cHand keeps its address while the vector
 * grows or shrinks. New hands share the list's observer, and Add reports each one. Item returns
 * null quietly for a bad position, while Remove throws.
 */
#include "cards/cHands.h"

#include "cards/HandEvents.h"
#include "core/AppError.h"
#include "core/Guarded.h"

namespace fw {

cHands::cHands(HandEvents* events) : events_(events) {}

cHand* cHands::Add() {
    return Guarded("cHands.Add", [&]() -> cHand* {
        hands_.push_back(std::make_unique<cHand>(events_));
        cHand* hand = hands_.back().get();
        if (events_) events_->OnHandAdded(*this, *hand);
        return hand;
    });
}

void cHands::Remove(std::int32_t vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > Count()) throw AppError(kSubscriptOutOfRange);
    hands_.erase(hands_.begin() + (vntIndexKey - 1));
}

cHand* cHands::Item(std::int32_t vntIndexKey) {
    return const_cast<cHand*>(static_cast<const cHands&>(*this).Item(vntIndexKey));
}

const cHand* cHands::Item(std::int32_t vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > Count()) return nullptr;
    return hands_[static_cast<std::size_t>(vntIndexKey - 1)].get();
}

// The loop walks this copy rather than hands_, so it may add or remove hands without upsetting the
// iteration.
std::vector<cHand*> cHands::NewEnum() {
    return Guarded("cHands.newEnum", [&] {
        std::vector<cHand*> snapshot;
        snapshot.reserve(hands_.size());
        for (auto& hand : hands_) snapshot.push_back(hand.get());
        return snapshot;
    });
}

}  // namespace fw

/*
 * Fills the fixed inline buffer from a view; exactly kCapacity characters still fit, because one
 * more byte holds the terminating zero.
 */
#include "cards/CardText.h"

#include <cstring>

#include "core/AppError.h"

namespace fw {

CardText::CardText(std::string_view text) {
    if (text.size() > kCapacity) throw AppError(kOverflow);
    std::memcpy(chars_, text.data(), text.size());
    chars_[text.size()] = '\0';
    size_ = static_cast<std::uint8_t>(text.size());
}

}  // namespace fw

#pragma once
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace fw {

// A short text held inside the card itself (a card name or shoe key), so a card copies
// as plain bytes: the shoe moves and copies hundreds of cards per shuffle. Reads and
// writes like a std::string for everything a card's texts are used for.
class CardText {
public:
    static constexpr std::size_t kCapacity = 15;

    CardText() = default;
    // Throws AppError overflow for a text longer than kCapacity.
    CardText(std::string_view text);
    CardText(const char* text) : CardText(std::string_view(text)) {}
    CardText(const std::string& text) : CardText(std::string_view(text)) {}

    std::string_view view() const noexcept { return {chars_, size_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    const char* c_str() const noexcept { return chars_; }
    const char* data() const noexcept { return chars_; }
    std::size_t size() const noexcept { return size_; }
    std::size_t length() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    char operator[](std::size_t i) const noexcept { return chars_[i]; }
    const char* begin() const noexcept { return chars_; }
    const char* end() const noexcept { return chars_ + size_; }

    friend bool operator==(const CardText& a, const CardText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const CardText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const CardText& a, const char* b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const CardText& a, const std::string& b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const CardText& a, const CardText& b) noexcept {
        return a.view().compare(b.view()) <=> 0;
    }

    friend std::string operator+(const CardText& a, const CardText& b) { return a.str() + b.str(); }
    friend std::string operator+(const CardText& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const CardText& b) { return a + b.str(); }
    friend std::string operator+(const CardText& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const CardText& b) { return a + b.str(); }
    friend std::string operator+(const CardText& a, char b) { return a.str() + b; }
    friend std::string operator+(char a, const CardText& b) { return a + b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const CardText& text) { return out << text.view(); }

private:
    char chars_[kCapacity + 1] = {};
    std::uint8_t size_ = 0;
};

}  // namespace fw

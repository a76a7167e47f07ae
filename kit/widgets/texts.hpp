// Texts numbered from 1: a pick list's items, a dialog's lines.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbitry::kit {

// Text k (1 to count) is element k - 1 of the caller's array; a number the
// array does not hold is an empty text, so a count larger than the array
// shows empty rows rather than reading past it.
class TextList {
public:
    // Every element of texts, or the first count numbers.
    TextList(const std::vector<std::string>& texts)
        : texts_(texts), count_(static_cast<int>(texts.size())) {}
    TextList(const std::vector<std::string>& texts, int count) : texts_(texts), count_(count) {}

    int count() const { return count_; }
    std::string_view text(int k) const {
        const auto index = static_cast<std::size_t>(k - 1);
        return (k >= 1 && index < texts_.size()) ? std::string_view(texts_[index]) : std::string_view{};
    }

private:
    std::span<const std::string> texts_;
    int count_;
};

}  // namespace orbitry::kit

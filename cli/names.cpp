// Folding names and measuring how far apart two are.
#include "names.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orbitry::cli {

std::string folded(std::string_view name) {
    std::string f;
    f.reserve(name.size());
    for (char ch : name) {
        if (ch == '-' || ch == '_' || ch == ' ') continue;
        f.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    return f;
}

// Keeps one row of the usual table: after pass i, row[j] is the distance from a's first i letters
// to b's first j. An empty a gives b.size().
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, as it is the next column's
            // diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::optional<std::string_view> nearest(std::string_view word, std::span<const std::string_view> names) {
    const std::string w = folded(word);
    std::optional<std::string_view> best;
    std::size_t best_distance = 0;
    for (std::string_view name : names) {
        const std::string n = folded(name);
        const std::size_t d = edit_distance(w, n);
        // Lengths are the folded ones and the longer decides: at 7 letters one slip is allowed, at
        // 8 two.
        const std::size_t near_enough = std::max<std::size_t>(w.size(), n.size()) >= 8 ? 2 : 1;
        // The strict < keeps the earlier name when two are equally near.
        if (d <= near_enough && (!best || d < best_distance)) {
            best = name;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace orbitry::cli

// Finding a compiled terminfo entry and reading its extended capabilities
// (the layout of term(5): a header of six numbers, the names, the flags,
// the numbers, the string offsets and table; then the extended part, laid
// out the same way with the capabilities' names at the end of its table).
#include "terminfo.hpp"

#include <cstdint>

namespace orbitry::devices::terminal {

namespace {

// The folders curses is built to search on Debian and most systems.
constexpr const char* kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

constexpr int kMagicShort = 0432;    // numbers in 16 bits
constexpr int kMagicLong = 01036;    // numbers in 32 bits (ncurses 6.1 on)

// A cursor over the entry's bytes, little-endian; reading past the end
// leaves it failed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t at() const { return at_; }

    int number16() {
        if (!take(2)) return 0;
        const auto lo = static_cast<std::uint8_t>(bytes_[at_ - 2]);
        const auto hi = static_cast<std::uint8_t>(bytes_[at_ - 1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8));
    }
    std::int32_t number32() {
        if (!take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes_[at_ - 4 + static_cast<std::size_t>(i)]);
        return static_cast<std::int32_t>(v);
    }
    std::string_view bytes(int n) {
        if (n < 0 || !take(static_cast<std::size_t>(n))) return {};
        return bytes_.substr(at_ - static_cast<std::size_t>(n), static_cast<std::size_t>(n));
    }
    void skip(int n) { bytes(n); }
    void align() {
        if (at_ % 2 != 0) skip(1);
    }
    bool at_end() const { return at_ >= bytes_.size(); }

private:
    bool take(std::size_t n) {
        if (!ok_ || bytes_.size() - at_ < n) {
            ok_ = false;
            return false;
        }
        at_ += n;
        return true;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

std::vector<std::string> terminfo_paths(std::string_view term, const Getenv& getenv) {
    std::vector<std::string> paths;
    if (term.empty() || term.front() == '.' || term.find('/') != std::string_view::npos) return paths;
    std::vector<std::string> folders;
    auto var = [&getenv](const char* name) -> std::string {
        const char* v = getenv(name);
        return v ? v : "";
    };
    if (const std::string t = var("TERMINFO"); !t.empty()) folders.push_back(t);
    if (const std::string home = var("HOME"); !home.empty()) folders.push_back(home + "/.terminfo");
    const std::string dirs = var("TERMINFO_DIRS");
    bool system_listed = false;
    auto add_system = [&] {
        if (system_listed) return;
        system_listed = true;
        for (const char* f : kSystemFolders) folders.emplace_back(f);
    };
    if (!dirs.empty()) {
        std::size_t from = 0;
        while (true) {
            const std::size_t colon = dirs.find(':', from);
            const std::string dir = dirs.substr(from, colon == std::string::npos ? colon : colon - from);
            if (dir.empty()) add_system();
            else folders.push_back(dir);
            if (colon == std::string::npos) break;
            from = colon + 1;
        }
    }
    add_system();
    constexpr char kDigits[] = "0123456789abcdef";
    const auto first = static_cast<unsigned char>(term.front());
    const std::string hex = {kDigits[first >> 4], kDigits[first & 15]};
    for (const std::string& folder : folders) {
        paths.push_back(folder + '/' + term.front() + '/' + std::string(term));
        paths.push_back(folder + '/' + hex + '/' + std::string(term));
    }
    return paths;
}

bool terminfo_direct_colour(std::string_view entry) {
    Reader r(entry);
    const int magic = r.number16();
    if (magic != kMagicShort && magic != kMagicLong) return false;
    const bool long_numbers = magic == kMagicLong;
    const int name_size = r.number16();
    const int bools = r.number16();
    const int numbers = r.number16();
    const int strings = r.number16();
    const int table_size = r.number16();
    if (!r.ok() || name_size < 0 || bools < 0 || numbers < 0 || strings < 0 || table_size < 0) return false;
    r.skip(name_size);
    r.skip(bools);
    r.align();
    r.skip(numbers * (long_numbers ? 4 : 2));
    r.skip(strings * 2);
    r.skip(table_size);
    r.align();
    if (!r.ok() || r.at_end()) return false;  // no extended capabilities

    const int ext_bools = r.number16();
    const int ext_numbers = r.number16();
    const int ext_strings = r.number16();
    r.number16();  // how many strings the table holds, names included
    const int ext_table_size = r.number16();
    if (!r.ok() || ext_bools < 0 || ext_numbers < 0 || ext_strings < 0 || ext_table_size < 0) return false;
    const std::string_view flag_values = r.bytes(ext_bools);
    r.align();
    std::vector<std::int32_t> number_values;
    for (int i = 0; i < ext_numbers && r.ok(); ++i) number_values.push_back(long_numbers ? r.number32() : r.number16());
    std::vector<int> string_offsets;
    for (int i = 0; i < ext_strings && r.ok(); ++i) string_offsets.push_back(r.number16());
    r.skip((ext_bools + ext_numbers + ext_strings) * 2);  // the names' offsets
    const std::string_view table = r.bytes(ext_table_size);
    if (!r.ok()) return false;

    // The table holds the strings that are set, then every capability's
    // name, each ended by a NUL: the names are its last entries.
    std::vector<std::string_view> items;
    for (std::size_t from = 0; from < table.size();) {
        const std::size_t nul = table.find('\0', from);
        if (nul == std::string_view::npos) return false;
        items.push_back(table.substr(from, nul - from));
        from = nul + 1;
    }
    const auto names = static_cast<std::size_t>(ext_bools + ext_numbers + ext_strings);
    if (items.size() < names) return false;
    const std::size_t first_name = items.size() - names;
    auto name = [&](std::size_t i) { return items[first_name + i]; };

    for (std::size_t i = 0; i < static_cast<std::size_t>(ext_bools); ++i) {
        if ((name(i) == "RGB" || name(i) == "Tc") && flag_values[i] == 1) return true;
    }
    for (std::size_t i = 0; i < number_values.size(); ++i) {
        if (name(static_cast<std::size_t>(ext_bools) + i) == "RGB" && number_values[i] > 0) return true;
    }
    for (std::size_t i = 0; i < string_offsets.size(); ++i) {
        if (name(static_cast<std::size_t>(ext_bools + ext_numbers) + i) == "RGB" && string_offsets[i] >= 0) return true;
    }
    return false;
}

}  // namespace orbitry::devices::terminal

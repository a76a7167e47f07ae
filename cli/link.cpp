// The case's link: the address checked, the answers written into its fragment.
#include "link.hpp"

#include <cctype>

namespace orbitry::cli {

namespace {

bool starts_folded(std::string_view text, std::string_view head) {
    if (text.size() < head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, which it does
        // not allow.
        if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
    }
    return true;
}

// A value's text as a fragment carries it, readable where it can be.
void append_escaped(std::string& out, std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ',') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // The high four bits, then the low four: '+' is 0x2B and becomes %2B.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
}

}  // namespace

std::optional<std::string> link_refusal(std::string_view url) {
    const std::size_t scheme = starts_folded(url, "https://") ? 8 : starts_folded(url, "http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme)
        return CaseReader::quoted(url) + " is not a web page's address (http:// or https://)";
    if (url.find('#') != std::string_view::npos)
        return CaseReader::quoted(url) + " holds a fragment already (#): give the page's address without it";
    return std::nullopt;
}

std::string case_link(std::string_view url, const Calculator& c, const CaseRecord& record) {
    std::string link(url);
    link.append("#").append(c.name);
    char between = '?';
    for (const CaseRecord::Answer& a : record.answers) {
        link.push_back(between);
        // Names go in unescaped, only the typed value is escaped; a.option must index c.options.
        link.append(c.options[static_cast<std::size_t>(a.option)].name).push_back('=');
        append_escaped(link, a.typed);
        between = '&';
    }
    return link;
}

}  // namespace orbitry::cli

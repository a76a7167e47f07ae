// Reads the links and headings of Markdown pages and checks the one against
// the other and against the files of the tree.
#include "doc_links.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace orbitry::docs {
namespace fs = std::filesystem;

namespace {

// The page's lines outside fenced code blocks (``` or ~~~).
std::vector<std::string_view> prose_lines(std::string_view text) {
    // The lines are views into the caller's text, which has to stay alive as long as they are
    // used.
    std::vector<std::string_view> lines;
    bool fenced = false;
    // The three characters that opened the block. Only the same kind closes it, so a ``` line
    // inside a ~~~ block stays part of the code.
    std::string_view fence;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still taken: the rest becomes empty and the loop ends
        // after it.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t indent = line.find_first_not_of(' ');
        const std::string_view start = indent == std::string_view::npos ? "" : line.substr(indent);
        // A marker may be indented by at most three spaces; from four on, Markdown reads the line
        // as indented code. The marker lines themselves are dropped too, and a block that is never
        // closed runs to the end of the page.
        if (indent != std::string_view::npos && indent < 4 && (start.starts_with("```") || start.starts_with("~~~"))) {
            if (!fenced) {
                fenced = true;
                fence = start.substr(0, 3);
            } else if (start.starts_with(fence)) {
                fenced = false;
            }
            continue;
        }
        if (!fenced) lines.push_back(line);
    }
    return lines;
}

// The prose of the page with its code spans blanked, lines joined by
// newlines again (a link's text may run across a line end).
std::string without_code(std::string_view text) {
    std::string prose;
    for (std::string_view line : prose_lines(text)) {
        prose.append(line);
        prose.push_back('\n');
    }
    std::size_t at = 0;
    while ((at = prose.find('`', at)) != std::string::npos) {
        // The search always finds something, because the prose ends with the newline added above
        // and so no run of backticks can reach its end.
        std::size_t ticks = prose.find_first_not_of('`', at) - at;
        const std::string marks(ticks, '`');
        const std::size_t close = prose.find(marks, at + ticks);
        if (close == std::string::npos) break;
        // Blanking with spaces instead of erasing keeps the length, so the positions found before
        // stay valid.
        std::fill(prose.begin() + static_cast<std::ptrdiff_t>(at),
                  prose.begin() + static_cast<std::ptrdiff_t>(close + ticks), ' ');
        at = close + ticks;
    }
    return prose;
}

// A file that cannot be opened reads as empty text, which has no links and no headings.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool is_address(std::string_view target) {
    const std::size_t colon = target.find(':');
    if (target.starts_with("mailto:")) return true;
    if (colon == std::string_view::npos || target.substr(colon).substr(0, 3) != "://") return false;
    return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

std::string anchor_of(std::string_view heading) {
    std::string anchor;
    for (const char ch : heading) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are kept, so the letters of a UTF-8 heading survive whole. A dropped
        // character leaves the spaces around it: "a & b" becomes "a--b".
        if (std::isalnum(c) != 0 || ch == '-' || ch == '_' || c >= 0x80) {
            anchor.push_back(static_cast<char>(std::tolower(c)));
        } else if (ch == ' ') {
            anchor.push_back('-');
        }
    }
    return anchor;
}

// Looks only for the "](" between text and target, so the link's text is never parsed and images
// are found the same way.
std::vector<std::string> link_targets(std::string_view markdown) {
    const std::string prose = without_code(markdown);
    std::vector<std::string> targets;
    std::size_t at = 0;
    while ((at = prose.find("](", at)) != std::string::npos) {
        at += 2;
        const std::size_t close = prose.find_first_of(")\n", at);
        // The line ended before the bracket closed, so this is no link. The search goes on right
        // behind the "](" just passed.
        if (close == std::string::npos || prose[close] != ')') continue;
        std::string target = prose.substr(at, close - at);
        // Cuts off a title: pic.svg "its title" leaves pic.svg. Without a space, find gives npos
        // and the whole target stays.
        target = target.substr(0, target.find(' '));
        if (target.size() > 1 && target.front() == '<' && target.back() == '>') target = target.substr(1, target.size() - 2);
        targets.push_back(target);
        at = close;
    }
    return targets;
}

std::vector<std::string> anchors_of(std::string_view markdown) {
    std::vector<std::string> anchors;
    std::map<std::string, int> seen;
    for (std::string_view line : prose_lines(markdown)) {
        const std::size_t hashes = line.find_first_not_of('#');
        // The position of the first other character is also the number of hashes. A line of hashes
        // alone gives npos and is refused before it could be used as an index.
        if (hashes == 0 || hashes > 6 || hashes == std::string_view::npos || line[hashes] != ' ') continue;
        std::string_view text = line.substr(hashes + 1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '#')) text.remove_suffix(1);
        std::string anchor = anchor_of(text);
        // Counts by the bare anchor and yields the count before this heading: the first "Tests"
        // gets 0 and stays "tests", the second gets 1 and becomes "tests-1".
        const int repeats = seen[anchor]++;
        if (repeats > 0) {
            anchor.push_back('-');
            anchor += std::to_string(repeats);
        }
        anchors.push_back(anchor);
    }
    return anchors;
}

std::vector<std::string> broken_links(const fs::path& root, const std::vector<fs::path>& pages) {
    std::vector<std::string> broken;
    for (const fs::path& page : pages) {
        const std::string text = read_file(root / page);
        for (const std::string& target : link_targets(text)) {
            if (target.empty() || is_address(target)) continue;
            const std::size_t hash = target.find('#');
            // "page.md#a-part" splits into "page.md" and "a-part". A bare "#top" leaves the file
            // empty, which stands for the page itself; with no hash the whole target is the file.
            const std::string file = target.substr(0, hash);
            // A link is resolved from the folder of its page, not from the root: "../LICENSE" in
            // docs/page.md is the LICENSE of the root.
            const fs::path path = file.empty() ? root / page : (root / page).parent_path() / file;
            auto report = [&](const std::string& why) {
                broken.push_back(page.generic_string() + ": " + target + ": " + why);
            };
            if (!fs::exists(path)) {
                report("no such file");
                continue;
            }
            if (hash == std::string::npos) continue;
            if (path.extension() != ".md") {
                report("an anchor into a file that is not a Markdown page");
                continue;
            }
            const std::vector<std::string> anchors = anchors_of(read_file(path));
            // The comparison is exact, so an anchor written with a capital letter matches no
            // heading.
            if (std::find(anchors.begin(), anchors.end(), target.substr(hash + 1)) == anchors.end()) {
                report("no such heading");
            }
        }
    }
    return broken;
}

// README.md is listed without a look at the disk. Folders below docs/ are not entered, and a
// missing docs/ makes the iterator throw.
std::vector<fs::path> pages_of(const fs::path& root) {
    std::vector<fs::path> pages{"README.md"};
    std::vector<fs::path> docs;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() == ".md") docs.push_back(fs::path("docs") / entry.path().filename());
    }
    // The directory comes in no fixed order; sorting keeps the order of the reports the same on
    // each run.
    std::sort(docs.begin(), docs.end());
    pages.insert(pages.end(), docs.begin(), docs.end());
    return pages;
}

}  // namespace orbitry::docs

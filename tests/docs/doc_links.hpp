// The links of the README and the pages of docs/: every relative link to a
// file must find it, and every #anchor a heading of the page it points into.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbitry::docs {

// The anchor a heading's text is reached by: lower case, spaces as hyphens,
// every other character but letters, digits, hyphens and underscores dropped
// ("Start-up with the terminal's answers" -> "start-up-with-the-terminals-answers").
std::string anchor_of(std::string_view heading);

// The targets of the links in a page's Markdown, in order: inline links and
// images, `](target)`, outside fenced code blocks and code spans. A title
// after the target ("...)" with a space) is left out.
std::vector<std::string> link_targets(std::string_view markdown);

// The anchors of a page's headings (ATX headings, `#` to `######`, outside
// fenced code), a repeated heading numbered as "-1", "-2", ...
std::vector<std::string> anchors_of(std::string_view markdown);

// Every broken link of the pages, one line each: "page: target: why". A web
// address (a scheme before "//", or mailto:) is not checked; a target
// relative to its page must exist, and an anchor into a Markdown page (the
// same one when the target is "#...") must be one of its headings'.
std::vector<std::string> broken_links(const std::filesystem::path& root,
                                      const std::vector<std::filesystem::path>& pages);

// The pages of a tree: README.md and every docs/*.md, relative to root.
std::vector<std::filesystem::path> pages_of(const std::filesystem::path& root);

}  // namespace orbitry::docs

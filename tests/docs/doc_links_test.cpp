// The README's and docs/' links all lead somewhere; and the checker finds
// each kind of broken link in a small tree of pages planted with faults.
#include "doc_links.hpp"

#include <fstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using orbitry::docs::anchor_of;
using orbitry::docs::anchors_of;
using orbitry::docs::broken_links;
using orbitry::docs::link_targets;
using orbitry::docs::pages_of;

TEST(DocLinks, EveryLinkOfTheReadmeAndTheDocsLeadsSomewhere) {
    const fs::path root = ORBITRY_SOURCE_DIR;
    const std::vector<fs::path> pages = pages_of(root);
    // README.md is always in the list, so a size above 1 means at least one page of docs/ was
    // found. Otherwise an empty folder would let the test pass.
    ASSERT_GT(pages.size(), 1U) << "no pages in docs/";
    // Each broken link becomes a failure of its own, so one run shows them all.
    for (const std::string& line : broken_links(root, pages)) ADD_FAILURE() << line;
}

TEST(DocLinks, AnchorsAreTheHeadingsAsTheHostsNameThem) {
    const struct {
        const char* heading;
        const char* anchor;
    } cases[] = {
        {"The terminal", "the-terminal"},
        {"Start-up with the terminal's answers", "start-up-with-the-terminals-answers"},
        {"Keys, mouse and touch", "keys-mouse-and-touch"},
        {"What `make test` runs", "what-make-test-runs"},
        {"snake_case and 80 x 25", "snake_case-and-80-x-25"},
    };
    for (const auto& c : cases) EXPECT_EQ(anchor_of(c.heading), c.anchor) << c.heading;
    // The third "Tests" counts as a repeat although its level differs and it has closing hashes.
    // The last line has no space after its hash and gives no anchor.
    EXPECT_EQ(anchors_of("# Page\n## Tests\ntext\n## Tests\n### Tests ##\n#not a heading\n"),
              (std::vector<std::string>{"page", "tests", "tests-1", "tests-2"}));
}

TEST(DocLinks, LinksInCodeAreExamplesNotLinks) {
    // The second link's text runs over a line end, which is allowed; the two "not" links sit in a
    // code span and a fenced block and must vanish.
    const char* page =
        "A [link](a.md) and an ![image](pic.svg \"its title\"), a [wrapped\n"
        "link](b.md#part), `[not](in-code.md)`,\n"
        "```\n"
        "[not](in-a-block.md)\n"
        "```\n"
        "and <[angled](<c.md>)>.\n";
    EXPECT_EQ(link_targets(page), (std::vector<std::string>{"a.md", "pic.svg", "b.md#part", "c.md"}));
}

TEST(DocLinks, EachBrokenLinkIsReportedWithItsPageAndWhy) {
    const fs::path root = fs::path(testing::TempDir()) / "doc_links_tree";
    // Clears what an interrupted run may have left, since a stray page would add its own reports.
    fs::remove_all(root);
    fs::create_directories(root / "docs");
    // The stream is a temporary, so it closes at the end of the statement and the file is complete
    // before the checker reads it.
    auto write = [&](const fs::path& name, const char* text) { std::ofstream(root / name) << text; };
    write("LICENSE", "MIT\n");
    write("README.md",
          "# Top\n[fine](docs/page.md#a-part) [fine](LICENSE) [fine](#top) [web](https://example.invalid/x)\n"
          "[gone](docs/missing.md) [no part](docs/page.md#no-part) [no such](#nowhere)\n");
    write("docs/page.md", "# Page\n## A part\n[up](../README.md#top) [into a file](../LICENSE#x)\n");
    // Reports follow the pages, README.md first, and within a page the order of the links. The
    // good links and the web address must add no line.
    EXPECT_EQ(broken_links(root, pages_of(root)),
              (std::vector<std::string>{
                  "README.md: docs/missing.md: no such file",
                  "README.md: docs/page.md#no-part: no such heading",
                  "README.md: #nowhere: no such heading",
                  "docs/page.md: ../LICENSE#x: an anchor into a file that is not a Markdown page",
              }));
    fs::remove_all(root);
}

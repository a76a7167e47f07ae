// A case as a link: the fragment holds each answer the screens ask for, in
// their order, as typed at their prompts (plain digits, a list's item by its
// number), and read back as options it answers the same case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.hpp"

using orbitry::test::run_cli;

namespace {

const std::string kPage = "https://example.org/orbitry/";

std::vector<std::string> plus(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The fragment's answers as options again: "#tax?rate=10&..." to
// {"tax", "--rate", "10", ...}; a y answer to a yes or no is its switch.
std::vector<std::string> options_of(const std::string& link) {
    const std::size_t hash = link.find('#');
    const std::size_t ask = link.find('?', hash);
    std::vector<std::string> args{link.substr(hash + 1, ask - hash - 1)};
    for (std::size_t at = ask + 1; at < link.size();) {
        const std::size_t end = std::min(link.find('&', at), link.size());
        const std::string pair = link.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        const std::string name = pair.substr(0, eq), value = pair.substr(eq + 1);
        args.push_back("--" + name);
        if (name != "accelerators") args.push_back(value);
        at = end + 1;
    }
    return args;
}

}  // namespace

TEST(CaseLink, HoldsWhatTheScreensAskInTheirOrder) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {{"distance", "--warp", "9", "--to", "1500,1500", "--from", "1000,1000", "--accelerators"},
         "#distance?from=1000,1000&to=1500,1500&warp=9&accelerators=y"},
        // Numbers in the digits the prompt reads back the same; 1E1 is 10.
        {{"distance", "--from", "0.1,-3", "--to", "&H10,2.5e3", "--warp", "8.5"},
         "#distance?from=0.1,-3&to=16,2500&warp=8.5"},
        // A list's item by its number, whatever spelling named it.
        {{"tax", "--rate", "1E1", "--natives", "1000000", "--colonists", "20000", "--government", "Feudal",
          "--race", "insectoid"},
         "#tax?rate=10&natives=1000000&colonists=20000&government=5&race=6"},
        {{"tax", "--rate", "10", "--natives", "1e30", "--colonists", "0", "--government", "1", "--race", "1"},
         "#tax?rate=10&natives=1e30&colonists=0&government=1&race=1"},
        // Without a starbase the screen asks nothing more.
        {{"defense", "--outposts", "18", "--base-defenses", "0", "--base-beam-tech", "5"},
         "#defense?outposts=18&base-defenses=0"},
        {{"defense", "--outposts", "18", "--base-defenses", "50", "--base-fighters", "20"},
         "#defense?outposts=18&base-defenses=50&base-fighters=20"},
        {{"ship", "--race", "1", "--hull", "Outrider Class Scout", "--engine-tech", "1", "--beam-tech", "1",
          "--beam-choice", "Laser", "--torpedo-tech", "5"},
         "#ship?race=1&hull=1&engine-tech=1&beam-tech=1&beam-choice=1"},
        {{"ship", "--race", "1", "--hull", "2", "--engine-tech", "2", "--beam-tech", "2", "--torpedo-tech", "3",
          "--torpedo-choice", "Mark 2 Photon", "--torpedoes", "-4"},
         "#ship?race=1&hull=2&engine-tech=2&beam-tech=2&torpedo-tech=3&torpedo-choice=2&torpedoes=-4"},
    };
    for (const Case& c : cases) {
        const auto linked = run_cli(plus(c.args, {"--link", kPage}));
        ASSERT_EQ(linked.status, 0) << linked.err;
        EXPECT_EQ(linked.err, "");
        EXPECT_EQ(linked.out, kPage + c.fragment + "\n");
        // Its answers, given again, are the same case.
        const auto direct = run_cli(c.args);
        const auto again = run_cli(options_of(linked.out.substr(0, linked.out.size() - 1)));
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, direct.out) << c.fragment;
    }
}

// The address as given, its scheme in any case, --link=URL as --link URL;
// a refused case gives no link.
TEST(CaseLink, TakesTheAddressAsItIs) {
    const std::vector<std::string> trip = {"distance", "--from", "0,0", "--to", "3,4", "--warp", "1"};
    EXPECT_EQ(run_cli(plus(trip, {"--link=HTTP://localhost:8080/orbitry/index.html?lang=en"})).out,
              "HTTP://localhost:8080/orbitry/index.html?lang=en#distance?from=0,0&to=3,4&warp=1\n");
    const auto refused = run_cli({"distance", "--from", "0,0", "--to", "3,4", "--warp", "9.5", "--link", kPage});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
}

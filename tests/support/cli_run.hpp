// The command line run in the test's own process: arguments and standard
// input given, standard output, standard error and the status read back.
#pragma once

#include <string>
#include <vector>

#include "cli.hpp"

namespace orbitry::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// `orbitry args...` with input on standard input, handed out chunk bytes a
// read; standard output fails after out_writes writes.
inline CliResult run_cli(const std::vector<std::string>& args, const std::string& input = {},
                         std::size_t chunk = 65536,
                         std::size_t out_writes = static_cast<std::size_t>(-1)) {
    std::vector<const char*> argv{"orbitry"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    cli::StringSource in(input, chunk);
    cli::StringSink out(out_writes);
    cli::StringSink err;
    CliResult r;
    r.status = cli::run(static_cast<int>(argv.size()), argv.data(), cli::Streams{in, out, err});
    r.out = out.text();
    r.err = err.text();
    return r;
}

// The lines of text, each without its line end.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace orbitry::test

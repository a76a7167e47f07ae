// Any bytes given as a sheet to any calculator end in a status the program
// gives (0, 1 or 2), never a crash, and every line written is a whole row:
// the output is empty or ends with a line end, and standard error is whole
// lines.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static const char* const kCalculators[] = {"distance", "tax", "defense", "ship"};
    static const char* const kFormats[] = {"csv", "json", "text", "csv"};
    const char* argv[] = {"orbitry", kCalculators[data[0] % 4], "--input", "-", "--format",
                          kFormats[(data[0] >> 2) % 4], "--keep-going"};
    const int argc = (data[0] & 0x10) != 0 ? 7 : 6;
    // The rest of the bytes, read in chunks of 1 to 256 bytes.
    const std::size_t chunk = 1 + data[1];
    orbitry::cli::StringSource in(std::string(reinterpret_cast<const char*>(data + 2), size - 2), chunk);
    orbitry::cli::StringSink out, err;
    const int status = orbitry::cli::run(argc, argv, orbitry::cli::Streams{in, out, err});
    if (status < 0 || status > 2) std::abort();
    if (!out.text().empty() && out.text().back() != '\n') std::abort();
    if (!err.text().empty() && err.text().back() != '\n') std::abort();
    return 0;
}

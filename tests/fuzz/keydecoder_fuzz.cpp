// Any stream of terminal input bytes, in any character set, with quiet gaps
// anywhere, decodes into well-formed keys and mouse reports: a key is one
// character, or code 0 and a scan code; a mouse report names a cell; and
// nothing is left unfinished once the input has been quiet long enough.
#include <cstdint>
#include <cstdlib>

#include "key_decoder.hpp"

namespace {
void drain(orbitry::devices::terminal::KeyDecoder& decoder) {
    while (auto event = decoder.take()) {
        using Kind = orbitry::kit::InputEvent::Kind;
        if (event->kind == Kind::key) {
            const auto& k = event->key;
            if (k.empty() || k.size() > 2) std::abort();
            if (k.size() == 2 && k[0] != '\0') std::abort();
            if (k.size() == 1 && k[0] == '\0') std::abort();
        } else if (event->kind == Kind::mouse) {
            if (event->mouse.row < 1 || event->mouse.col < 1) std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the character set typed characters arrive in.
    using orbitry::devices::terminal::Charset;
    const Charset sets[] = {Charset::utf8, Charset::latin1, Charset::ascii};
    orbitry::devices::terminal::KeyDecoder decoder(orbitry::devices::terminal::KeyDecoder::kDefaultEscTimeoutMs, sets[data[0] % 3]);
    // Byte 0xFE followed by a byte n stands for n milliseconds of quiet.
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0xFE && i + 1 < size) {
            decoder.timeout(data[++i]);
        } else {
            decoder.add(data[i]);
        }
        drain(decoder);
    }
    decoder.timeout(orbitry::devices::terminal::KeyDecoder::kDefaultEscTimeoutMs);
    drain(decoder);
    if (decoder.pending()) std::abort();
    return 0;
}

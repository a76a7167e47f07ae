// Writes a gzip and a brotli copy beside each file named (FILE.gz, FILE.br),
// at the strongest settings, for hosts that serve such copies as they are
// (static compression) instead of compressing on every request. A copy that
// would not be smaller than the file is not written (and an old one is
// removed), so that no host sends it in place of the file. The copies are
// the same bytes on every build: gzip's header holds no time.
//
// node compress.mjs FILE...
import fs from 'node:fs';
import zlib from 'node:zlib';

const ways = {
  gz: (bytes) => zlib.gzipSync(bytes, { level: 9 }),
  br: (bytes) => zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }),
};

for (const file of process.argv.slice(2)) {
  const bytes = fs.readFileSync(file);
  for (const [suffix, compress] of Object.entries(ways)) {
    const packed = compress(bytes);
    if (packed.length < bytes.length) fs.writeFileSync(`${file}.${suffix}`, packed);
    else fs.rmSync(`${file}.${suffix}`, { force: true });
  }
}

// Writes a gzip and a brotli copy beside each file named (FILE.gz, FILE.br),
// at the strongest settings, for hosts that serve such copies as they are
// (static compression) instead of compressing on every request. A copy that
// would not be smaller than the file is not written (and an old one is
// removed), so that no host sends it in place of the file. The copies are
// the same bytes on every build: their gzip header holds no time.
//
// node compress.mjs FILE...
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import zlib from 'node:zlib';

// zopfli (Debian's package of that name) writes gzip some 6 % smaller than
// zlib's strongest level, in any gzip reader; zlib's when it is not there.
function gzip(file, bytes) {
  const zopfli = spawnSync('zopfli', ['-c', file], { maxBuffer: 64 << 20 });
  return zopfli.status === 0 ? zopfli.stdout : zlib.gzipSync(bytes, { level: 9 });
}

const ways = {
  gz: gzip,
  br: (file, bytes) => zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }),
};

for (const file of process.argv.slice(2)) {
  const bytes = fs.readFileSync(file);
  for (const [suffix, compress] of Object.entries(ways)) {
    const packed = compress(file, bytes);
    if (packed.length < bytes.length) fs.writeFileSync(`${file}.${suffix}`, packed);
    else fs.rmSync(`${file}.${suffix}`, { force: true });
  }
}

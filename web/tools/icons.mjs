// Draws Orbitry's icons at build time, an original design on a grid of 32 x
// 32 pixels in the program's palette: a yellow planet on VGA blue, a light
// cyan orbit round it and a white ship on the orbit, in a double frame like
// the program's windows. Each grid pixel becomes a square of whole pixels,
// as the screen's glyphs do. Writes icon-192.png, icon-512.png,
// icon-maskable.png (the design within the middle 60 %, the blue to the
// edges), favicon.png (32 x 32) and favicon.txt (a data: URL of it).
//
// node icons.mjs OUTPUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const BLUE = [0x00, 0x00, 0xaa];
const COLOURS = {
  '.': BLUE, 'Y': [0xff, 0xff, 0x55], 'B': [0xaa, 0x55, 0x00], 'C': [0x55, 0xff, 0xff],
  'W': [0xff, 0xff, 0xff], 'G': [0xaa, 0xaa, 0xaa],
};

// The design, one letter a grid pixel.
function design() {
  const n = 32;
  const grid = Array.from({ length: n }, () => Array(n).fill('.'));
  const set = (x, y, c) => { if (x >= 0 && y >= 0 && x < n && y < n) grid[y][x] = c; };
  // The double frame, two pixels in from the edge.
  for (let i = 1; i < n - 1; i++) {
    for (const e of [1, 3]) {
      if (i >= e && i <= n - 1 - e) { set(i, e, 'G'); set(i, n - 1 - e, 'G'); set(e, i, 'G'); set(n - 1 - e, i, 'G'); }
    }
  }
  // The orbit behind the planet, the planet, then the orbit in front of it.
  const orbit = (front) => {
    for (let t = 0; t < 720; t++) {
      const a = (t / 720) * 2 * Math.PI;
      const x = 16 + 11.5 * Math.cos(a);
      const y = 16 + 4.5 * Math.sin(a) - 2.5 * Math.cos(a);
      if ((Math.sin(a) > 0) === front) set(Math.floor(x), Math.floor(y), 'C');
    }
  };
  orbit(false);
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      const dx = x + 0.5 - 16;
      const dy = y + 0.5 - 16;
      const d = Math.hypot(dx, dy);
      if (d <= 6.6) set(x, y, dx + dy > 3.5 ? 'B' : 'Y');
    }
  }
  orbit(true);
  // The ship, on the orbit's front at the lower left.
  for (const [x, y] of [[8, 18], [9, 18], [8, 19], [9, 19], [10, 19]]) set(x, y, 'W');
  return grid;
}

// PNG: 8-bit RGB rows, each with filter 0, deflated, in the three chunks a decoder needs.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
function png(size, colourAt) {
  const raw = Buffer.alloc(size * (1 + 3 * size));
  for (let y = 0; y < size; y++) {
    raw[y * (1 + 3 * size)] = 0;
    for (let x = 0; x < size; x++) {
      const [r, g, b] = colourAt(x, y);
      raw.set([r, g, b], y * (1 + 3 * size) + 1 + 3 * x);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB, deflate, no filter choice, no interlace
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// The design drawn size x size, its grid pixels `step` pixels square, centred.
function icon(size, step) {
  const grid = design();
  const offset = Math.floor((size - 32 * step) / 2);
  return png(size, (x, y) => {
    const gx = Math.floor((x - offset) / step);
    const gy = Math.floor((y - offset) / step);
    return gx >= 0 && gy >= 0 && gx < 32 && gy < 32 ? COLOURS[grid[gy][gx]] : BLUE;
  });
}

const out = process.argv[2];
fs.mkdirSync(out, { recursive: true });
const write = (name, bytes) => fs.writeFileSync(path.join(out, name), bytes);
write('icon-192.png', icon(192, 6));
write('icon-512.png', icon(512, 16));
write('icon-maskable.png', icon(512, 9));  // 288 of 512: inside the middle 60 %
const favicon = icon(32, 1);
write('favicon.png', favicon);
write('favicon.txt', `data:image/png;base64,${favicon.toString('base64')}`);

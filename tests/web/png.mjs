// Reads the pixels of a PNG as chromium's screenshots write them (8 bits a
// channel, RGB or RGBA, not interlaced), to count the colours a person sees.
import zlib from 'node:zlib';

// The image as { width, height, rgba } (four bytes a pixel, row by row).
export function decodePng(bytes) {
  let width = 0;
  let height = 0;
  let type = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('ascii', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) throw new Error('a PNG of another kind');
      type = body[9];
    }
    if (kind === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const bpp = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * bpp;
  const rgba = Buffer.alloc(width * height * 4, 255);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const cur = Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? cur[i - bpp] : 0;
      const b = prev[i];
      const c = i >= bpp ? prev[i - bpp] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, paeth][filter];
      cur[i] = (line[i] + predicted) & 255;
    }
    for (let x = 0; x < width; x++) cur.copy(rgba, (y * width + x) * 4, x * bpp, x * bpp + 3);
    prev = cur;
  }
  return { width, height, rgba };
}

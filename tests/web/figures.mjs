// The web edition's figures, run by hand (the README lists them): the sizes
// of the wasm and the JavaScript, raw and gzipped; the time from loading the
// page to its first frame; the main thread's idle time against a blank page;
// and the time from a key press to the frame that shows its effect.
//
// node figures.mjs --site DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { idleCost, launch, menuShown, serve } from './browser.mjs';

const site = process.argv[process.argv.indexOf('--site') + 1];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

for (const file of ['orbitry.wasm', 'orbitry.js', 'orbitry-page.js', 'index.html', 'style.css']) {
  const bytes = fs.readFileSync(path.join(site, file));
  console.log(`${file}: ${kb(bytes.length)} raw, ${kb(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped`);
}

const server = await serve(site);
const browser = await launch();

// Load to first frame, over fresh pages.
const loads = [];
for (let i = 0; i < 7; i++) {
  const page = await browser.newPage();
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(menuShown);
  loads.push(await page.evaluate(() => performance.getEntriesByName('orbitry-first-frame')[0].startTime));
  await page.close();
}
console.log(`load to first frame: median ${median(loads).toFixed(1)} ms (of ${loads.map((t) => t.toFixed(0)).join(', ')})`);

// Idle main-thread time over five seconds.
const blank = await idleCost(browser, `${server.url}/blank.html`, null, 5);
const menu = await idleCost(browser, `${server.url}/index.html`, menuShown, 5);
console.log(`idle main-thread time: menu ${(100 * menu).toFixed(3)} %, blank page ${(100 * blank).toFixed(3)} %`);

// Key to frame: from the keydown's time stamp to the canvas update it causes
// and to the next animation frame after it.
const page = await browser.newPage();
await page.evaluateOnNewDocument(() => {
  window.puts = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.puts.push(performance.now());
    return put.apply(this, args);
  };
  window.keys = [];
  window.addEventListener('keydown', (e) => window.keys.push(e.timeStamp), true);
});
await page.goto(`${server.url}/index.html`);
await page.waitForFunction(menuShown);
const drawn = [];
const shown = [];
for (let i = 0; i < 30; i++) {
  const before = await page.evaluate(() => window.puts.length);
  await page.keyboard.press(i % 12 < 6 ? 'ArrowDown' : 'ArrowUp');
  await page.waitForFunction((n) => window.puts.length > n, {}, before);
  const [key, put, frame] = await page.evaluate((n) => new Promise((resolve) => {
    requestAnimationFrame((t) => resolve([window.keys[window.keys.length - 1], window.puts[n], t]));
  }), before);
  drawn.push(put - key);
  shown.push(Math.max(frame, put) - key);
}
console.log(`key to drawn canvas: median ${median(drawn).toFixed(2)} ms, max ${Math.max(...drawn).toFixed(2)} ms`);
console.log(`key to next frame: median ${median(shown).toFixed(2)} ms, max ${Math.max(...shown).toFixed(2)} ms`);
await browser.close();
server.close();

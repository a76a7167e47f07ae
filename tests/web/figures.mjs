// The web edition's figures, run by hand (docs/benchmarks.md lists them): the sizes
// of the wasm and the JavaScript, raw and gzipped; the time from loading the
// page to its first frame; the screen's share of the window at eight sizes
// and two zooms and a list row's height on a phone; the main thread's idle
// time at the menu, a prompt and the About screen against a blank page;
// frames drawn while hidden; the longest task of a long paste; the touch
// field's nodes after typing; and the time from a key press to the frame
// that shows its effect; the layout shift from navigation to the menu, the
// reports of the strict security policy, and the pixels a person sees in
// colours the canvas does not hold, at six pixel ratios and in a small
// window. With --previous, the same of another build of the
// site (the page before), in the same run.
//
// node figures.mjs --site DIR [--previous DIR]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { ABOUT, PHONE, PHONE_LANDSCAPE, SIZES, TAX, busy, idleFigures, launch, menuShown, serve, watchPaste, zoomed } from './browser.mjs';
import { perform } from './steps.mjs';

const option = (name) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : undefined;
};
const sites = { now: option('--site'), previous: option('--previous') };
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const pct = (x) => `${(100 * x).toFixed(3)} %`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

for (const file of ['orbitry.wasm', 'orbitry.js', 'orbitry-early.js', 'orbitry-page.js', 'orbitry-case.js', 'index.html', 'style.css', 'sw.js', 'orbitry.html']) {
  const at = path.join(sites.now, file);
  if (!fs.existsSync(at)) continue;
  const bytes = fs.readFileSync(at);
  console.log(`${file}: ${kb(bytes.length)} raw, ${kb(zlib.gzipSync(bytes, { level: 9 }).length)} gzipped`);
}

const browser = await launch();
const servers = {};
for (const [name, dir] of Object.entries(sites)) if (dir) servers[name] = await serve(dir);
const each = async (what, measure) => {
  const out = {};
  for (const [name, server] of Object.entries(servers)) out[name] = await measure(server.url);
  console.log(`${what}: ${Object.entries(out).map(([k, v]) => `${k} ${v}`).join(' | ')}`);
};

// Every canvas draw, counted, for the pages that have no count of their own.
const countDraws = () => {
  window.draws = 0;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.draws++;
    return put.apply(this, args);
  };
};

async function open(url, viewport, steps = []) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(countDraws);
  if (viewport) await page.setViewport(viewport);
  await page.goto(`${url}/index.html`);
  await page.waitForFunction(menuShown, { timeout: 20000 });
  await perform(page, steps);
  return page;
}

await each('load to first frame (median of 7)', async (url) => {
  const loads = [];
  for (let i = 0; i < 7; i++) {
    const page = await open(url);
    loads.push(await page.evaluate(() => performance.getEntriesByName('orbitry-first-frame')[0]?.startTime ?? NaN));
    await page.close();
  }
  return `${median(loads).toFixed(0)} ms`;
});

// The screen's share of the window's limiting dimension, and a list row's height.
for (const viewport of [...SIZES, zoomed(1.25), zoomed(1.75)]) {
  await each(`screen at ${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor ?? 1}`, async (url) => {
    const page = await open(url, viewport);
    const f = await page.evaluate(() => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return { share: Math.max(box.width / innerWidth, box.height / innerHeight), row: box.height / 25,
        area: (box.width * box.height) / (innerWidth * innerHeight) };
    });
    await page.close();
    return `${(100 * f.share).toFixed(0)} % of the limiting side (${(100 * f.area).toFixed(0)} % of the area), row ${f.row.toFixed(2)} px`;
  });
}

for (const viewport of [PHONE, PHONE_LANDSCAPE]) {
  await each(`smallest key bar target at ${viewport.width} x ${viewport.height}`, async (url) => {
    const page = await open(url, viewport);
    const sizes = await page.$$eval('#keybar:not([hidden]) button', (bs) => bs.map((b) => {
      const r = b.getBoundingClientRect();
      return Math.min(r.width, r.height);
    }));
    await page.close();
    return sizes.length ? `${Math.min(...sizes).toFixed(0)} px (${sizes.length} keys)` : 'no key bar';
  });
}

// Idle: each page left alone, then measured.
const idle = {};
for (const [name, server] of Object.entries(servers)) idle[name] = await idleFigures(browser, server.url, { rounds: 2, seconds: 5 });
for (const place of ['blank', 'menu', 'prompt', 'about']) {
  console.log(`idle main-thread time, ${place}: ${Object.entries(idle).map(([k, v]) => `${k} ${pct(v[place])}`).join(' | ')}`);
}
await each('idle main-thread time at a prompt in its first 10 s (blinking)', async (url) => {
  const page = await open(url, undefined, TAX);
  await sleep(1000);
  const v = await busy(page, 5);
  await page.close();
  return pct(v);
});

await each('canvas draws in 5 s hidden at the About screen', async (url) => {
  const page = await open(url, undefined, ABOUT);
  await sleep(500);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(200);
  const before = await page.evaluate(() => window.draws);
  await sleep(5000);
  const after = await page.evaluate(() => window.draws);
  await other.close();
  await page.close();
  return `${after - before}`;
});

await each('a paste of 10^7 characters at a prompt: longest task', async (url) => {
  await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await open(url, undefined, TAX);
  await page.evaluate(() => navigator.clipboard.writeText('7'.repeat(1e7)));
  await watchPaste(page);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.readMs !== undefined, { timeout: 60000 });
  await sleep(500);
  await page.waitForFunction(() => window.orbitry.waiting, { timeout: 60000 });
  const { longest, readMs } = await page.evaluate(() => ({ longest: window.longest, readMs: window.readMs }));
  await page.close();
  return `${longest.toFixed(0)} ms (the browser's reading of the clipboard ${readMs.toFixed(0)} ms of it)`;
});

await each('DOM nodes, before and after 1,000 characters typed on a touch keyboard', async (url) => {
  const page = await open(url, PHONE, TAX);
  await page.focus('#typing');
  const session = await page.createCDPSession();
  const nodes = async () => {
    await session.send('HeapProfiler.collectGarbage');
    return (await session.send('Memory.getDOMCounters')).nodes;
  };
  const first = await nodes();
  for (let i = 0; i < 1000; i++) await session.send('Input.insertText', { text: String(i % 10) });
  const last = await nodes();
  await page.close();
  return `${first} -> ${last}`;
});

// Key to frame: from the keydown's time stamp to the canvas update it causes
// and to the next animation frame after it.
await each('key to drawn canvas, key to next frame (medians of 30)', async (url) => {
  const page = await open(url);
  await page.evaluate(() => {
    window.puts = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.puts.push(performance.now());
      return put.apply(this, args);
    };
    window.keys = [];
    window.addEventListener('keydown', (e) => window.keys.push(e.timeStamp), true);
  });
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
  await page.close();
  return `${median(drawn).toFixed(2)} ms, ${median(shown).toFixed(2)} ms`;
});

await each('layout shift from navigation to the menu (desktop, phone, 1000 x 700 at 1.75)', async (url) => {
  const shifts = [];
  for (const viewport of [{ width: 1366, height: 657 }, PHONE, { width: 1000, height: 700, deviceScaleFactor: 1.75 }]) {
    const context = await browser.createBrowserContext();  // no worker of an earlier visit
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      window.shift = 0;
      new PerformanceObserver((list) => { for (const e of list.getEntries()) window.shift += e.value; })
        .observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(`${url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await sleep(300);
    shifts.push((await page.evaluate(() => window.shift)).toFixed(3));
    await context.close();
  }
  return shifts.join(', ');
});

// The site's own policy, or where it has none this one, written into its page.
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; object-src 'none'; base-uri 'none'";
await each('reports of the strict security policy from navigation to the menu', async (url) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  let reports = 0;
  page.on('console', (m) => { if (/Content Security Policy/.test(m.text()) && !/frame-ancestors/.test(m.text())) reports++; });
  await page.setRequestInterception(true);
  page.on('request', async (r) => {
    if (!r.url().endsWith('/index.html')) return r.continue();
    const html = await (await fetch(r.url())).text();
    const body = html.includes('Content-Security-Policy') ? html
      : html.replace('<meta charset="utf-8">', `<meta charset="utf-8"><meta http-equiv="Content-Security-Policy" content="${POLICY}">`);
    return r.respond({ status: 200, contentType: 'text/html', body });
  });
  await page.goto(`${url}/index.html`);
  const started = await page.waitForFunction(menuShown, { timeout: 10000 }).then(() => 'menu shown', () => 'no menu');
  await context.close();
  return `${reports} (${started})`;
});

// Pixels of the screen, in a screenshot, whose colour the canvas does not
// hold (the canvas holds only the palette): what the browser blended, with
// the blink in its hidden phase (what covers blinking cells shown).
await each('screen pixels in colours the canvas does not hold (1366 x 657 at 1, 1.25, 1.5, 1.75, 2, 3; 500 x 320 at 1)', async (url) => {
  const { decodePng } = await import('./png.mjs');
  const counts = [];
  for (const viewport of [1, 1.25, 1.5, 1.75, 2, 3].map((deviceScaleFactor) => ({ width: 1366, height: 657, deviceScaleFactor }))
    .concat([{ width: 500, height: 320 }])) {
    const context = await browser.createBrowserContext();  // no worker of an earlier visit
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(`${url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await perform(page, ABOUT);
    await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
    // The blink held in its hidden phase: the covers over the blinking suns shown.
    await page.evaluate(() => {
      for (const a of document.getAnimations()) {
        const at = a.effect.getKeyframes().find((f) => Number(f.opacity) === 1).computedOffset;
        a.pause();
        a.currentTime = (at + 0.01) * a.effect.getTiming().duration;
      }
    });
    await sleep(100);
    const { box, held } = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      const r = canvas.getBoundingClientRect();
      return { box: { x: r.x, y: r.y, w: r.width, h: r.height, ratio: devicePixelRatio }, held: [...colours] };
    });
    const colours = new Set(held);
    const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
    let stray = 0;
    for (let y = Math.floor(box.y * box.ratio); y < Math.ceil((box.y + box.h) * box.ratio); y++) {
      for (let x = Math.floor(box.x * box.ratio); x < Math.ceil((box.x + box.w) * box.ratio); x++) {
        const i = (y * shot.width + x) * 4;
        if (!colours.has((shot.rgba[i] << 16) | (shot.rgba[i + 1] << 8) | shot.rgba[i + 2])) stray++;
      }
    }
    counts.push(stray);
    await context.close();
  }
  return counts.join(', ');
});

await browser.close();
for (const server of Object.values(servers)) server.close();

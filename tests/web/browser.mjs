// Headless chromium for the browser tests, and a static server for the page
// on 127.0.0.1. Puppeteer downloads no browser: chromium is the system's.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { perform } from './steps.mjs';

export async function launch() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${fs.mkdtempSync(path.join(os.tmpdir(), 'orbitry-chromium-'))}`,
    '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    // A window of exactly the screen's 640 x 400 pixels: the canvas then
    // holds one pixel for each of the scripted device's, to compare them.
    defaultViewport: { width: 640, height: 400 },
  });
}

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the files of dir (a folder's index.html for the folder), and
// /blank.html (an empty page to measure against). server.stop() ends it and
// every connection it has open, as a network that has gone; while
// server.silent is set it takes requests and never answers them, as a
// captive portal or a dead cafe network does.
// A test file's rig: the site served and one browser, started before the
// file's tests and closed after them (rig.server, rig.browser).
export function servedWithBrowser(site) {
  const rig = {};
  before(async () => {
    rig.server = await serve(site);
    rig.browser = await launch();
  });
  after(async () => {
    await rig.browser?.close();
    rig.server?.close();
  });
  return rig;
}

export function serve(folder) {
  const dir = path.resolve(folder);
  const sockets = new Set();
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      if (server.silent) return;
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (name === '/blank.html') {
        res.writeHead(200, { 'Content-Type': 'text/html' });
        res.end('<!doctype html><title>blank</title>');
        return;
      }
      let file = path.join(dir, path.normalize(name));
      if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
      if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': fs.statSync(file).size });
      fs.createReadStream(file).pipe(res);
    });
    server.on('connection', (socket) => {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
    });
    server.stop = () => new Promise((done) => {
      server.close(() => done());
      for (const socket of sockets) socket.destroy();
    });
    server.listen(0, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}`;
      resolve(server);
    });
  });
}

// In a page: the program runs and its main menu is up.
export const menuShown = () => window.orbitry?.state === 'running' &&
  window.orbitry.text()[13].includes('Starship Builder Utility');

// The share of time (0 to 1) the main thread of a page at url is busy while
// it is left alone for seconds, once ready (a function run in the page) holds.
export async function idleCost(browser, url, ready, seconds) {
  const page = await browser.newPage();
  await page.goto(url);
  if (ready) await page.waitForFunction(ready);
  await new Promise((r) => setTimeout(r, 500));
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    const get = (n) => metrics.find((m) => m.name === n).value;
    return { task: get('TaskDuration'), at: get('Timestamp') };
  };
  const a = await busy();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const b = await busy();
  await page.close();
  return (b.task - a.task) / (b.at - a.at);
}

// --- the sizes and places the figures and tests measure ----------------------------

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const PHONE_LANDSCAPE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const TAX = ['key:Down', 'key:Enter'];  // the Planetary Tax Utility's first prompt
export const ABOUT = ['key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Enter'];

// Eight window sizes: the common laptop and desktop windows, a phone both ways.
export const SIZES = [
  { width: 1366, height: 657 }, { width: 1280, height: 689 }, { width: 1600, height: 789 },
  { width: 1920, height: 969 }, { width: 1536, height: 730 }, { width: 1440, height: 789 }, PHONE, PHONE_LANDSCAPE,
];
// Page zoom, as the browser gives it: fewer CSS pixels of more device pixels each.
export const zoomed = (zoom) => ({ width: Math.round(1366 / zoom), height: Math.round(657 / zoom), deviceScaleFactor: zoom });

// The share of time the main thread of page is busy over seconds.
export async function busy(page, seconds) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const read = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    const get = (n) => metrics.find((m) => m.name === n).value;
    return { task: get('TaskDuration'), at: get('Timestamp') };
  };
  const a = await read();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const b = await read();
  await session.detach();
  return (b.task - a.task) / (b.at - a.at);
}

// The share of the main thread's time busy at a blank page, the menu, a
// prompt and the About screen, each left alone for settle ms first (past
// the last tone and the title's animation) and then measured for seconds;
// the mean of rounds.
export async function idleFigures(b, url, { rounds = 2, seconds = 4, settle = 11000, menu = true } = {}) {
  const places = { blank: null, ...(menu ? { menu: [] } : {}), prompt: TAX, about: ABOUT };
  const sums = Object.fromEntries(Object.keys(places).map((k) => [k, 0]));
  for (let i = 0; i < rounds; i++) {
    for (const [name, steps] of Object.entries(places)) {
      const page = await b.newPage();
      await page.goto(steps ? `${url}/index.html` : `${url}/blank.html`);
      if (steps) {
        await page.waitForFunction(menuShown, { timeout: 20000 });
        await perform(page, steps);
        await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
      }
      await new Promise((r) => setTimeout(r, settle));
      sums[name] += (await busy(page, seconds)) / rounds;
      await page.close();
    }
  }
  return sums;
}


// From the page's first script on: every canvas draw and every timer the
// page sets is counted, in window.hiddenCalls while the page is hidden and
// in window.idleCalls while window.counting is set.
export function countDrawsAndTimers(page) {
  return page.evaluateOnNewDocument(() => {
    window.hiddenCalls = 0;
    window.idleCalls = 0;
    window.counting = false;
    const count = (f) => function (...args) {
      if (document.hidden) window.hiddenCalls++;
      if (window.counting) window.idleCalls++;
      return f.apply(this, args);
    };
    window.setTimeout = count(window.setTimeout);
    window.setInterval = count(window.setInterval);
    window.requestAnimationFrame = count(window.requestAnimationFrame);
    CanvasRenderingContext2D.prototype.putImageData = count(CanvasRenderingContext2D.prototype.putImageData);
  });
}

// Watches a paste on an open page: window.longest becomes the longest task
// from now on, and window.readMs the browser's own reading of the pasted
// text, timed apart from the page's work.
export function watchPaste(page) {
  return page.evaluate(() => {
    window.longest = 0;
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longest = Math.max(window.longest, e.duration);
    }).observe({ type: 'longtask' });
    const get = DataTransfer.prototype.getData;
    DataTransfer.prototype.getData = function (...args) {
      const start = performance.now();
      const text = get.apply(this, args);
      window.readMs = performance.now() - start;
      return text;
    };
  });
}

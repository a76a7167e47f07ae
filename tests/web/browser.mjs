// Headless chromium for the browser tests, and a static server for the page
// on 127.0.0.1. Puppeteer downloads no browser: chromium is the system's.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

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
    defaultViewport: { width: 1280, height: 800 },
  });
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

// Serves the files of dir, and /blank.html (an empty page to measure against).
export function serve(folder) {
  const dir = path.resolve(folder);
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (name === '/blank.html') {
        res.writeHead(200, { 'Content-Type': 'text/html' });
        res.end('<!doctype html><title>blank</title>');
        return;
      }
      const file = path.join(dir, path.normalize(name));
      if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(res);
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

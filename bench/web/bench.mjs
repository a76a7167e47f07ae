// The web page's first visit on a slow phone, measured from outside: each
// site given is served by a host that compresses nothing (Python's
// http.server), one that gzips every response on the fly, and one that
// serves the site's own .br and .gz copies (static compression), each
// behind a counter of the bytes it sends; chromium,
// cold each time, loads it on the phone profile with the network and CPU
// throttled for real (150 ms latency, 1.6 Mbit/s down, 750 kbit/s up, 4 x
// CPU, 412 x 823 at ratio 1.75). It records the bytes on the wire and the
// time from navigation to the first drawn title screen (median of the
// runs), then Lighthouse's mobile scores and largest contentful paint, and
// the files' sizes raw and compressed and the wasm's sections.
//
// node bench.mjs [--runs N] [--lighthouse N] NAME=SITE_DIR ...
//   e.g. before=build-web-before/site after=build-web/site
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PHONE = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
const NETWORK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const CPU_SLOWDOWN = 4;

const args = process.argv.slice(2);
let runs = 3;
let lighthouseRuns = 1;
const sites = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else if (args[i] === '--lighthouse') lighthouseRuns = Number(args[++i]);
  else {
    const [name, dir] = args[i].split('=');
    sites.push({ name, dir: path.resolve(dir) });
  }
}
if (sites.length === 0) {
  console.error('usage: node bench.mjs [--runs N] [--lighthouse N] NAME=SITE_DIR ...');
  process.exit(2);
}

// --- the hosts ---------------------------------------------------------------------------

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.gz': 'application/gzip',
  '.br': 'application/octet-stream',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest']);

// A static host in node, which answers a request for a file it has not
// changed since (If-Modified-Since) with 304, as static hosts do: 'gzip'
// compresses each response as it sends it
// (level 6, as hosts do); 'static' sends FILE.br or FILE.gz, when the site
// has one and the browser takes it, in place of FILE.
function nodeHost(dir, how) {
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (name.endsWith('/')) name += 'index.html';
      const file = path.join(dir, path.normalize(name));
      if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        res.writeHead(404);
        res.end();
        return;
      }
      const modified = fs.statSync(file).mtime;
      modified.setMilliseconds(0);
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (since >= modified.getTime()) {
        res.writeHead(304);
        res.end();
        return;
      }
      const ext = path.extname(file);
      const accepts = String(req.headers['accept-encoding'] || '');
      const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream', 'Last-Modified': modified.toUTCString() };
      let body = fs.readFileSync(file);
      if (COMPRESSIBLE.has(ext)) {
        headers.Vary = 'Accept-Encoding';
        if (how === 'gzip' && /\bgzip\b/.test(accepts)) {
          body = zlib.gzipSync(body, { level: 6 });
          headers['Content-Encoding'] = 'gzip';
        } else if (how === 'static') {
          for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
            if (new RegExp(`\\b${coding}\\b`).test(accepts) && fs.existsSync(file + suffix)) {
              body = fs.readFileSync(file + suffix);
              headers['Content-Encoding'] = coding;
              break;
            }
          }
        }
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(body);
    });
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      stop: () => new Promise((done) => { server.closeAllConnections(); server.close(() => done()); }),
    }));
  });
}

// Python's http.server, which sends every file as it is.
async function pythonHost(dir) {
  const port = await new Promise((resolve) => {
    const probe = http.createServer().listen(0, '127.0.0.1', () => {
      const { port: p } = probe.address();
      probe.close(() => resolve(p));
    });
  });
  const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
    { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; i++) {
    const up = await new Promise((resolve) => http.get(url, (r) => { r.resume(); resolve(true); }).on('error', () => resolve(false)));
    if (up) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  return { url, stop: async () => { child.kill(); } };
}

// A host behind a counter of every byte it sends, whoever asks (the page,
// the browser's own fetches of the manifest and the worker, the worker's).
async function counted(host) {
  const target = new URL(host.url);
  let sent = 0;
  const sockets = new Set();
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(target.port), target.hostname);
    for (const s of [client, upstream]) {
      sockets.add(s);
      s.on('close', () => sockets.delete(s));
      s.on('error', () => {});
    }
    upstream.on('data', (chunk) => { sent += chunk.length; });
    client.pipe(upstream);
    upstream.pipe(client);
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${proxy.address().port}/`,
    sent: () => sent,
    reset: () => { sent = 0; },
    stop: async () => {
      for (const s of sockets) s.destroy();
      await new Promise((done) => proxy.close(() => done()));
      await host.stop();
    },
  };
}

const HOSTS = {
  'compresses nothing': (dir) => pythonHost(dir),
  gzips: (dir) => nodeHost(dir, 'gzip'),
  'static .br/.gz': (dir) => nodeHost(dir, 'static'),
};

// --- one cold visit on the phone ---------------------------------------------------------

// From the page's first script on: the time of the first frame drawn with
// the title screen on it.
function watchTitle() {
  window.titleDrawnAt = null;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...a) {
    const r = put.apply(this, a);
    if (window.titleDrawnAt === null) window.titleDrawnAt = performance.now();
    return r;
  };
}

async function visit(browser, server) {
  const { url } = server;
  server.reset();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', NETWORK);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  let bytes = 0;
  const files = {};
  const urls = {};
  cdp.on('Network.requestWillBeSent', (e) => { urls[e.requestId] = e.request.url; });
  cdp.on('Network.loadingFinished', (e) => {
    bytes += e.encodedDataLength;
    const name = (urls[e.requestId] || '').replace(url, '') || 'index.html';
    files[name] = (files[name] || 0) + e.encodedDataLength;
  });
  await page.evaluateOnNewDocument(watchTitle);
  await page.goto(url);
  await page.waitForFunction(() => window.titleDrawnAt !== null && window.orbitry?.text().join('').includes('Orbitry'),
    { timeout: 60000, polling: 100 });
  const drawn = await page.evaluate(() => window.titleDrawnAt);
  await page.waitForNetworkIdle({ idleTime: 1000, timeout: 60000 });
  // The service worker installed and in control: its own fetches are done.
  await page.waitForFunction(() => navigator.serviceWorker?.controller, { timeout: 60000, polling: 200 });
  await new Promise((r) => setTimeout(r, 500));
  const all = server.sent();
  // A later visit, through the worker.
  server.reset();
  await page.reload();
  await page.waitForFunction(() => window.titleDrawnAt !== null, { timeout: 60000, polling: 100 });
  await page.waitForNetworkIdle({ idleTime: 1000, timeout: 60000 });
  const later = server.sent();
  await context.close();
  return { bytes, all, later, drawn, files };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function measureVisits() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    `--user-data-dir=${fs.mkdtempSync(path.join(os.tmpdir(), 'orbitry-bench-'))}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  const results = {};
  for (const [host, start] of Object.entries(HOSTS)) {
    for (const site of sites) {
      const server = await counted(await start(site.dir));
      const seen = [];
      for (let i = 0; i < runs; i++) seen.push(await visit(browser, server));
      await server.stop();
      results[`${host}|${site.name}`] = {
        bytes: median(seen.map((s) => s.bytes)), all: median(seen.map((s) => s.all)),
        later: median(seen.map((s) => s.later)),
        drawn: median(seen.map((s) => s.drawn)), files: seen[0].files,
      };
      console.error(`visits: ${host}, ${site.name}: ${JSON.stringify(results[`${host}|${site.name}`])}`);
    }
  }
  await browser.close();
  return results;
}

// --- Lighthouse's mobile profile (simulated Slow 4G, 4 x CPU) ---------------------------

async function measureLighthouse() {
  const results = {};
  const flags = ['--headless', '--disable-gpu', '--no-first-run'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromePath: CHROMIUM, chromeFlags: flags });
  try {
    for (const [host, start] of Object.entries(HOSTS)) {
      for (const site of sites) {
        const server = await start(site.dir);
        const seen = [];
        for (let i = 0; i < lighthouseRuns; i++) {
          const { lhr } = await lighthouse(server.url, {
            port: chrome.port, output: 'json', logLevel: 'error',
            onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
          });
          seen.push({
            performance: Math.round(lhr.categories.performance.score * 100),
            accessibility: Math.round(lhr.categories.accessibility.score * 100),
            bestPractices: Math.round(lhr.categories['best-practices'].score * 100),
            seo: Math.round(lhr.categories.seo.score * 100),
            lcp: lhr.audits['largest-contentful-paint'].numericValue / 1000,
            cls: lhr.audits['cumulative-layout-shift'].numericValue,
          });
        }
        await server.stop();
        results[`${host}|${site.name}`] = seen;
        console.error(`lighthouse: ${host}, ${site.name}: ${JSON.stringify(seen)}`);
      }
    }
  } finally {
    await chrome.kill();
  }
  return results;
}

// --- the files -----------------------------------------------------------------------------

const gz = (b) => zlib.gzipSync(b, { level: 9 }).length;
const br = (b) => zlib.brotliCompressSync(b, {
  params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: b.length },
}).length;

// The sections of a wasm: [name, bytes] for each, in order.
function wasmSections(bytes) {
  const names = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element',
    'code', 'data', 'datacount', 'tag'];
  const out = [];
  let at = 8;
  const leb = () => {
    let value = 0;
    let shift = 0;
    let byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = leb();
    const start = at;
    let name = names[id] ?? `#${id}`;
    if (id === 0) {
      const length = leb();
      name = `custom ${Buffer.from(bytes.subarray(at, at + length)).toString()}`;
    }
    if (id === 10) {
      at = start;
      name = `code (${leb()} functions)`;
    }
    out.push([name, size]);
    at = start + size;
  }
  return out;
}

const kb = (n) => (n / 1000).toFixed(1);

function fileTable() {
  const lines = [];
  const names = [...new Set(sites.flatMap((s) => fs.readdirSync(s.dir)))]
    .filter((n) => /\.(html|js|css|wasm|webmanifest)$/.test(n)).sort();
  lines.push(`| file (KB: raw / gzip -9 / brotli 11) | ${sites.map((s) => s.name).join(' | ')} |`);
  lines.push(`|---|${sites.map(() => '---:').join('|')}|`);
  for (const name of names) {
    const cells = sites.map((s) => {
      const file = path.join(s.dir, name);
      if (!fs.existsSync(file)) return '-';
      const b = fs.readFileSync(file);
      return `${kb(b.length)} / ${kb(gz(b))} / ${kb(br(b))}`;
    });
    lines.push(`| ${name} | ${cells.join(' | ')} |`);
  }
  lines.push('');
  lines.push(`| orbitry.wasm section (KB) | ${sites.map((s) => s.name).join(' | ')} |`);
  lines.push(`|---|${sites.map(() => '---:').join('|')}|`);
  const sections = sites.map((s) => wasmSections(fs.readFileSync(path.join(s.dir, 'orbitry.wasm'))));
  const kinds = [...new Set(sections.flat().map(([n]) => n.replace(/ \(.*/, '')))];
  for (const kind of kinds) {
    const cells = sections.map((list) => {
      const hit = list.find(([n]) => n.replace(/ \(.*/, '') === kind);
      return hit ? `${kb(hit[1])}${hit[0].includes('(') ? ` ${hit[0].replace(/^[^(]*/, '')}` : ''}` : '-';
    });
    lines.push(`| ${kind} | ${cells.join(' | ')} |`);
  }
  return lines.join('\n');
}

// --- the tables ------------------------------------------------------------------------------

const visits = await measureVisits();
const scores = lighthouseRuns > 0 ? await measureLighthouse() : {};
const cols = Object.keys(HOSTS).flatMap((h) => sites.map((s) => [h, s.name]));
const out = [];
out.push(`Phone profile for real: ${PHONE.width} x ${PHONE.height} at ${PHONE.deviceScaleFactor}, 150 ms, 1.6 Mbit/s down, ` +
  `750 kbit/s up, ${CPU_SLOWDOWN} x CPU; median of ${runs} cold visits. Lighthouse 12.2.3 mobile, ${lighthouseRuns} run(s) each.`);
out.push('');
out.push(`| what | ${cols.map(([h, s]) => `${h}: ${s}`).join(' | ')} |`);
out.push(`|---|${cols.map(() => '---:').join('|')}|`);
out.push(`| bytes on the wire, the page's own requests (KB) | ${cols.map(([h, s]) => kb(visits[`${h}|${s}`].bytes)).join(' | ')} |`);
out.push(`| bytes on the wire, the whole first visit with the worker's install (KB) | ${cols.map(([h, s]) => kb(visits[`${h}|${s}`].all)).join(' | ')} |`);
out.push(`| bytes on the wire, a later visit through the worker (KB) | ${cols.map(([h, s]) => kb(visits[`${h}|${s}`].later)).join(' | ')} |`);
out.push(`| title screen drawn, from navigation (s) | ${cols.map(([h, s]) => (visits[`${h}|${s}`].drawn / 1000).toFixed(2)).join(' | ')} |`);
if (lighthouseRuns > 0) {
  const range = (xs, f) => {
    const lo = Math.min(...xs);
    const hi = Math.max(...xs);
    return f(lo) === f(hi) ? f(lo) : `${f(lo)}-${f(hi)}`;
  };
  const row = (label, pick, f) => out.push(`| ${label} | ${cols.map(([h, s]) => range(scores[`${h}|${s}`].map(pick), f)).join(' | ')} |`);
  row('Lighthouse performance', (r) => r.performance, String);
  row('Lighthouse accessibility / best practices / SEO', (r) => r.accessibility * 1e6 + r.bestPractices * 1e3 + r.seo,
    (v) => `${Math.floor(v / 1e6)} / ${Math.floor(v / 1e3) % 1e3} / ${v % 1e3}`);
  row('Lighthouse largest contentful paint (s)', (r) => r.lcp, (v) => v.toFixed(2));
  row('Lighthouse layout shift (CLS)', (r) => r.cls, (v) => v.toFixed(3));
}
out.push('');
out.push(fileTable());
console.log(out.join('\n'));

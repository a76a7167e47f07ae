// The web edition as a web app, in headless chromium: the screen's size at
// common window sizes and zooms, the touch key bar and keyboards, composed
// input, what a screen reader reads and hears, copying the screen, the
// manifest and icons, the service worker and a start with no network, each
// way of failing to start, keys typed while loading, a long paste, the
// page at rest (idle time, nothing drawn while hidden), its security policy,
// no layout shift, reduced motion, only the palette's colours seen, and the
// page's polish. Screens are compared
// with the scripted device's, as in browser_test.mjs.
//
// node webapp_test.mjs --site DIR --dump SCRIPT_DUMP
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { test } from 'node:test';
import { ABOUT, PHONE, PHONE_LANDSCAPE, SIZES, TAX, countDrawsAndTimers, menuShown, serve, servedWithBrowser, watchPaste, zoomed } from './browser.mjs';
import { expectSameAsScripted, perform } from './steps.mjs';
import { decodePng } from './png.mjs';

const site = process.argv[process.argv.indexOf('--site') + 1];

// The site served and one browser for this file's tests.
const rig = servedWithBrowser(site);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const XY_RESULT = ['key:Down', 'key:Down', 'key:Down', 'key:Enter', 'type:0', 'key:Enter', 'type:0', 'key:Enter',
  'type:100', 'key:Enter', 'type:0', 'key:Enter', 'type:9', 'key:Enter', 'type:n', 'key:Enter'];

async function openMenu(viewport, url = `${rig.server.url}/index.html`) {
  const page = await rig.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(menuShown, { timeout: 20000 });
  return page;
}

// A copy of the site in a folder of its own, changed by change(dir), served
// on a port (and so an origin, with no service worker yet) of its own.
async function siteCopy(change = () => {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitry-site-'));
  fs.cpSync(site, dir, { recursive: true });
  change(dir);
  const copy = await serve(dir);
  copy.dir = dir;
  return copy;
}

// --- the screen fills the window ------------------------------------------------

// The canvas against the window: the share of its limiting dimension, and
// whether the canvas holds one pixel for each device pixel.
function fill(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const share = Math.max(box.width / window.innerWidth, box.height / window.innerHeight);
    return { share, width: box.width, height: box.height, pixels: canvas.width,
      sharp: Math.abs(canvas.width - box.width * window.devicePixelRatio) < 1,
      inside: box.left >= 0 && box.top >= 0 && box.right <= window.innerWidth + 0.5 && box.bottom <= window.innerHeight + 0.5 };
  });
}

test('the screen takes at least 90 % of the window\'s limiting dimension, at eight sizes and two zooms, sharp', async () => {
  const page = await openMenu();
  for (const viewport of [...SIZES, zoomed(1.25), zoomed(1.75)]) {
    await page.setViewport(viewport);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const f = await fill(page);
    const what = `${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor ?? 1}`;
    assert.ok(f.share >= 0.9, `${what}: ${(100 * f.share).toFixed(1)} % (${f.width} x ${f.height})`);
    assert.ok(f.sharp, `${what}: ${f.pixels} canvas pixels for ${f.width} CSS pixels`);
    assert.ok(f.inside, `${what}: inside the window`);
  }
  await page.close();
});

// --- touch: the key bar and the right keyboard ------------------------------------

async function tapKey(page, key) {
  const button = await page.$(`#keybar button[data-key="${key}"]`);
  const box = await button.boundingBox();
  await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

test('the key bar: every key reaches the program as the keyboard\'s, on targets of 44 x 44 or more', async () => {
  for (const viewport of [PHONE, PHONE_LANDSCAPE]) {
    const page = await openMenu(viewport);
    const sizes = await page.$$eval('#keybar button:not([hidden])', (buttons) => buttons.map((b) => {
      const r = b.getBoundingClientRect();
      return { name: b.getAttribute('aria-label') || b.textContent, width: r.width, height: r.height,
        inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight };
    }));
    // 15 keys, and in portrait the control that shows the whole screen.
    assert.equal(sizes.length, viewport === PHONE ? 16 : 15);
    for (const s of sizes) {
      assert.ok(s.width >= 44 && s.height >= 44 && s.inside, `${viewport.width} x ${viewport.height}: ${JSON.stringify(s)}`);
    }
    const screen = await (await page.$('#screen')).boundingBox();
    const bar = await (await page.$('#keybar')).boundingBox();
    assert.ok(bar.y >= screen.y + screen.height - 0.5 || bar.x >= screen.x + screen.width - 0.5, 'beside or below the screen');
    await page.close();
  }
  // In the menu, in a prompt, and out of a list with Esc: each key as the scripted device takes it.
  const page = await openMenu(PHONE);
  const runs = [
    [['ArrowDown', 'key:Down'], ['ArrowUp', 'key:Up'], ['End', 'key:End'], ['Home', 'key:Home'],
      ['PageDown', 'key:PgDn'], ['PageUp', 'key:PgUp'], ['F1', 'key:F1'], ['ArrowDown', 'key:Down'],
      ['Enter', 'key:Enter'], ['type:123', 'type:123'], ['ArrowLeft', 'key:Left'], ['Backspace', 'key:Backspace'],
      ['ArrowRight', 'key:Right'], [' ', 'key:Space'], ['Enter', 'key:Enter']],
    [['Enter', 'key:Enter'], ['Escape', 'key:Esc']],
  ];
  for (const run of runs) {
    const steps = [];
    if (run !== runs[0]) await page.reload().then(() => page.waitForFunction(menuShown));
    for (const [key, step] of run) {
      if (key.startsWith('type:')) await perform(page, [key]);
      else await tapKey(page, key);
      steps.push(step);
      await expectSameAsScripted(page, steps);
    }
  }
  await page.close();
});

test('the touch keyboard: numbers for a number, letters for a yes or no; composed text typed once; no nodes kept', async () => {
  const page = await openMenu(PHONE);
  const session = await page.createCDPSession();
  await perform(page, TAX);
  await page.waitForFunction(() => document.getElementById('typing').inputMode === 'decimal');
  assert.equal(await page.$eval('#typing', (t) => t.enterKeyHint), 'next');
  // A tap on the screen brings up the keyboard; a composing keyboard types "12".
  const screen = await (await page.$('#screen')).boundingBox();
  await page.touchscreen.tap(screen.x + screen.width / 2, screen.y + screen.height / 2);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
  await session.send('Input.imeSetComposition', { text: '1', selectionStart: 1, selectionEnd: 1 });
  await session.send('Input.imeSetComposition', { text: '12', selectionStart: 2, selectionEnd: 2 });
  await session.send('Input.insertText', { text: '12' });
  await expectSameAsScripted(page, [...TAX, 'type:12']);
  // A thousand characters typed: the field's nodes stay as they were.
  const nodes = async () => {
    await session.send('HeapProfiler.collectGarbage');
    return (await session.send('Memory.getDOMCounters')).nodes;
  };
  const first = await nodes();
  for (let i = 0; i < 1000; i++) await session.send('Input.insertText', { text: String(i % 10) });
  const last = await nodes();
  console.log(`# DOM nodes: ${first} before 1,000 typed characters, ${last} after`);
  assert.ok(last <= first + 2, `${first} nodes grew to ${last}`);
  await page.close();

  // The yes or no of the XY Distance Calculator: letters, and "n" composed is "n".
  const yn = await openMenu(PHONE);
  const ynSession = await yn.createCDPSession();
  const steps = XY_RESULT.slice(0, -2);
  await perform(yn, steps);
  await yn.waitForFunction(() => document.getElementById('typing').inputMode === 'text' &&
    document.getElementById('typing').enterKeyHint === 'done');
  await yn.focus('#typing');
  await ynSession.send('Input.imeSetComposition', { text: 'n', selectionStart: 1, selectionEnd: 1 });
  await ynSession.send('Input.insertText', { text: 'n' });
  await expectSameAsScripted(yn, [...steps, 'type:n']);
  await yn.close();
});

// --- a screen reader reads it; a player copies it ---------------------------------

const saidText = (page) => page.$eval('#said', (s) => s.textContent);
async function heard(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('said').textContent),
    { timeout: 5000 }, pattern.source).catch(() => {});
  const text = await saidText(page);
  assert.match(text, pattern);
  return text;
}

function names(node, out = []) {
  if (node.name) out.push(node.name);
  for (const child of node.children || []) names(child, out);
  return out;
}

test('the accessibility tree holds the rows, and the live region says what a key changed', async () => {
  const page = await openMenu();
  await heard(page, /Starship Builder Utility, 1 of 6/);
  let tree = names(await page.accessibility.snapshot({ interestingOnly: false })).join('\n');
  for (const text of ['Orbitry for VGA Planets v3.0', 'Make a selection Please', 'Planetary Tax Utility', 'Exit']) {
    assert.ok(tree.includes(text), `the tree has ${text}`);
  }
  await perform(page, ['key:Down']);
  const down = await heard(page, /^Planetary Tax Utility, 2 of 6$/);
  assert.ok(!down.includes('Starship'), `only the new item: ${down}`);
  // A prompt, then what is typed.
  await perform(page, ['key:Enter']);
  await heard(page, /Tax Rate Imposed =/);
  await perform(page, ['type:12']);
  await heard(page, /^12$/);
  // A result window, then the closing question and its answer.
  await page.close();
  const xy = await openMenu();
  await perform(xy, XY_RESULT);
  await heard(xy, /Time Needed \(in Theory\)= 1\.234568/);
  tree = names(await xy.accessibility.snapshot({ interestingOnly: false })).join('\n');
  assert.ok(tree.includes('At Warp 9 , The Time Needed is = 2'), 'the result window in the tree');
  await perform(xy, ['key:Space']);
  await heard(xy, /Check Another Distance \? No, 1 of 2$/);
  await perform(xy, ['key:Right']);
  await heard(xy, /^Yes, 2 of 2$/);
  // The error tones as a word.
  await perform(xy, ['key:Enter', 'key:Esc']);
  await xy.close();
  const menu = await openMenu();
  await perform(menu, ['type:z']);
  await heard(menu, /^Error\b/);
  // No control a reader cannot see: nothing focusable is hidden from it.
  const hidden = await menu.$$eval('button, textarea, a[href], [tabindex]', (els) => els
    .filter((el) => el.closest('[aria-hidden="true"]')).map((el) => el.id || el.outerHTML.slice(0, 60)));
  assert.deepEqual(hidden, []);
  await menu.close();
});

test('select-all and copy, and the Copy screen control, give the 25 rows as text', async () => {
  await rig.browser.defaultBrowserContext().overridePermissions(rig.server.url, ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  const page = await openMenu();
  await perform(page, XY_RESULT);
  await heard(page, /Press any key/);
  const rows = await page.evaluate(() => window.orbitry.text().map((r) => r.replace(/ +$/, '')));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied.split('\n').length, 25);
  assert.deepEqual(copied.split('\n'), rows);
  assert.ok(copied.includes('┌────────────────────[Distances & Times]'), 'with the box characters');
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.$eval('#copy', (b) => b.click());
  await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t.length > 0));
  assert.deepEqual((await page.evaluate(() => navigator.clipboard.readText())).split('\n'), rows);
  await page.close();
});

// --- installable and offline ---------------------------------------------------------

// Width and height from a PNG's header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.slice(1, 4)], [0x50, 0x4e, 0x47]);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('the manifest, its icons and a favicon; the browser finds the page installable', async () => {
  const page = await openMenu();
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Orbitry for VGA Planets');
  assert.equal(manifest.short_name, 'Orbitry');
  assert.ok(manifest.description.length > 20);
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color, '#0000aa');
  assert.equal(manifest.background_color, '#000000');
  const sizes = Object.fromEntries(manifest.icons.map((i) => [`${i.sizes} ${i.purpose}`,
    pngSize(fs.readFileSync(path.join(site, i.src)))]));
  assert.deepEqual(sizes, { '192x192 any': [192, 192], '512x512 any': [512, 512], '512x512 maskable': [512, 512] });
  assert.deepEqual(pngSize(fs.readFileSync(path.join(site, 'favicon.png'))), [32, 32]);
  const head = await page.evaluate(() => ({
    icon: document.querySelector('link[rel="icon"]').href, theme: document.querySelector('meta[name="theme-color"]').content,
    description: document.querySelector('meta[name="description"]').content,
  }));
  assert.match(head.icon, /favicon\.png$/);
  assert.equal(head.theme, '#0000aa');
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await page.close();
});

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });

test('the service worker controls the page, which then starts with no network, and a new build replaces the old', async () => {
  const copy = await siteCopy();
  const page = await openMenu(undefined, `${copy.url}/`);
  await controlled(page);
  const first = await page.evaluate(() => caches.keys());
  assert.equal(first.length, 1);
  assert.match(first[0], /^orbitry-[0-9a-f]{16}$/);
  // A new build: another page and so another worker.
  const index = path.join(copy.dir, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="build" content="two">\n<title>'));
  const worker = path.join(copy.dir, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '[0-9a-f]+'/, "const VERSION = '0123456789abcdef'"));
  await page.reload();
  await page.waitForFunction(menuShown);
  assert.equal(await page.$eval('meta[name="build"]', (m) => m.content), 'two', 'the new page at once, not the old');
  await page.waitForFunction(() => caches.keys().then((k) => k.join() === 'orbitry-0123456789abcdef'), { timeout: 10000 });
  // No network at all: the page, its program and its icons come from the cache.
  await page.setOfflineMode(true);
  await copy.stop();
  await page.reload();
  await page.waitForFunction(menuShown, { timeout: 20000 });
  assert.equal(await page.$eval('meta[name="build"]', (m) => m.content), 'two', 'the new build offline');
  await perform(page, ['key:Down', 'key:Enter']);
  await expectSameAsScripted(page, ['key:Down', 'key:Enter']);
  await page.close();
});

test('with a network that takes connections and never answers, the installed page starts from its cache', async () => {
  const copy = await siteCopy();
  const page = await openMenu(undefined, `${copy.url}/`);
  await controlled(page);
  copy.silent = true;
  await page.reload({ waitUntil: 'domcontentloaded', timeout: 20000 });
  await page.waitForFunction(menuShown, { timeout: 20000, polling: 'raf' });
  const ms = await page.evaluate(() => performance.now());
  console.log(`# a start from the cache while the network never answers: the menu ${ms.toFixed(0)} ms after navigation`);
  await perform(page, ['key:Down', 'key:Enter']);
  await expectSameAsScripted(page, ['key:Down', 'key:Enter']);
  await page.close();
  await copy.stop();
});

// --- loading and failures ----------------------------------------------------------------

const noticeOf = (page) => page.$eval('#notice', (n) => ({
  shown: !n.hidden, text: n.querySelector('#notice-text').textContent, retry: !n.querySelector('#retry').hidden,
}));

test('each way of failing to start says what went wrong and what to do, and Retry starts it once it can', async () => {
  const wasm = fs.readFileSync(path.join(site, 'orbitry.wasm'));
  const cases = [
    ['the wasm missing', (dir) => fs.rmSync(path.join(dir, 'orbitry.wasm')), /no orbitry\.wasm, the program itself\. Retry later/,
      (dir) => fs.writeFileSync(path.join(dir, 'orbitry.wasm'), wasm)],
    ['the wasm damaged', (dir) => fs.writeFileSync(path.join(dir, 'orbitry.wasm'), 'not a program'), /arrived damaged\. Retry/,
      (dir) => fs.writeFileSync(path.join(dir, 'orbitry.wasm'), wasm)],
    ['orbitry.js missing', (dir) => fs.renameSync(path.join(dir, 'orbitry.js'), path.join(dir, 'gone.js')),
      /its loader orbitry\.js did not arrive\. Check the connection and retry/,
      (dir) => fs.renameSync(path.join(dir, 'gone.js'), path.join(dir, 'orbitry.js'))],
    ['orbitry-page.js missing', (dir) => fs.renameSync(path.join(dir, 'orbitry-page.js'), path.join(dir, 'gone.js')),
      /its page script orbitry-page\.js did not arrive\. Check the connection and retry/,
      (dir) => fs.renameSync(path.join(dir, 'gone.js'), path.join(dir, 'orbitry-page.js'))],
  ];
  for (const [what, breakIt, said, mend] of cases) {
    const copy = await siteCopy(breakIt);
    const page = await rig.browser.newPage();
    await page.goto(`${copy.url}/index.html`);
    await page.waitForFunction(() => { const n = document.getElementById('notice'); return !n.hidden && !/Loading/.test(n.textContent); });
    const n = await noticeOf(page);
    assert.match(n.text, said, what);
    assert.ok(n.retry, `${what}: a Retry`);
    mend(copy.dir);
    await page.click('#retry');
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await page.close();
    copy.close();
  }
  // Blocked on its way (a network that fails it), then let through.
  const copy = await siteCopy();
  const page = await rig.browser.newPage();
  await page.setRequestInterception(true);
  let block = true;
  page.on('request', (r) => (block && r.url().endsWith('/orbitry.wasm') ? r.abort('blockedbyclient') : r.continue()));
  await page.goto(`${copy.url}/index.html`);
  await page.waitForFunction(() => /could not be downloaded/.test(document.getElementById('notice-text').textContent));
  assert.ok((await noticeOf(page)).retry);
  block = false;
  await page.click('#retry');
  await page.waitForFunction(menuShown, { timeout: 20000 });
  await page.close();
  copy.close();
  // A browser without WebAssembly.
  const old = await rig.browser.newPage();
  await old.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await old.goto(`${rig.server.url}/index.html`);
  await old.waitForFunction(() => !document.getElementById('notice').hidden && /WebAssembly/.test(document.getElementById('notice-text').textContent));
  assert.match((await noticeOf(old)).text, /this browser does not run WebAssembly\. Open the page in a current browser/);
  await old.close();
  // The folder's page from a file points to the one file that works there.
  const file = await rig.browser.newPage();
  await file.goto(pathToFileURL(path.resolve(site, 'index.html')).href);
  await file.waitForFunction(() => !document.getElementById('notice-link').hidden);
  const link = await file.$eval('#notice-link', (a) => a.href);
  assert.equal(link, pathToFileURL(path.resolve(site, 'orbitry.html')).href);
  await file.click('#notice-link');
  await file.waitForFunction(menuShown, { timeout: 20000 });
  await file.close();
});

test('from a host that compresses nothing the program comes as its gzip copy, or as it is where that copy is missing or wrong', async () => {
  const wasm = fs.readFileSync(path.join(site, 'orbitry.wasm'));
  const cases = [
    ['the copy beside it', () => {}, ['GET orbitry.wasm.gz', 'HEAD orbitry.wasm']],
    ['no copy', (dir) => fs.rmSync(path.join(dir, 'orbitry.wasm.gz')), ['GET orbitry.wasm', 'GET orbitry.wasm.gz', 'HEAD orbitry.wasm']],
    ['a copy that inflates to no program', (dir) => fs.writeFileSync(path.join(dir, 'orbitry.wasm.gz'), zlib.gzipSync(Buffer.concat([wasm, wasm]))),
      ['GET orbitry.wasm', 'GET orbitry.wasm.gz', 'HEAD orbitry.wasm']],
  ];
  for (const [what, change, asked] of cases) {
    const copy = await siteCopy(change);
    const page = await rig.browser.newPage();
    const seen = [];
    page.on('request', (r) => {
      const name = r.url().slice(copy.url.length + 1);
      if (name.startsWith('orbitry.wasm')) seen.push(`${r.method()} ${name}`);
    });
    await page.goto(`${copy.url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    assert.deepEqual(seen.sort(), asked, what);  // asked: in sorted order
    await expectSameAsScripted(page, []);
    await page.close();
    copy.close();
  }
});

test('while the program loads a notice says so, and keys typed meanwhile reach it when it starts', async () => {
  const page = await rig.browser.newPage();
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    if (r.url().endsWith('/orbitry.wasm')) setTimeout(() => r.continue(), 1500);
    else r.continue();
  });
  const copy = await siteCopy();
  await page.goto(`${copy.url}/index.html`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => /Loading Orbitry/.test(document.getElementById('notice-text').textContent) &&
    !document.getElementById('notice').hidden);
  assert.equal(await page.evaluate(() => window.orbitry?.state), 'loading');
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
  await page.waitForFunction(() => window.orbitry.state === 'running', { timeout: 20000 });
  await expectSameAsScripted(page, ['key:Down', 'key:Down', 'key:Down', 'key:Enter']);
  assert.equal(await page.$eval('#notice', (n) => n.hidden), true);
  await page.close();
  copy.close();
});

// --- a long paste --------------------------------------------------------------------------

test('a paste of ten million characters types what the line takes, the page reading only the head of it', async () => {
  await rig.browser.defaultBrowserContext().overridePermissions(rig.server.url, ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  const page = await openMenu();
  await perform(page, TAX);
  await page.evaluate(() => navigator.clipboard.writeText('7'.repeat(1e7)));
  await watchPaste(page);
  // While the page handles the paste: the longest string it splits or walks
  // character by character.
  await page.evaluate(() => {
    window.pasteTask = 0;
    window.walked = 0;
    const watch = (proto, name) => {
      const f = proto[name];
      proto[name] = function (...args) {
        if (window.pasting) window.walked = Math.max(window.walked, String(this).length);
        return f.apply(this, args);
      };
    };
    watch(String.prototype, 'split');
    watch(String.prototype, Symbol.iterator);
    window.addEventListener('paste', () => { window.pasting = true; window.pasteAt = performance.now(); }, true);
    window.addEventListener('paste', () => { window.pasting = false; window.pasteTask = performance.now() - window.pasteAt; });
  });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.pasteTask > 0);
  await sleep(200);
  const { longest, pasteTask, readMs, walked } = await page.evaluate(() => ({
    longest: window.longest, pasteTask: window.pasteTask, readMs: window.readMs, walked: window.walked,
  }));
  console.log(`# a paste of 10^7 characters: the browser reads it in ${readMs.toFixed(0)} ms, the page's own work ` +
    `${(pasteTask - readMs).toFixed(2)} ms, the longest task ${longest.toFixed(0)} ms; the longest string walked ${walked}`);
  // 256 characters (the queue's) take at most 512 code units, and a line break two more.
  assert.ok(walked > 0 && walked <= 2 * 256 + 2, `the page walked a string of ${walked} code units`);
  await expectSameAsScripted(page, [...TAX, `type:${'7'.repeat(256)}`]);
  await page.close();
});

// --- at rest: nothing drawn while left alone or hidden --------------------------------

// Idle time itself is a figure (figures.mjs measures it against a blank
// page); what the test holds is its cause: left alone, a blinking prompt and
// the About screen's suns keep blinking with no canvas draw and no timer of
// the page's, the compositor running their animations.
test('a blinking prompt and the About screen left alone draw nothing and set no timer', async () => {
  for (const [name, steps] of [['prompt', TAX], ['About', ABOUT]]) {
    const page = await rig.browser.newPage();
    await countDrawsAndTimers(page);
    await page.goto(`${rig.server.url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await perform(page, steps);
    await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
    await sleep(1500);  // the last tone's end and the audio's suspension
    const frames = await page.evaluate(() => { window.counting = true; return window.orbitry.frames; });
    await sleep(3000);
    const after = await page.evaluate(() => ({
      calls: window.idleCalls,
      frames: window.orbitry.frames,
      running: document.getAnimations().filter((an) => an.playState === 'running').length,
    }));
    assert.equal(after.calls, 0, `${name}: a draw or a timer while left alone`);
    assert.equal(after.frames, frames, `${name}: a frame while left alone`);
    assert.ok(after.running > 0, `${name}: nothing blinking`);
    await page.close();
  }
});

test('nothing is drawn and no timer runs while the page is hidden; shown again it goes on in order', async () => {
  const page = await rig.browser.newPage();
  await countDrawsAndTimers(page);
  await page.evaluateOnNewDocument(() => {
    // The page's AudioContext, to see it suspended when no tone is due.
    const Context = window.AudioContext;
    window.AudioContext = function (...args) {
      window.audio = new Context(...args);
      return window.audio;
    };
  });
  // Hidden during the title's animation, then shown.
  await page.goto(`${rig.server.url}/index.html`);
  await page.waitForFunction(() => window.orbitry?.state === 'running');
  const other = await rig.browser.newPage();
  await other.bringToFront();
  await sleep(100);
  const hiddenAt = await page.evaluate(() => [document.visibilityState, window.orbitry.frames]);
  assert.equal(hiddenAt[0], 'hidden');
  await sleep(2000);
  assert.deepEqual(await page.evaluate(() => [window.orbitry.frames, window.hiddenCalls]), [hiddenAt[1], 0],
    'no frame and no timer while hidden');
  await page.bringToFront();
  await page.waitForFunction(menuShown, { timeout: 20000 });
  await expectSameAsScripted(page, []);
  // At a prompt, with the error tones mid-way: hidden, then shown; the tones in their order.
  await perform(page, ['type:z']);
  await other.bringToFront();
  await sleep(1000);
  assert.equal(await page.evaluate(() => window.hiddenCalls), 0);
  await page.bringToFront();
  await page.waitForFunction(() => window.orbitry.tones().length === 3);
  assert.deepEqual(await page.evaluate(() => window.orbitry.tones()), [{ hz: 1000, ms: 55 }, { hz: 1500, ms: 110 }, { hz: 500, ms: 55 }]);
  await page.waitForFunction(() => window.audio?.state === 'suspended', { timeout: 5000 });
  await perform(page, TAX);
  await expectSameAsScripted(page, ['type:z', ...TAX]);
  await other.close();
  await page.close();
});

// --- a strict security policy, nothing moving, and a polished citizen ----------------

// From the page's first moment: every report of its security policy, as
// the page sees it (window.violations) and as the console says it (log).
async function watchPolicy(page) {
  const log = [];
  page.on('console', (m) => { if (/Content Security Policy|Refused to/i.test(m.text())) log.push(m.text()); });
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  return log;
}

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; object-src 'none'; base-uri 'none'";

test('under its strict security policy the page and the single file start and take keys, with no policy error', async () => {
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  assert.ok(!/<script(?![^>]*\bsrc=)[^>]*>/.test(html), 'no inline script');
  assert.ok(!/\son[a-z]+=/.test(html) && !/\sstyle=/.test(html), 'no inline handler or style');
  for (const url of [`${rig.server.url}/index.html`, pathToFileURL(path.resolve(site, 'orbitry.html')).href]) {
    const page = await rig.browser.newPage();
    const log = await watchPolicy(page);
    await page.goto(url);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    if (url.startsWith('http')) assert.equal(policy, POLICY);
    else assert.match(policy, /^default-src 'none'; script-src ('sha256-[A-Za-z0-9+/=]+' ){3}'wasm-unsafe-eval'; style-src 'sha256-[^']+';/);
    await perform(page, TAX);
    await expectSameAsScripted(page, TAX);
    assert.deepEqual(await page.evaluate(() => window.violations), [], url);
    assert.deepEqual(log, [], url);
    await page.close();
  }
});

test('nothing moves from navigation to the menu: no layout shift, with or without the key bar', async () => {
  for (const viewport of [{ width: 1366, height: 657 }, PHONE, { width: 1000, height: 700, deviceScaleFactor: 1.75 }]) {
    const page = await rig.browser.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      window.shifts = [];
      new PerformanceObserver((list) => window.shifts.push(...list.getEntries().map((e) => e.value)))
        .observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(`${rig.server.url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await sleep(300);
    assert.deepEqual(await page.evaluate(() => window.shifts), [], JSON.stringify(viewport));
    await page.close();
  }
});

test('asked for less motion, blinking cells and the cursor are shown steady', async () => {
  // The About screen's blinking suns, and a prompt's cursor.
  for (const steps of [ABOUT, TAX]) {
    const page = await rig.browser.newPage();
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await page.goto(`${rig.server.url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await perform(page, steps);
    await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
    await sleep(600);
    // Nothing laid over the canvas, which holds every cell shown.
    const still = await page.evaluate(() => ({
      animations: document.getAnimations().length,
      covers: document.querySelectorAll('#blinks > div > div').length,
    }));
    assert.deepEqual(still, { animations: 0, covers: 0 }, steps.join());
    // Motion allowed again, it blinks again.
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'no-preference' }]);
    await page.waitForFunction(() => document.getAnimations().length > 0);
    await page.close();
  }
});

// The colours a person sees of the canvas: the count of pixels of each
// colour outside the program's sixteen, in a screenshot of the page.
async function strayColours(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height, ratio: devicePixelRatio };
  });
  const palette = new Set(await page.evaluate(() => {
    const style = getComputedStyle(document.documentElement);
    return Array.from({ length: 16 }, (_, n) => style.getPropertyValue(`--colour-${n}`).trim());
  }));
  assert.equal(palette.size, 16);
  const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  const stray = new Map();
  const [x0, y0] = [Math.floor(box.x * box.ratio), Math.floor(box.y * box.ratio)];
  const [x1, y1] = [Math.ceil((box.x + box.w) * box.ratio), Math.ceil((box.y + box.h) * box.ratio)];
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * shot.width + x) * 4;
      const hex = `#${[0, 1, 2].map((k) => shot.rgba[i + k].toString(16).padStart(2, '0')).join('')}`;
      if (!palette.has(hex)) stray.set(hex, (stray.get(hex) || 0) + 1);
    }
  }
  return Object.fromEntries(stray);
}

test('the screen shows only the program\'s sixteen colours at every pixel ratio, and in windows under 640 device pixels', async () => {
  const views = [
    ...[1, 1.25, 1.5, 1.75, 2, 3].map((deviceScaleFactor) => ({ width: 1366, height: 657, deviceScaleFactor })),
    { width: 1000, height: 700, deviceScaleFactor: 1.75 },
    { width: 500, height: 320, deviceScaleFactor: 1 },   // 500 device pixels across
    { width: 500, height: 320, deviceScaleFactor: 1.25 },
    { width: 300, height: 200, deviceScaleFactor: 2 },
  ];
  for (const viewport of views) {
    const page = await rig.browser.newPage();
    await page.setViewport(viewport);
    await page.goto(`${rig.server.url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await perform(page, ABOUT);  // text in many colours, the shaded frame, blinking suns
    await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
    // In both phases of the blink: each animation held in its shown phase, then its hidden one.
    for (const phase of ['shown', 'hidden']) {
      await page.evaluate((hidden) => {
        for (const a of document.getAnimations()) {
          const frames = a.effect.getKeyframes();
          const at = frames.find((f) => f.opacity === (hidden ? '1' : '0') || f.opacity === (hidden ? 1 : 0)).computedOffset;
          a.pause();
          a.currentTime = (at + 0.01) * a.effect.getTiming().duration;
        }
      }, phase === 'hidden');
      assert.deepEqual(await strayColours(page), {}, `${JSON.stringify(viewport)}, ${phase}`);
    }
    await page.close();
  }
});

test('a polished page: dark controls in the program\'s colours, a manifest id, a description and picture for shared links', async () => {
  const page = await openMenu();
  const look = await page.evaluate(() => {
    const again = document.getElementById('again');
    again.hidden = false;
    const style = getComputedStyle(again);
    const meta = (p) => document.querySelector(`meta[property="${p}"]`)?.content;
    return {
      scheme: getComputedStyle(document.documentElement).colorScheme,
      button: [style.backgroundColor, style.color],
      og: [meta('og:title'), meta('og:description'), meta('og:image')],
    };
  });
  assert.equal(look.scheme, 'dark');
  assert.deepEqual(look.button, ['rgb(0, 0, 170)', 'rgb(255, 255, 255)']);
  assert.equal(look.og[0], 'Orbitry for VGA Planets');
  assert.ok(look.og[1].length > 40, look.og[1]);
  assert.ok(fs.existsSync(path.join(site, look.og[2])), `the picture ${look.og[2]}`);
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.id, './');
  await page.close();
});

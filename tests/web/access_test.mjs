// The page for a phone held upright, a screen reader and a keyboard, in
// headless chromium: the active window followed across a phone's width,
// what the live region says (from the program's description of the screen),
// the focus reaching the page's controls and coming back, touch targets, the
// touch keyboard coming up by itself, and axe-core's checks at the menu, a
// prompt, a result and a question, on a desktop and a phone.
//
// node access_test.mjs --site DIR --dump SCRIPT_DUMP
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { PHONE, PHONE_LANDSCAPE, TAX, menuShown, servedWithBrowser } from './browser.mjs';
import { cellPoint, expectSameAsScripted, perform } from './steps.mjs';
import { decodePng } from './png.mjs';

const site = process.argv[process.argv.indexOf('--site') + 1];
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The site served and one browser for this file's tests.
const rig = servedWithBrowser(site);

const PHONE_SMALL = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1366, height: 657 };
const GOVERNMENT = [...TAX, 'type:10', 'key:Enter', 'type:1000000', 'key:Enter', 'type:10000', 'key:Enter'];
const TAX_RESULT = [...GOVERNMENT, 'key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Enter', 'key:Enter'];
const QUESTION = [...TAX_RESULT, 'key:Space'];

async function openMenu(viewport) {
  const page = await rig.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await page.goto(`${rig.server.url}/index.html`);
  await page.waitForFunction(menuShown, { timeout: 20000 });
  return page;
}

const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// The active window as the player sees it: its rows' height and its box in
// CSS pixels, and the room above the key bar.
async function activeSeen(page) {
  await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
  await settle(page);
  return page.evaluate(() => {
    const box = document.getElementById('frame').getBoundingClientRect();
    const bar = document.getElementById('keybar');
    const win = window.orbitry.description().active.shadowed;
    const cellW = box.width / 80;
    const cellH = box.height / 25;
    return {
      row: cellH,
      left: box.left + (win.left - 1) * cellW, right: box.left + win.right * cellW,
      top: box.top + (win.top - 1) * cellH, bottom: box.top + win.bottom * cellH,
      roomW: window.innerWidth, roomH: bar.hidden ? window.innerHeight : bar.getBoundingClientRect().top,
      view: window.orbitry.view, columns: win.right - win.left + 1, ratio: window.devicePixelRatio,
    };
  });
}

// --- a phone held upright follows the active window ----------------------------------

// The pixels of a screenshot inside the box (CSS pixels) whose colour is not
// one of the program's sixteen: none where the window is drawn sharp.
async function strayIn(page, box) {
  const palette = new Set(await page.evaluate(() => {
    const style = getComputedStyle(document.documentElement);
    return Array.from({ length: 16 }, (_, n) => style.getPropertyValue(`--colour-${n}`).trim());
  }));
  const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  let stray = 0;
  for (let y = Math.ceil(box.top * box.ratio); y < Math.floor(box.bottom * box.ratio); y++) {
    for (let x = Math.ceil(box.left * box.ratio); x < Math.floor(box.right * box.ratio); x++) {
      const i = (y * shot.width + x) * 4;
      const hex = `#${[0, 1, 2].map((k) => shot.rgba[i + k].toString(16).padStart(2, '0')).join('')}`;
      if (!palette.has(hex)) stray++;
    }
  }
  return stray;
}

test('a phone held upright shows the menu, a pick list and the tax input window whole, in rows of 14 CSS px or more', async () => {
  for (const viewport of [PHONE, PHONE_SMALL]) {
    const page = await openMenu(viewport);
    for (const [name, steps] of [['the main menu', []], ['the tax input window', TAX],
      ['the government list', GOVERNMENT.slice(TAX.length)]]) {
      await perform(page, steps);
      const seen = await activeSeen(page);
      const what = `${name} at ${viewport.width} x ${viewport.height}: ${JSON.stringify(seen)}`;
      assert.equal(seen.view, 'window', what);
      assert.ok(seen.row >= 14 - 0.01, what);  // as the layout rounds the frame, to 64ths
      assert.ok(seen.left >= -0.01 && seen.right <= seen.roomW + 0.01 && seen.top >= -0.01 && seen.bottom <= seen.roomH + 0.01, what);
      // Across the width: short of it by less than a device pixel a column.
      assert.ok(seen.roomW - (seen.right - seen.left) < seen.columns / seen.ratio, `${what}: across the width`);
      assert.equal(await strayIn(page, seen), 0, `${what}: only the program's colours`);
    }
    // The key bar's control: the whole screen, and back to the window.
    await page.$eval('#view', (b) => b.click());
    await settle(page);
    const whole = await page.evaluate(() => ({ view: window.orbitry.view, box: document.getElementById('frame').getBoundingClientRect().toJSON(),
      pressed: document.getElementById('view').getAttribute('aria-pressed') }));
    assert.equal(whole.view, 'screen');
    assert.equal(whole.pressed, 'false');
    assert.ok(whole.box.left >= 0 && whole.box.right <= viewport.width + 0.01, JSON.stringify(whole.box));
    await page.$eval('#view', (b) => b.click());
    assert.equal((await activeSeen(page)).view, 'window');
    await page.close();
  }
});

test('a landscape phone and a desktop keep the whole screen; moving to the next window is instant under reduced motion', async () => {
  for (const viewport of [PHONE_LANDSCAPE, DESKTOP]) {
    const page = await openMenu(viewport);
    await perform(page, TAX);
    const seen = await activeSeen(page);
    assert.equal(seen.view, 'screen', `${viewport.width} x ${viewport.height}`);
    assert.equal(await page.$eval('#view', (b) => b.hidden), true, 'no control where the screen is always whole');
    await page.close();
  }
  // A move at the same scale glides, but not under reduced motion.
  const page = await openMenu(PHONE);
  const moving = () => page.$eval('#frame', (f) => {
    f.classList.add('gliding');
    return getComputedStyle(f).transitionDuration;
  });
  assert.notEqual(await moving(), '0s');
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  assert.equal(await moving(), '0s');
  await page.close();
});

// --- what the live region says ---------------------------------------------------------

// Every text the live region has said, from now on, in window.saidLog.
function logSaid(page) {
  return page.evaluate(() => {
    window.saidLog = [];
    if (window.saidWatched) return;
    window.saidWatched = true;
    const said = document.getElementById('said');
    new MutationObserver(() => {
      const text = said.textContent.trim();
      if (text) window.saidLog.push(text);
    }).observe(said, { childList: true, characterData: true, subtree: true });
  });
}
async function saidAfter(page, steps, last) {
  await logSaid(page);
  await perform(page, steps);
  await page.waitForFunction((source) => window.saidLog.some((t) => new RegExp(source).test(t)), { timeout: 5000 },
    last.source).catch(() => {});
  await new Promise((r) => setTimeout(r, 800));  // anything said after it would come by now
  return page.evaluate(() => window.saidLog);
}

// The menu, once the live region has told it.
async function menuTold(viewport) {
  const page = await openMenu(viewport);
  await page.waitForFunction(() => document.getElementById('said').textContent.includes('1 of 6'), { timeout: 5000 });
  return page;
}

test('the live region: the latest state once still, items with their place, a prompt and what it takes, the error tones', async () => {
  const page = await menuTold();
  assert.match(await page.$eval('#said', (s) => s.textContent),
    /^Orbitry for VGA Planets v3\.0\. .*Make a selection Please \.\.\. Starship Builder Utility, 1 of 6$/);
  assert.deepEqual(await saidAfter(page, ['key:Down'], /2 of 6/), ['Planetary Tax Utility, 2 of 6']);
  assert.deepEqual(await saidAfter(page, ['key:Enter'], /Tax Rate Imposed/),
    ['Orbitry Tax Calculator v3.0 BY ZARQUELL. Planet INFO? Tax Rate Imposed =, a number']);
  // Typed quickly: one announcement of what stands typed.
  await logSaid(page);
  await page.keyboard.type('12345678');
  await page.waitForFunction(() => window.saidLog.length > 0, { timeout: 5000 });
  await new Promise((r) => setTimeout(r, 800));
  assert.deepEqual(await page.evaluate(() => window.saidLog), ['12345678']);
  // Wiped, and text where a number is asked: the line said, and the prompt again.
  assert.deepEqual(await saidAfter(page, ['key:Esc', 'type:x', 'key:Enter'], /Redo from start/),
    ['Redo from start. Tax Rate Imposed =, a number']);
  await page.close();
  // The error tones, as a word.
  const menu = await menuTold();
  assert.deepEqual(await saidAfter(menu, ['type:z'], /Error/), ['Error']);
  // A key held down: where it ended, once.
  await logSaid(menu);
  for (let i = 0; i < 4; i++) await menu.keyboard.press('ArrowDown');
  await menu.waitForFunction(() => window.saidLog.length > 0, { timeout: 5000 });
  await new Promise((r) => setTimeout(r, 800));
  assert.deepEqual(await menu.evaluate(() => window.saidLog), ['About Orbitry, 5 of 6']);
  await menu.close();
});

// --- the keyboard reaches the page's controls and comes back -------------------------------

test('the focus starts on the program; F2 reaches the page\'s controls, with a ring, and comes back; the text copy stays hidden', async () => {
  const page = await openMenu(DESKTOP);
  const focused = () => page.evaluate(() => {
    const el = document.activeElement;
    const style = getComputedStyle(el);
    const reader = document.getElementById('reader').getBoundingClientRect();
    return { id: el.id, ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
      readerHidden: reader.width <= 1 && reader.height <= 1 };
  });
  assert.equal((await focused()).id, 'screen');
  await page.keyboard.press('F2');
  const control = await focused();
  assert.equal(control.id, 'copy');
  assert.ok(control.ring, 'a visible focus ring');
  assert.ok(control.readerHidden, 'the text copy stays out of sight');
  await page.keyboard.press('F2');
  assert.equal((await focused()).id, 'screen', 'F2 again: back to the program');
  // From a control, Tab is the page's: it moves on and the program hears nothing.
  const tones = await page.evaluate(() => window.orbitry.tones().length);
  await page.keyboard.press('F2');
  await page.keyboard.press('Tab');
  assert.notEqual((await focused()).id, 'copy');
  assert.equal(await page.evaluate(() => window.orbitry.tones().length), tones, 'the program heard no key');
  await expectSameAsScripted(page, []);
  // The hint says which key, shown beside the screen where it leaves room.
  assert.match(await page.$eval('#hint', (h) => h.textContent), /F2/);
  const hint = await page.evaluate(() => {
    const nav = document.getElementById('controls');
    return { shown: getComputedStyle(nav).opacity === '1', right: nav.getBoundingClientRect().right,
      screen: document.getElementById('screen').getBoundingClientRect().left };
  });
  assert.ok(hint.shown && hint.right <= hint.screen, JSON.stringify(hint));
  // A click on the screen brings the focus back to the program as well.
  await page.focus('#copy');
  const { x, y } = await cellPoint(page, 1, 1);
  await page.mouse.click(x, y);
  assert.equal((await focused()).id, 'screen');
  await page.close();
});

// --- touch ----------------------------------------------------------------------------------

test('a phone: every control at least 44 x 44 CSS px; a tap that opens a calculator brings up its keyboard', async () => {
  const page = await openMenu(PHONE);
  const small = await page.$$eval('button, a[href], textarea', (els) => els.filter((el) => el.getClientRects().length > 0 &&
    getComputedStyle(el).visibility !== 'hidden' && el.id !== 'typing').map((el) => {
    const r = el.getBoundingClientRect();
    return { name: el.id || el.textContent, width: r.width, height: r.height };
  }).filter((s) => s.width < 44 || s.height < 44));
  assert.deepEqual(small, []);
  // Two taps on the Planetary Tax Utility: the highlight, then the calculator.
  const description = await page.evaluate(() => window.orbitry.description());
  const item = description.focus.place;
  const { x, y } = await cellPoint(page, item.top + 1, item.left + 2);
  await page.touchscreen.tap(x, y);
  await page.waitForFunction(() => window.orbitry.waiting && window.orbitry.description().focus.position === 2, { polling: 'raf' });
  const next = await cellPoint(page, item.top + 1, item.left + 2);
  await page.touchscreen.tap(next.x, next.y);
  await page.waitForFunction(() => window.orbitry.description().focus.kind === 'prompt', { timeout: 5000 });
  await page.waitForFunction(() => document.activeElement.id === 'typing', { timeout: 2000 });
  assert.equal(await page.$eval('#typing', (t) => `${t.inputMode} ${t.enterKeyHint}`), 'decimal next');
  await page.close();
});

// --- axe-core -------------------------------------------------------------------------------

test('axe-core finds no violation at the menu, a prompt, a result and a question, on a desktop and a phone', async () => {
  for (const viewport of [DESKTOP, PHONE]) {
    const page = await openMenu(viewport);
    // Run by the driver, as the page's security policy refuses an inline script tag.
    await page.evaluate(axeSource);
    let done = [];
    for (const [name, steps] of [['the menu', []], ['a prompt', TAX], ['a result', TAX_RESULT], ['a question', QUESTION]]) {
      await perform(page, steps.slice(done.length));
      done = steps;
      await expectSameAsScripted(page, steps);
      const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, [], `${name} at ${viewport.width} x ${viewport.height}`);
    }
    await page.close();
  }
});

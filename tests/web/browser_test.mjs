// The web edition in headless chromium, driven the way a person drives it:
// real key presses and mouse clicks at the pixels of a cell (puppeteer's
// keyboard and mouse, never calls into the page). Every screen is compared
// cell for cell (characters and attributes) with what the scripted device
// shows for the same steps (orbitry_script_dump).
//
// node browser_test.mjs --site DIR --single HTML --dump SCRIPT_DUMP [--figures]
// CHROMIUM names the browser (default: chromium on PATH, else /usr/bin/chromium).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { idleCost, menuShown, servedWithBrowser } from './browser.mjs';
import { cellPoint, expectSameAsScripted, perform, scripted } from './steps.mjs';

const option = (name) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : undefined;
};
const site = option('--site');
const single = option('--single');

// The site served and one browser for this file's tests.
const rig = servedWithBrowser(site);

// The FNV-1a hash of the canvas's bytes, as orbitry_script_dump hashes the
// pixels of the scripted device's screen.
function canvasHash(page) {
  return page.evaluate(() => {
    const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 400).data;
    let h = 2166136261;
    for (let i = 0; i < data.length; i++) h = Math.imul(h ^ data[i], 16777619) >>> 0;
    return h;
  });
}

// In a page: what the player sees of the canvas's pixels in a rectangle
// (canvas pixels), as getImageData gives them: the canvas with the blinking
// laid over it in its present phase.
function installSeen(page) {
  return page.evaluate(() => {
    window.seenPixels = (x, y, w, h) => {
      const canvas = document.getElementById('screen');
      const data = canvas.getContext('2d').getImageData(x, y, w, h).data;
      const box = canvas.getBoundingClientRect();
      const scale = canvas.width / box.width;
      for (const el of document.querySelectorAll('#blinks > div > div')) {
        const style = getComputedStyle(el);
        if (parseFloat(getComputedStyle(el.parentElement).opacity) < 0.5) continue;
        const [r, g, b] = style.backgroundColor.match(/\d+/g).map(Number);
        const o = el.getBoundingClientRect();
        const x0 = Math.round((o.left - box.left) * scale), y0 = Math.round((o.top - box.top) * scale);
        const x1 = Math.round((o.right - box.left) * scale), y1 = Math.round((o.bottom - box.top) * scale);
        for (let py = Math.max(y, y0); py < Math.min(y + h, y1); py++) {
          for (let px = Math.max(x, x0); px < Math.min(x + w, x1); px++) {
            data.set([r, g, b], ((py - y) * w + (px - x)) * 4);
          }
        }
      }
      return data;
    };
  });
}

async function openMenu(url = `${rig.server.url}/index.html`, viewport = undefined) {
  const page = await rig.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(menuShown, { timeout: 20000 });
  return page;
}

// Opens the page, gives it steps and checks it against the scripted device.
async function visit(steps, url) {
  const page = await openMenu(url);
  await perform(page, steps);
  return { page, want: await expectSameAsScripted(page, steps) };
}

// --- the cases ------------------------------------------------------------------

test('the title screen and the menu, in their cells, colours and pixels', async () => {
  const page = await openMenu();
  const want = await expectSameAsScripted(page, []);
  assert.equal(want.text[2].slice(28, 56), 'Orbitry for VGA Planets v3.0');
  assert.equal(want.attributes[0], 0x13, 'cyan on blue');
  assert.equal(want.attributes[13 * 80 + 22], 0x07, 'the highlighted item');
  // The canvas: 640 x 400 screen pixels; the title window's top frame line
  // (row 2, columns 13 to 71) runs black on grey with no gap between cells.
  const pixels = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, 640, 400).data;
    const at = (x, y) => Array.from(data.slice((y * 640 + x) * 4, (y * 640 + x) * 4 + 3));
    const frame = [];
    for (let x = 12 * 8 + 4; x < 70 * 8 + 4; x++) frame.push(at(x, 16 + 8).join());
    return { size: [c.width, c.height], blue: at(2, 2), grey: at(14 * 8 + 1, 2 * 16 + 1), frame };
  });
  assert.deepEqual(pixels.size, [640, 400]);
  assert.deepEqual(pixels.blue, [0, 0, 0xAA]);
  assert.deepEqual(pixels.grey, [0xAA, 0xAA, 0xAA]);
  assert.deepEqual([...new Set(pixels.frame)], ['0,0,0'], 'one unbroken black line');
  assert.equal(await canvasHash(page), want.pixels, 'every pixel as the device draws the scripted screen');
  await page.close();
});

test('a menu item by keys, another by two clicks', async () => {
  await (await visit(['key:Down', 'key:Down', 'key:Enter'])).page.close();
  // The first click moves the bar to the XY Distance Calculator, the second opens it.
  const { page, want } = await visit(['click:17,30', 'click:17,30']);
  assert.match(want.text[4], /Starting Planet X Cord\. =/);
  await page.close();
});

test('the page keeps the keys and clicks the program takes, and no more', async () => {
  const page = await openMenu();
  // Noted after the page's own handlers: whether each event was kept from the browser.
  await page.evaluate(() => {
    window.kept = [];
    for (const type of ['keydown', 'contextmenu', 'mousedown']) {
      window.addEventListener(type, (e) => window.kept.push(`${type} ${e.key ?? e.button} ${e.defaultPrevented}`));
    }
  });
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('F11');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  await perform(page, ['rclick:15,30']);
  const kept = await page.evaluate(() => window.kept);
  assert.deepEqual(kept, ['keydown ArrowDown true', 'keydown F11 false', 'keydown Control false',
    'keydown c false', 'mousedown 2 true', 'contextmenu 2 true']);
  // The right button is a click for the program: the bar moves to the item.
  await expectSameAsScripted(page, ['key:Down', 'rclick:15,30']);
  await page.close();
});

const calculators = {
  'Starship Builder': ['key:Enter', 'key:Enter', 'key:Down', 'key:Enter', 'key:Enter', 'key:Enter', 'key:Enter',
    'type:y', 'key:Enter', 'type:10', 'key:Enter'],
  'Planetary Tax': ['key:Down', 'key:Enter', 'type:10', 'key:Enter', 'type:1000000', 'key:Enter', 'type:10000',
    'key:Enter', 'key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Enter',
    'key:Up', 'key:Up', 'key:Up', 'key:Up', 'key:Up', 'key:Enter'],
  'Planetary Defense': ['key:Down', 'key:Down', 'key:Enter', 'type:18', 'key:Enter', 'type:50', 'key:Enter',
    'type:5', 'key:Enter', 'type:20', 'key:Enter'],
  'XY Distance': ['key:Down', 'key:Down', 'key:Down', 'key:Enter', 'type:0', 'key:Enter', 'type:0', 'key:Enter',
    'type:100', 'key:Enter', 'type:0', 'key:Enter', 'type:9', 'key:Enter', 'type:n', 'key:Enter'],
};
const results = {
  'Starship Builder': [2, 'Cost of Ship is             = 100 MC.'],
  'Planetary Tax': [10, 'Max amount of tax collected @ % 10 is =  120 '],
  'Planetary Defense': [16, 'The planet has shield equal to that of a 168 KT ship'],
  'XY Distance': [5, 'Time Needed (in Theory)= 1.234568 '],
};

for (const [name, steps] of Object.entries(calculators)) {
  test(`the ${name} calculator, read back to the character`, async () => {
    const { page, want } = await visit(steps);
    const [row, text] = results[name];
    assert.ok(want.text[row].includes(text), `row ${row + 1}: ${want.text[row]}`);
    await page.close();
  });
}

test('the typing cursor shows where the answer goes', async () => {
  const { page, want } = await visit(['key:Down', 'key:Down', 'key:Down', 'key:Enter', 'type:12']);
  assert.equal(want.cursor.visible, true);
  // On the canvas: the two bottom pixel rows of its cell, in the cell's
  // black foreground on grey, blinking.
  const { row, col } = want.cursor;
  await installSeen(page);
  const dark = await page.evaluate(async (x0, y0) => {
    const samples = [];
    for (let i = 0; i < 16; i++) {
      const data = window.seenPixels(x0, y0 + 14, 8, 2);
      let n = 0;
      for (let p = 0; p < data.length; p += 4) n += data[p] === 0 ? 1 : 0;
      samples.push(n);
      await new Promise((r) => setTimeout(r, 40));
    }
    return samples;
  }, (col - 1) * 8, (row - 1) * 16);
  assert.ok(dark.includes(16) && dark.includes(0), `a blinking bar: ${dark}`);
  await page.close();
});

test('pasted text types its first line', async () => {
  const page = await openMenu();
  await rig.browser.defaultBrowserContext().overridePermissions(rig.server.url, ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  const steps = ['key:Down', 'key:Down', 'key:Down', 'key:Enter'];
  await perform(page, steps);
  await page.evaluate(() => navigator.clipboard.writeText('250\nrest'));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await expectSameAsScripted(page, [...steps, 'type:250']);
  await page.close();
});

test('a touch screen types through its own keyboard', async () => {
  // A phone in landscape.
  const page = await openMenu(undefined, { width: 844, height: 390, hasTouch: true, isMobile: true });
  const steps = ['key:Down', 'key:Down', 'key:Down', 'key:Enter'];
  await perform(page, steps);
  const { x, y } = await cellPoint(page, 25, 2);
  await page.touchscreen.tap(x, y);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing', 'the tap brings up the keyboard');
  // Text typed as an on-screen keyboard types it: input events, no keydown.
  for (const ch of '12') await page.keyboard.sendCharacter(ch);
  await expectSameAsScripted(page, [...steps, 'type:12']);
  // Pasted there too, only the first line is typed.
  await rig.browser.defaultBrowserContext().overridePermissions(rig.server.url, ['clipboard-read', 'clipboard-write',
    'clipboard-sanitized-write']);
  await page.evaluate(() => navigator.clipboard.writeText('3\n4'));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await expectSameAsScripted(page, [...steps, 'type:123']);
  await page.close();
});

test('the error tones are heard as 1000, 1500 and 500 Hz for 1, 2 and 1 ticks', async () => {
  const page = await rig.browser.newPage();
  // Notes every oscillator the page starts, with its times on the audio clock.
  await page.evaluateOnNewDocument(() => {
    window.heard = [];
    const start = OscillatorNode.prototype.start;
    const stop = OscillatorNode.prototype.stop;
    OscillatorNode.prototype.start = function (when) {
      this.noted = { hz: this.frequency.value, type: this.type, start: when };
      window.heard.push(this.noted);
      return start.call(this, when);
    };
    OscillatorNode.prototype.stop = function (when) {
      this.noted.stop = when;
      return stop.call(this, when);
    };
  });
  await page.goto(`${rig.server.url}/index.html`);
  await page.waitForFunction(menuShown);
  await perform(page, ['type:z']);  // no menu item starts with z
  await page.waitForFunction(() => window.heard.length === 3 && window.heard[2].stop !== undefined);
  const tones = await page.evaluate(() => window.orbitry.tones());
  assert.deepEqual(tones, [{ hz: 1000, ms: 55 }, { hz: 1500, ms: 110 }, { hz: 500, ms: 55 }]);
  assert.deepEqual(tones, scripted(['type:z']).tones);
  const heard = await page.evaluate(() => window.heard);
  assert.deepEqual(heard.map((h) => [h.hz, h.type]), [[1000, 'square'], [1500, 'square'], [500, 'square']]);
  heard.forEach((h, i) => {
    assert.ok(Math.abs(h.stop - h.start - tones[i].ms / 1000) < 1e-9, `tone ${i + 1} lasts ${h.stop - h.start}`);
    if (i > 0) assert.ok(h.start >= heard[i - 1].stop - 1e-9, `tone ${i + 1} starts after tone ${i}`);
  });
  await page.close();
});

test('the page is handed what the screen shows: the item with its place, a prompt and what it takes, a refusal', async () => {
  const page = await openMenu();
  await perform(page, ['key:Down']);
  await page.waitForFunction(() => window.orbitry.description().focus.position === 2);
  const menu = await page.evaluate(() => window.orbitry.description());
  assert.equal(menu.active.title, 'Make a selection Please ...');
  assert.deepEqual(menu.focus, {
    kind: 'item', place: { top: 15, left: 23, bottom: 15, right: 50 }, text: 'Planetary Tax Utility', position: 2, count: 6,
  });
  await perform(page, ['type:z']);  // no menu item starts with z
  await page.waitForFunction(() => window.orbitry.description().heard.includes('refused'));
  await perform(page, ['key:Enter']);
  await page.waitForFunction(() => window.orbitry.description().focus.kind === 'prompt');
  const prompt = await page.evaluate(() => window.orbitry.description());
  assert.equal(prompt.active.title, 'Planet INFO?');
  assert.equal(prompt.focus.text, 'Tax Rate Imposed =');
  assert.equal(prompt.focus.takes, 'number');
  assert.deepEqual(prompt.focus.place, { top: 5, left: 39, bottom: 5, right: 80 });
  await page.close();
});

test('the About screen, and any key back to the menu', async () => {
  const steps = ['key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Enter'];
  const { page, want } = await visit(steps);
  assert.ok(want.text[7].includes('Orbitry is a collection of utilities designed'));
  await perform(page, ['key:Right']);
  await expectSameAsScripted(page, [...steps, 'key:Right']);
  await page.close();
});

test('blinking cells blink at about 2 Hz', async () => {
  // The About screen's row 25: the title between two blinking suns.
  const { page, want } = await visit(['key:Down', 'key:Down', 'key:Down', 'key:Down', 'key:Enter']);
  const col = [...want.text[24]].indexOf('\u263C') + 1;
  assert.ok(col > 0 && want.attributes[24 * 80 + col - 1] & 0x80, 'a blinking sun on row 25');
  // The sun's lit pixels, every 50 ms for two seconds.
  await installSeen(page);
  const lit = await page.evaluate(async (x0) => {
    const samples = [];
    for (let i = 0; i < 40; i++) {
      const data = window.seenPixels(x0, 24 * 16, 8, 16);
      let n = 0;
      for (let p = 0; p < data.length; p += 4) n += data[p] === 0xFF ? 1 : 0;  // bright white on blue
      samples.push(n);
      await new Promise((r) => setTimeout(r, 50));
    }
    return samples;
  }, (col - 1) * 8);
  const changes = lit.filter((n, i) => i > 0 && (n > 0) !== (lit[i - 1] > 0)).length;
  assert.ok(lit.some((n) => n > 0) && lit.some((n) => n === 0), `shown and hidden: ${lit}`);
  assert.ok(changes >= 5 && changes <= 11, `${changes} changes in two seconds: ${lit}`);
  await page.close();
});

test('the closing question answered by mouse', async () => {
  const steps = [...calculators['XY Distance'], 'key:Space'];
  const { page, want } = await visit(steps);
  // The question box's "Yes": the first click moves the highlight, the second answers.
  const row = want.text.findIndex((r) => r.includes('Check Another Distance ?'));
  assert.ok(row > 0, 'the question is shown');
  const yesRow = want.text.findIndex((r, i) => i > row && r.includes('Yes'));
  const yes = [yesRow + 1, want.text[yesRow].indexOf('Yes') + 2];
  const clicks = [`click:${yes}`, `click:${yes}`];
  await perform(page, clicks);
  const again = await expectSameAsScripted(page, [...steps, ...clicks]);
  assert.match(again.text[4], /Starting Planet X Cord\. =/, 'Yes: another distance');
  await page.close();
});

test('"Exit" leaves the empty blue screen, then the page offers to start again', async () => {
  const page = await openMenu();
  const steps = ['key:Up', 'key:Enter'];
  await perform(page, steps);
  await page.waitForFunction(() => window.orbitry.state === 'ended');
  const want = await expectSameAsScripted(page, steps);
  assert.equal(want.ended, true);
  assert.ok(want.text.every((r) => r === ' '.repeat(80)));
  assert.ok(want.attributes.every((a) => a === 0x1F), 'bright white on blue');
  assert.equal(await canvasHash(page), want.pixels, 'every pixel blue');
  const offer = await page.$eval('#notice', (n) => ({ shown: !n.hidden, text: n.textContent }));
  assert.ok(offer.shown);
  assert.match(offer.text, /Start again/);
  // A click on the screen starts the program again.
  const { x, y } = await cellPoint(page, 12, 40);
  await page.mouse.click(x, y);
  await page.waitForFunction(menuShown);
  await expectSameAsScripted(page, []);
  assert.equal(await page.$eval('#notice', (n) => n.hidden), true);
  await page.close();
});

// The canvas's box, its pixels, and the room it has (the window less the key bar).
async function screenFit(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const bar = document.getElementById('keybar');
    let roomW = window.innerWidth;
    let roomH = window.innerHeight;
    if (!bar.hidden) {
      if (bar.classList.contains('below')) roomH -= bar.offsetHeight;
      else roomW -= bar.offsetWidth;
    }
    return { x: box.x, y: box.y, width: box.width, height: box.height, pixels: [canvas.width, canvas.height],
      ratio: window.devicePixelRatio, roomW, roomH, windowW: window.innerWidth, windowH: window.innerHeight };
  });
}

const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

test('a window resize keeps the screen whole, as large as the room allows in whole-pixel cells', async () => {
  const page = await openMenu();
  const before = await canvasHash(page);
  for (const viewport of [{ width: 1500, height: 1000 }, { width: 700, height: 500 }, { width: 2000, height: 1300 },
    { width: 740, height: 360 }, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 1280, height: 720, deviceScaleFactor: 3, isMobile: true, hasTouch: true }]) {
    await page.setViewport(viewport);
    await settle(page);
    const fit = await screenFit(page);
    const what = `${viewport.width} x ${viewport.height} at ${fit.ratio}: canvas ${fit.width} x ${fit.height}`;
    assert.ok(Math.abs(fit.width / fit.height - 1.6) < 0.01, `${what}: 16:10`);
    assert.ok(Math.max(fit.width / fit.roomW, fit.height / fit.roomH) >= 0.9, `${what}: fills the room`);
    assert.ok(fit.x >= 0 && fit.y >= 0 && fit.x + fit.width <= fit.windowW + 0.5 && fit.y + fit.height <= fit.windowH + 0.5,
      `${what}: inside the window`);
    assert.equal(fit.pixels[0] % 80, 0, `${what}: whole cells`);
    if (fit.width * fit.ratio >= 640) {
      assert.ok(Math.abs(fit.pixels[0] - fit.width * fit.ratio) < 1, `${what}: one canvas pixel to a device pixel`);
    }
  }
  await page.setViewport({ width: 640, height: 400 });
  await settle(page);
  await expectSameAsScripted(page, []);
  assert.equal(await canvasHash(page), before, 'the same pixels');
  // And the mouse still finds its cells at another scale.
  await page.setViewport({ width: 1500, height: 1000 });
  await settle(page);
  await perform(page, ['click:17,30']);
  await expectSameAsScripted(page, ['click:17,30']);
  await page.close();
});

test('the single-file page opens from file://', async () => {
  const { page } = await visit(['key:Down', 'key:Enter'], pathToFileURL(path.resolve(single)).href);
  // The folder's page from file:// cannot fetch its wasm, and says what to do.
  await page.goto(pathToFileURL(path.resolve(site, 'index.html')).href);
  await page.waitForFunction(() => !document.getElementById('notice').hidden);
  assert.match(await page.$eval('#notice', (n) => n.textContent), /could not start.*open orbitry\.html/);
  await page.close();
});

test('idle cost: the waiting menu costs about what a blank page costs', async () => {
  const blank = await idleCost(rig.browser, `${rig.server.url}/blank.html`, null, 3);
  const menu = await idleCost(rig.browser, `${rig.server.url}/index.html`, menuShown, 3);
  console.log(`# idle main-thread time: blank page ${(blank * 100).toFixed(3)} %, menu ${(menu * 100).toFixed(3)} %`);
  assert.ok(menu < blank + 0.02, `menu ${menu} against blank ${blank}: the waiting page must not busy the CPU`);
});

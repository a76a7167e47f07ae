// The figures of the page for a screen reader, a keyboard and a phone held
// upright, side by side with a previous build of the page, in one run: the
// focus at load and after Tab in the menu, axe-core's violations at the menu
// (desktop and phone), what the live region says after Down, after 12345678
// typed at 60 ms a key and after a refused key, the touch targets under
// 44 x 44 CSS px on a phone, and the menu's row height there.
//
// node access_figures.mjs --site DIR --previous DIR
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { launch, menuShown, serve } from './browser.mjs';

const option = (name) => process.argv[process.argv.indexOf(name) + 1];
const axe = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const sites = { before: option('--previous'), after: option('--site') };
const browser = await launch();
const wait = (ms) => new Promise((r) => setTimeout(r, ms));
const rows = {};
for (const [name, dir] of Object.entries(sites)) {
  const server = await serve(dir);
  const out = {};
  const open = async (vp) => {
    const page = await browser.newPage();
    if (vp) await page.setViewport(vp);
    await page.goto(`${server.url}/index.html`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    await wait(1200);
    await page.evaluate(() => {
      window.log = [];
      const said = document.getElementById('said');
      new MutationObserver(() => { const t = said.textContent.trim(); if (t) window.log.push(t); }).observe(said, { childList: true, characterData: true, subtree: true });
    });
    return page;
  };
  const desk = { width: 1366, height: 657 };
  let page = await open(desk);
  out.focusAtLoad = await page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  const tones0 = await page.evaluate(() => window.orbitry.tones().length);
  await page.keyboard.press('Tab');
  await wait(300);
  out.tabInMenu = { focus: await page.evaluate(() => document.activeElement.id || document.activeElement.tagName),
    tones: (await page.evaluate(() => window.orbitry.tones().length)) - tones0 };
  out.axeDesktopMenu = await page.evaluate(async (src) => { eval(src); return (await window.axe.run(document)).violations.map((v) => v.id); }, axe);
  await page.evaluate(() => { window.log = []; });
  await page.keyboard.press('ArrowDown');
  await wait(1000);
  out.down = await page.evaluate(() => window.log.splice(0));
  await page.keyboard.press('Enter');
  await wait(1500);
  await page.evaluate(() => { window.log = []; });
  await page.keyboard.type('12345678', { delay: 60 });
  await wait(1200);
  out.typed12345678at60ms = await page.evaluate(() => window.log.splice(0));
  await page.close();
  page = await open(desk);
  await page.keyboard.type('z');
  await wait(1000);
  out.refused = await page.evaluate(() => window.log.splice(0));
  await page.close();
  const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  page = await open(phone);
  out.smallestTarget = await page.$$eval('button, a[href]', (els) => els.filter((el) => el.getClientRects().length > 0)
    .map((el) => { const r = el.getBoundingClientRect(); return { id: el.id || el.textContent, w: Math.round(r.width), h: Math.round(r.height) }; })
    .filter((b) => b.w < 44 || b.h < 44));
  out.axePhoneMenu = await page.evaluate(async (src) => { eval(src); return (await window.axe.run(document)).violations.map((v) => v.id); }, axe);
  out.rowMenu = await page.evaluate(() => (document.getElementById('frame').getBoundingClientRect().height / 25).toFixed(2));
  await page.close();
  rows[name] = out;
  server.close();
}
console.log(JSON.stringify(rows, null, 1));
await browser.close();

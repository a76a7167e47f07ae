import { launch, serve } from './browser.mjs';
const server = await serve('../../build-web/site');
const browser = await launch();
const page = await browser.newPage();
await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true });
page.on('console', (m) => console.log('console:', m.text()));
page.on('pageerror', (e) => console.log('pageerror:', e.message));
await page.goto(`${server.url}/index.html`);
await page.waitForFunction(() => window.orbitry?.state === 'running' && window.orbitry.text()[13].includes('Starship'));
await page.evaluate(() => { window.ev = []; for (const t of ['touchstart','touchend','mousedown','focusin','blur']) document.addEventListener(t, e => ev.push(t + ':' + (e.target.id||e.target.tagName)), true); });
for (const k of ['ArrowDown','ArrowDown','ArrowDown','Enter']) { await page.waitForFunction(() => window.orbitry.waiting); await page.keyboard.press(k); }
await page.waitForFunction(() => window.orbitry.waiting && window.orbitry.cursor().visible);
const box = await (await page.$('#screen')).boundingBox();
console.log(box, await page.evaluate(() => [document.getElementById('keybar').className, document.getElementById('keybar').getBoundingClientRect().toJSON()]));
await page.touchscreen.tap(box.x + 10, box.y + box.height - 5);
await new Promise(r => setTimeout(r, 200));
console.log(await page.evaluate(() => [document.activeElement.id, ev]));
await browser.close(); server.close();

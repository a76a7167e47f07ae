// What the live region says on one whole tax case, step by step (the page
// at 1366 x 657, a refused tax rate and a line of text where a number is
// asked on the way): the table in docs/web-page.md, printed as Markdown rows.
//
// node whole_case_told.mjs --site DIR
import { launch, menuShown, serve } from './browser.mjs';

const site = process.argv[process.argv.indexOf('--site') + 1];
const wait = (ms) => new Promise((r) => setTimeout(r, ms));
// Each step: what the table calls it, and the keys (a text is typed at a person's pace).
const STEPS = [
  ['Down', ['ArrowDown']], ['Enter', ['Enter']], ['1 0 2', '102'], ['Enter (refused: above 101)', ['Enter']],
  ['x', 'x'], ['Enter (text, not a number)', ['Enter']], ['1 0', '10'], ['Enter', ['Enter']],
  ['1000000', '1000000'], ['Enter', ['Enter']], ['10000', '10000'], ['Enter', ['Enter']],
  ['End', ['End']], ['Up Up Up, quickly', ['ArrowUp', 'ArrowUp', 'ArrowUp']], ['Enter', ['Enter']],
  ['Home', ['Home']], ['Enter', ['Enter']], ['Space', [' ']], ['Left', ['ArrowLeft']], ['Right', ['ArrowRight']],
  ['Enter', ['Enter']],
];

const browser = await launch();
const server = await serve(site);
const page = await browser.newPage();
await page.setViewport({ width: 1366, height: 657 });
await page.goto(`${server.url}/index.html`);
await page.waitForFunction(menuShown, { timeout: 20000 });
await page.waitForFunction(() => document.getElementById('said').textContent.includes('1 of 6'), { timeout: 5000 });
await page.evaluate(() => {
  window.log = [];
  const said = document.getElementById('said');
  new MutationObserver(() => { const t = said.textContent.trim(); if (t) window.log.push(t); })
    .observe(said, { childList: true, characterData: true, subtree: true });
});
console.log(`| (the page opens) | ${await page.$eval('#said', (s) => s.textContent.trim())} |`);
for (const [name, keys] of STEPS) {
  if (typeof keys === 'string') await page.keyboard.type(keys, { delay: 60 });
  else for (const key of keys) await page.keyboard.press(key);
  await wait(900);
  console.log(`| ${name} | ${(await page.evaluate(() => window.log.splice(0))).join(' / ')} |`);
}
await browser.close();
server.close();

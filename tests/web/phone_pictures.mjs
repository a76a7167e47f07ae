// The README's pictures of a phone held upright (390 x 844 CSS px, drawn at
// 2 device pixels to one to keep the files small): the main menu, the tax
// input window and the government list, each as the page shows it.
//
// node phone_pictures.mjs --site DIR --out FOLDER --name NAME
// writes FOLDER/NAME-menu.png, NAME-tax.png and NAME-list.png.
import path from 'node:path';
import { launch, menuShown, serve, TAX } from './browser.mjs';
import { perform } from './steps.mjs';

const option = (name) => process.argv[process.argv.indexOf(name) + 1];
const server = await serve(option('--site'));
const browser = await launch();
const page = await browser.newPage();
await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
await page.goto(`${server.url}/index.html`);
await page.waitForFunction(menuShown, { timeout: 20000 });
const still = async () => {
  await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
  await new Promise((r) => setTimeout(r, 600));
};
for (const [shot, steps] of [['menu', []], ['tax', TAX], ['list', ['type:10', 'key:Enter', 'type:1000000', 'key:Enter',
  'type:10000', 'key:Enter']]]) {
  await perform(page, steps);
  await still();
  await page.screenshot({ path: path.join(option('--out'), `${option('--name')}-${shot}.png`) });
}
await browser.close();
server.close();

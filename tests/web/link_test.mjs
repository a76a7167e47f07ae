// A case as a link, in headless chromium: the page opened at the address
// `orbitry CALC ... --link URL` writes plays the case through the screens
// and stops at the result window, which shows the rows the command line
// gives for the same case (the single file from a file too); a fragment that cannot be played leaves the main
// menu as it is, with one plain notice and nothing typed; an answer the
// screen asks again stops the play with the notice. The case's script is
// fetched only for a link with a case, and kept for an installed page.
//
// node link_test.mjs --site DIR --orbitry PROGRAM
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { menuShown, serve, servedWithBrowser } from './browser.mjs';

const site = process.argv[process.argv.indexOf('--site') + 1];
const orbitry = process.argv[process.argv.indexOf('--orbitry') + 1];

// The site served and one browser for this file's tests.
const rig = servedWithBrowser(site);

const cli = (args) => execFileSync(orbitry, args, { encoding: 'utf8' });

// The page at url, once its case has been played or stopped.
async function opened(url) {
  const page = await rig.browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => ['played', 'stopped', 'none'].includes(window.orbitry?.case) &&
    window.orbitry.waiting, { timeout: 30000, polling: 100 });
  return page;
}

// The screen's rows from column 5, without a window's right-hand frame: as
// the command line writes a case's rows.
const rowsShown = async (page) => (await page.evaluate(() => window.orbitry.text()))
  .map((r) => r.slice(4).replace(/[\s\u2500-\u257f]+$/, ''));
const rowsOf = (args) => cli(args).split('\n').filter((r) => r !== '');
const notice = (page) => page.$eval('#notice', (n) => (n.hidden ? null : n.querySelector('#notice-text').textContent));

test('a link for each calculator plays its case to the result window the command line gives', async () => {
  const cases = [
    ['distance', '--from', '1000,1000', '--to', '1500,1500', '--warp', '9', '--accelerators'],
    ['distance', '--from', '0.5,-3', '--to', '2.5e3,16', '--warp', '7'],
    ['tax', '--rate', '10', '--natives', '1000000', '--colonists', '10000', '--government', 'Feudal',
      '--race', 'Bovinoid'],
    ['defense', '--outposts', '18', '--base-defenses', '50', '--base-beam-tech', '5', '--base-fighters', '20'],
    ['defense', '--outposts', '200', '--base-defenses', '0'],
    ['ship', '--race', '1', '--hull', 'Outrider Class Scout', '--engine-tech', '1', '--beam-tech', '1',
      '--beam-choice', 'Laser'],
    // Lists that open where the one before was left: race 5's hulls, then tech levels.
    ['ship', '--race', '5', '--hull', '3', '--engine-tech', '9', '--beam-tech', '4', '--torpedo-tech', '3',
      '--torpedo-choice', 'Gamma Bombs', '--torpedoes', '12'],
  ];
  for (const args of cases) {
    const link = cli([...args, '--link', `${rig.server.url}/index.html`]).trim();
    const page = await opened(link);
    assert.equal(await page.evaluate(() => window.orbitry.case), 'played', link);
    assert.equal(await notice(page), null, link);
    const shown = await rowsShown(page);
    for (const row of rowsOf(args)) assert.ok(shown.includes(row), `${link}: no row "${row}" in\n${shown.join('\n')}`);
    assert.ok(shown.includes('Press any key to continue...'), link);
    await page.close();
  }
  // The single file, opened from a file, plays the same fragment.
  const args = cases[2];
  const fragment = cli([...args, '--link', 'https://example.org/']).trim().replace('https://example.org/', '');
  const page = await opened(`${pathToFileURL(path.join(site, 'orbitry.html'))}${fragment}`);
  assert.equal(await page.evaluate(() => window.orbitry.case), 'played');
  const shown = await rowsShown(page);
  for (const row of rowsOf(args)) assert.ok(shown.includes(row), row);
  await page.close();
});

test('a fragment that cannot be played leaves the main menu untouched, with one plain notice', async () => {
  const cases = [
    ['#planets?x=1', /"planets" names no calculator/],
    ['#tax?rate=150&natives=1&colonists=1&government=1&race=1', /rate 150 is out of range \(0 to 101\)/],
    ['#ship?race=1&hull=21&engine-tech=1', /hull "21" is not an item of its list \(1 to 20\)/],
    ['#distance?from=1,1&to=2,2', /warp is missing/],
    ['#defense?outposts=1&base-defenses=1&base-fighters=x', /base-fighters "x" is not a number/],
  ];
  for (const [fragment, why] of cases) {
    const page = await opened(`${rig.server.url}/index.html${fragment}`);
    assert.equal(await page.evaluate(() => window.orbitry.case), 'stopped', fragment);
    const text = await notice(page);
    assert.match(text, why, fragment);
    assert.match(text, /^This link's case cannot be shown: .*; here is the main menu\.$/, fragment);
    // The menu as it opens, its first item highlighted: nothing was typed.
    assert.ok(await page.evaluate(menuShown), fragment);
    assert.deepEqual(await page.evaluate(() => window.orbitry.description().focus.position), 1, fragment);
    // The notice goes with the player's first key, which the menu takes.
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.orbitry.waiting && window.orbitry.description().focus.position === 2);
    assert.equal(await notice(page), null, fragment);
    await page.close();
  }
});

test('an answer the screen asks again stops the play where it stands, with the notice', async () => {
  // A warp of 0 between two different planets is asked again.
  const page = await opened(`${rig.server.url}/index.html#distance?from=0,0&to=3,4&warp=0`);
  assert.equal(await page.evaluate(() => window.orbitry.case), 'stopped');
  assert.match(await notice(page), /the screen asks again for an answer it did not take/);
  const focus = await page.evaluate(() => window.orbitry.description().focus);
  assert.equal(focus.kind, 'prompt');
  assert.match(focus.text, /Warp Speed Desired =/);
  await page.close();
});

test('the case\'s script comes only for a link with a case, from the cache for an installed page, and its loss is told', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitry-site-'));
  fs.cpSync(site, dir, { recursive: true });
  const fragment = cli(['tax', '--rate', '10', '--natives', '1000000', '--colonists', '10000', '--government', '6',
    '--race', '6', '--link', 'https://example.org/']).trim().replace('https://example.org/', '');
  const servers = [await serve(dir)];
  try {
    // A first visit with no case fetches no case script.
    const page = await rig.browser.newPage();
    const asked = [];
    page.on('request', (r) => asked.push(new URL(r.url()).pathname));
    await page.goto(`${servers[0].url}/`);
    await page.waitForFunction(menuShown, { timeout: 20000 });
    assert.ok(asked.includes('/orbitry-page.js'));
    assert.ok(!asked.includes('/orbitry-case.js'), asked.join(' '));
    // Installed, it plays a case with no network, its script from the cache.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    await page.setOfflineMode(true);
    await servers[0].stop();
    await page.goto(`${servers[0].url}/index.html${fragment}`);
    await page.waitForFunction(() => window.orbitry?.case === 'played' && window.orbitry.waiting, { timeout: 30000 });
    assert.ok(asked.includes('/orbitry-case.js'));
    await page.close();
    // A case whose script does not arrive leaves the main menu, with the notice.
    fs.rmSync(path.join(dir, 'orbitry-case.js'));
    servers.push(await serve(dir));
    const without = await opened(`${servers[1].url}/index.html${fragment}`);
    assert.equal(await without.evaluate(() => window.orbitry.case), 'stopped');
    assert.equal(await notice(without), 'This link\'s case cannot be shown: its script orbitry-case.js did not arrive; ' +
      'here is the main menu.');
    assert.ok(await without.evaluate(menuShown));
    assert.equal(await without.evaluate(() => window.orbitry.description().focus.position), 1);
    await without.close();
  } finally {
    for (const server of servers) await server.stop();
  }
});

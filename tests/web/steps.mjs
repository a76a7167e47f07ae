// The steps of the browser tests, as the scripted device takes them and as a
// person gives them, and the comparison of the page's cells with the scripted
// device's (orbitry_script_dump, named by --dump).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

const at = process.argv.indexOf('--dump');
const dump = at > 0 ? process.argv[at + 1] : undefined;

export const KEYS = {
  Enter: 'Enter', Esc: 'Escape', Space: 'Space', Tab: 'Tab', Backspace: 'Backspace',
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
  Home: 'Home', End: 'End', PgUp: 'PageUp', PgDn: 'PageDown', F1: 'F1',
};

// The middle of a cell on screen, in page pixels.
export async function cellPoint(page, row, col) {
  const box = await (await page.$('#screen')).boundingBox();
  return { x: box.x + ((col - 0.5) * box.width) / 80, y: box.y + ((row - 0.5) * box.height) / 25 };
}

// Each step is given once the program waits for it, as a person waits for
// the screen: keys typed ahead through an animation would be held only up to
// a keyboard buffer's 15.
export async function perform(page, steps) {
  for (const step of steps) {
    await page.waitForFunction(() => window.orbitry.waiting, { polling: 'raf' });
    const [kind, arg] = [step.slice(0, step.indexOf(':')), step.slice(step.indexOf(':') + 1)];
    if (kind === 'type') await page.keyboard.type(arg);
    else if (kind === 'key') await page.keyboard.press(KEYS[arg]);
    else if (kind === 'click' || kind === 'rclick') {
      const [row, col] = arg.split(',').map(Number);
      const { x, y } = await cellPoint(page, row, col);
      await page.mouse.click(x, y, { button: kind === 'click' ? 'left' : 'right' });
    } else throw new Error(`unknown step ${step}`);
  }
}

export function scripted(steps) {
  return JSON.parse(execFileSync(dump, steps, { encoding: 'utf8' }));
}

function screenDiff(want, got) {
  const lines = [];
  for (let r = 0; r < 25; r++) {
    if (want[r] !== got[r]) lines.push(`row ${r + 1}\n  scripted: |${want[r]}|\n  browser:  |${got[r]}|`);
  }
  return lines.join('\n');
}

// Waits until the page shows what the scripted device shows for steps (the
// program takes the events in its own time), then compares every cell.
export async function expectSameAsScripted(page, steps) {
  const want = scripted(steps);
  await page.waitForFunction((text) => JSON.stringify(window.orbitry.text()) === text,
    { timeout: 5000, polling: 50 }, JSON.stringify(want.text)).catch(() => {});
  const got = await page.evaluate(() => ({
    text: window.orbitry.text(), attributes: window.orbitry.attributes(), cursor: window.orbitry.cursor(),
    description: window.orbitry.description(),
  }));
  assert.equal(got.text.length, 25);
  got.text.forEach((row) => assert.equal([...row].length, 80));
  assert.ok(JSON.stringify(got.text) === JSON.stringify(want.text), `characters differ:\n${screenDiff(want.text, got.text)}`);
  const wrong = got.attributes.map((a, i) => (a === want.attributes[i] ? null : i)).filter((i) => i !== null);
  assert.deepEqual(wrong.slice(0, 10).map((i) => `row ${Math.floor(i / 80) + 1} col ${(i % 80) + 1}: ` +
    `${got.attributes[i]} not ${want.attributes[i]}`), [], 'attributes differ');
  assert.deepEqual(got.cursor, want.cursor);
  // What the program says it shows reaches the page as it is (what was heard
  // on the way aside: the page is told that once, with its frame).
  assert.deepEqual({ ...got.description, heard: [] }, want.description, 'the description differs');
  return want;
}

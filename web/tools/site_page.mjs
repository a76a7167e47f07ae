// Writes the site's index.html, style.css and manifest.webmanifest from
// web/, with the program's palette (constants.js, printed from its headers)
// filled in: {{colour N}} in any of them becomes colour N, and the
// stylesheet begins with the sixteen as custom properties (--colour-0 to
// --colour-15). The key bar's keys (data-key) must be keys the program
// takes: a key name it knows, or one character. The page and the
// stylesheet are written tight (tight.mjs): the sources keep their
// comments and layout, the site has neither.
//
// node site_page.mjs WEB_DIR CONSTANTS.js OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { tightCss, tightHtml } from './tight.mjs';

const [web, constantsFile, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node site_page.mjs WEB_DIR CONSTANTS.js OUT_DIR');
  process.exit(2);
}
const { NAMED_KEYS, PALETTE } = await import(pathToFileURL(path.resolve(constantsFile)).href);

function fail(text) {
  console.error(`site_page.mjs: ${text}`);
  process.exit(1);
}

function filled(file) {
  const text = fs.readFileSync(path.join(web, file), 'utf8').replace(/\{\{colour (\d+)\}\}/g, (all, n) => {
    if (!(Number(n) < PALETTE.length)) fail(`${file}: ${all}: the palette has ${PALETTE.length} colours`);
    return PALETTE[Number(n)];
  });
  if (text.includes('{{')) fail(`${file}: a {{...}} left unfilled`);
  return text;
}

const html = filled('index.html');
for (const [, name] of html.matchAll(/data-key="([^"]*)"/g)) {
  if (!NAMED_KEYS.includes(name) && Array.from(name).length !== 1) fail(`index.html: the key bar's ${name} is no key the program takes`);
}
const css = filled('style.css');
for (const [all, n] of css.matchAll(/var\(--colour-(\d+)\)/g)) {
  if (!(Number(n) < PALETTE.length)) fail(`style.css: ${all}: the palette has ${PALETTE.length} colours`);
}
const colours = PALETTE.map((colour, n) => `  --colour-${n}: ${colour};`).join('\n');

fs.mkdirSync(out, { recursive: true });
fs.writeFileSync(path.join(out, 'index.html'), tightHtml(html));
fs.writeFileSync(path.join(out, 'style.css'), tightCss(`/* The program's sixteen colours. */\n:root {\n${colours}\n}\n${css}`));
fs.writeFileSync(path.join(out, 'manifest.webmanifest'), filled('manifest.webmanifest'));

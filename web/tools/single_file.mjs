// Writes the single-file page: the site's index.html with its stylesheet,
// the program (its wasm inside) and the page's two scripts written into it
// (the early one as the site has it, and the page's with the part that
// plays a case's link inside), so that it opens from file://, where a
// browser loads nothing beside the page. The
// manifest and the touch icon are left out (a page from a file is not
// installed) and the favicon is written in as a data: URL. Its security
// policy names each script and the stylesheet by its hash, and lets in
// nothing else but the favicon's data: URL (the program's loader holds the
// wasm as text and compiles it from there). Framing is a header's to forbid:
// a browser ignores frame-ancestors in a page's own policy, and says so as
// an error.
//
// node single_file.mjs SITE_DIR PROGRAM.js PAGE.js FAVICON.txt OUT.html
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [site, programFile, pageFile, faviconFile, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node single_file.mjs SITE_DIR PROGRAM.js PAGE.js FAVICON.txt OUT.html');
  process.exit(2);
}
const read = (file) => fs.readFileSync(file, 'utf8');
let html = read(path.join(site, 'index.html'));
const css = read(path.join(site, 'style.css'));
const favicon = read(faviconFile).trim();
const parts = {
  early: read(path.join(site, 'orbitry-early.js')),
  program: read(programFile),
  page: read(pageFile),
};
for (const [name, text] of Object.entries(parts)) {
  if (/<\/script/i.test(text)) throw new Error(`${name} holds </script and cannot be written into the page`);
}
if (/<\/style/i.test(css)) throw new Error('style.css holds </style and cannot be written into the page');

// The tag that begins with start, up to the first end after it, becomes text.
function splice(start, end, text) {
  const at = html.indexOf(start);
  if (at < 0) throw new Error(`index.html lacks ${start}`);
  if (html.indexOf(end, at) < 0) throw new Error(`index.html lacks ${end} after ${start}`);
  const stop = html.indexOf(end, at) + end.length;
  html = html.slice(0, at) + text + html.slice(stop);
}
const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const style = `\n${css}`;
const scriptsIn = [`\n${parts.early}`, `\n${parts.program}`, `\n${parts.page}`];
const policy = ["default-src 'none'", `script-src ${scriptsIn.map(hash).join(' ')} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`, 'img-src data:', "object-src 'none'", "base-uri 'none'"].join('; ');

splice('<meta http-equiv="Content-Security-Policy"', '>', `<meta http-equiv="Content-Security-Policy" content="${policy}">`);
splice('<link rel="manifest"', '>', '');
splice('<link rel="apple-touch-icon"', '>', '');
splice('<link rel="icon"', '>', `<link rel="icon" href="${favicon}" type="image/png">`);
splice('<link rel="stylesheet" href="style.css"', '>', `<style>${style}</style>`);
splice('<script src="orbitry-early.js"', '</script>', `<script>${scriptsIn[0]}</script>`);
splice('<script src="orbitry.js"', '</script>', `<script>${scriptsIn[1]}</script>`);
splice('<script type="module" src="orbitry-page.js"', '</script>', `<script type="module">${scriptsIn[2]}</script>`);
fs.writeFileSync(out, html);

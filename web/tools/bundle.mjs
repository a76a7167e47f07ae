// Joins the page's ES modules into one script, for the site (one request for
// the whole page) and for the single file (which loads nothing beside it).
// Each module becomes a function run once, in an order where every module
// runs after those it imports; its imports become constants taken from them
// and its exports the object it returns. The modules keep to what that can
// carry, and anything else stops the build: named imports and exports of
// relative files only, no default export, no export of a `let` or `var`
// (a binding seen changing from outside), no import cycle.
//
// Run as: node bundle.mjs ENTRY.js OUT.js
// The parser is acorn, as Debian's node-acorn provides it.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
function loadAcorn() {
  for (const where of ['acorn', '/usr/share/nodejs/acorn']) {
    try {
      return require(where);
    } catch {
      // the next place
    }
  }
  throw new Error('bundle.mjs needs acorn (Debian package node-acorn)');
}
const acorn = loadAcorn();

function fail(file, node, text) {
  const at = node ? `:${node.loc.start.line}` : '';
  throw new Error(`${file}${at}: ${text}`);
}

// A module's source read and taken apart: its imports (file, names), its
// exported names, and the source with import and export syntax cut out.
function parse(file) {
  const source = fs.readFileSync(file, 'utf8');
  const tree = acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'module', locations: true });
  const imports = [];
  const exports = [];  // [outside name, inside name]
  const cuts = [];     // [start, end, replacement]
  const from = (node) => {
    const source = node.source.value;
    if (!source.startsWith('./') && !source.startsWith('../')) fail(file, node, `imports ${source}, not a file of the page`);
    return path.resolve(path.dirname(file), source);
  };
  for (const node of tree.body) {
    if (node.type === 'ImportDeclaration') {
      const names = [];
      let whole = null;
      for (const s of node.specifiers) {
        if (s.type === 'ImportSpecifier') names.push([s.imported.name, s.local.name]);
        else if (s.type === 'ImportNamespaceSpecifier') whole = s.local.name;
        else fail(file, node, 'imports a default export');
      }
      imports.push({ file: from(node), names, whole });
      cuts.push([node.start, node.end, '']);
    } else if (node.type === 'ExportNamedDeclaration') {
      if (node.source) fail(file, node, 're-exports from another module');
      const d = node.declaration;
      if (d) {
        if (d.type === 'VariableDeclaration') {
          if (d.kind !== 'const') fail(file, node, `exports a ${d.kind}, which others would see change`);
          for (const v of d.declarations) {
            if (v.id.type !== 'Identifier') fail(file, node, 'exports a destructured constant');
            exports.push([v.id.name, v.id.name]);
          }
        } else {
          exports.push([d.id.name, d.id.name]);
        }
        cuts.push([node.start, d.start, '']);
      } else {
        for (const s of node.specifiers) exports.push([s.exported.name, s.local.name]);
        cuts.push([node.start, node.end, '']);
      }
    } else if (node.type === 'ExportDefaultDeclaration' || node.type === 'ExportAllDeclaration') {
      fail(file, node, 'a default export or export *');
    }
  }
  let body = '';
  let at = 0;
  for (const [start, end, text] of cuts.sort((a, b) => a[0] - b[0])) {
    body += source.slice(at, start) + text;
    at = end;
  }
  body += source.slice(at);
  if (/\bimport\s*\.\s*meta\b/.test(body)) fail(file, null, 'uses import.meta');
  return { imports, exports, body };
}

// Every module the entry reaches, each after the modules it imports.
function ordered(entry) {
  const modules = new Map();
  const order = [];
  const visiting = new Set();
  const visit = (file, by) => {
    if (modules.has(file)) return;
    if (visiting.has(file)) throw new Error(`${by}: an import cycle through ${file}`);
    if (!fs.existsSync(file)) throw new Error(`${by}: imports ${file}, which is not there`);
    visiting.add(file);
    const m = parse(file);
    for (const i of m.imports) visit(i.file, file);
    visiting.delete(file);
    modules.set(file, m);
    order.push(file);
  };
  visit(path.resolve(entry), entry);
  return { modules, order };
}

export function bundle(entry) {
  const { modules, order } = ordered(entry);
  const root = path.dirname(path.resolve(entry));
  const names = new Map(order.map((file) => [file, `module$${path.relative(root, file).replace(/\W/g, '_')}`]));
  let out = '// Orbitry\'s page, its modules joined by web/tools/bundle.mjs.\n(() => {\n\'use strict\';\n';
  for (const file of order) {
    const m = modules.get(file);
    const exported = new Set(m.exports.map(([outside]) => outside));
    const takes = m.imports.map((i) => {
      const have = modules.get(i.file).exports.map(([outside]) => outside);
      for (const [name] of i.names) {
        if (!have.includes(name)) throw new Error(`${file}: imports ${name}, which ${i.file} does not export`);
      }
      const lines = [];
      if (i.whole) lines.push(`const ${i.whole} = ${names.get(i.file)};`);
      if (i.names.length > 0) {
        const list = i.names.map(([outside, inside]) => (outside === inside ? inside : `${outside}: ${inside}`));
        lines.push(`const { ${list.join(', ')} } = ${names.get(i.file)};`);
      }
      return lines.join('\n');
    });
    const gives = m.exports.map(([outside, inside]) => (outside === inside ? inside : `${outside}: ${inside}`));
    if (exported.size !== m.exports.length) throw new Error(`${file}: a name exported twice`);
    out += `\n// ${path.relative(root, file)}\nconst ${names.get(file)} = (() => {\n${takes.join('\n')}\n` +
      `${m.body.trim()}\nreturn Object.freeze({ ${gives.join(', ')} });\n})();\n`;
  }
  return `${out}})();\n`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [entry, outFile] = process.argv.slice(2);
  if (!entry || !outFile) {
    console.error('usage: node bundle.mjs ENTRY.js OUT.js');
    process.exit(2);
  }
  try {
    fs.writeFileSync(outFile, bundle(entry));
  } catch (error) {
    console.error(`bundle.mjs: ${error.message}`);
    process.exit(1);
  }
}

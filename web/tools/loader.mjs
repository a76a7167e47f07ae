// Writes the program's loader (web/loader.js) for the program emscripten
// linked, from the loader emscripten wrote beside it: the wasm's imports
// under their short names go in at IMPORTS, each the loader's function of
// the name emscripten gives it; the names of its exports, its memory, table
// and constructors as LINK; the program's own JavaScript (its EM_JS
// functions, page_*) is copied in at BRIDGE; with --embed, the wasm itself
// goes in as WASM, for the single file. Stops the build, naming it, when
// the program imports something the loader does not provide.
//
// node loader.mjs [--embed WASM] LOADER.js EMSCRIPTEN.js OUT.js
import fs from 'node:fs';
import { acorn } from './acorn.mjs';

const args = process.argv.slice(2);
let embed = null;
if (args[0] === '--embed') {
  embed = args[1];
  args.splice(0, 2);
}
const [loaderFile, emscriptenFile, out] = args;
if (!out) {
  console.error('usage: node loader.mjs [--embed WASM] LOADER.js EMSCRIPTEN.js OUT.js');
  process.exit(2);
}
function fail(text) {
  console.error(`loader.mjs: ${text}`);
  process.exit(1);
}

const emitted = fs.readFileSync(emscriptenFile, 'utf8');
const tree = acorn.parse(emitted, { ecmaVersion: 'latest' });

// Every node of the tree, depth first.
function* nodes(node) {
  if (!node || typeof node.type !== 'string') return;
  yield node;
  for (const value of Object.values(node)) {
    if (Array.isArray(value)) for (const v of value) yield* nodes(v);
    else if (value && typeof value === 'object') yield* nodes(value);
  }
}
const keyOf = (property) => property.key.type === 'Identifier' ? property.key.name : property.key.value;
// Module["asm"]["key"]
const asmKey = (node) => node?.type === 'MemberExpression' && node.object.type === 'MemberExpression'
  && node.object.property.value === 'asm' ? node.property.value : null;

const link = { module: null, imports: {}, exports: {}, memory: null, table: null, ctors: null };
const functions = new Map();  // the top-level functions of emscripten's loader, by name
for (const node of nodes(tree)) {
  if (node.type === 'VariableDeclarator' && node.id.name === 'asmLibraryArg') {
    for (const p of node.init.properties) link.imports[keyOf(p)] = p.value.name;
  } else if (node.type === 'VariableDeclarator' && node.id.name === 'info' && node.init?.type === 'ObjectExpression'
      && node.init.properties.length === 1 && node.init.properties[0].value.name === 'asmLibraryArg') {
    link.module = keyOf(node.init.properties[0]);
  } else if (node.type === 'AssignmentExpression' && asmKey(node.right)) {
    // var _main = Module["_main"] = ... (_main = Module["_main"] = Module["asm"]["I"]) ...
    const left = node.left;
    const target = left.type === 'Identifier' ? left.name : left.object?.name === 'Module' ? left.property.value : null;
    if (target === 'wasmMemory') link.memory = asmKey(node.right);
    else if (target === 'wasmTable') link.table = asmKey(node.right);
    else if (target) link.exports[target] = asmKey(node.right);
  } else if (node.type === 'CallExpression' && node.callee.name === 'addOnInit' && asmKey(node.arguments[0])) {
    link.ctors = asmKey(node.arguments[0]);
  } else if (node.type === 'FunctionDeclaration') {
    functions.set(node.id.name, emitted.slice(node.start, node.end));
  }
}
if (!link.module || !link.memory || !link.ctors || !link.exports._main || Object.keys(link.imports).length === 0) {
  fail(`${emscriptenFile}: not the loader of an emscripten link this can read (its imports, exports, memory and constructors)`);
}

// What the loader provides: the functions it declares under the names
// emscripten gives them, invoke_* and ___cxa_find_matching_catch_* (one
// function for any number of types).
let source = fs.readFileSync(loaderFile, 'utf8');
const provided = new Set();
// emscripten's names for what it gives the wasm begin with an underscore,
// the loader's own helpers never do: only those are taken for imports.
for (const node of nodes(acorn.parse(source, { ecmaVersion: 'latest' }))) {
  const id = node.type === 'FunctionDeclaration' ? node.id : node.type === 'VariableDeclarator' ? node.id : null;
  if (id?.type === 'Identifier' && id.name.startsWith('_')) provided.add(id.name);
}
const bridge = [];
const table = [];
for (const [key, name] of Object.entries(link.imports)) {
  let value = name;
  const signature = /^invoke_([a-z]+)$/.exec(name)?.[1];
  if (signature) {
    if (!link.exports[`dynCall_${signature}`] && !link.table) {
      fail(`the program imports ${name} but exports neither dynCall_${signature} nor its table`);
    }
    value = `invoker('${signature}')`;
  } else if (/^___cxa_find_matching_catch_\d+$/.test(name)) {
    value = 'matchingCatch';
  } else if (name.startsWith('page_') && functions.has(name)) {
    // The program's own JavaScript, written with EM_JS under the page_ names.
    bridge.push(name);
  } else if (!provided.has(name)) {
    fail(`the program imports ${name}, which web/loader.js does not provide`);
  }
  table.push(`${JSON.stringify(key)}: ${value}`);
}

function put(placeholder, text) {
  if (!source.includes(placeholder)) fail(`${loaderFile} lacks ${placeholder}`);
  source = source.replace(placeholder, () => text);
}
put('/* WASM */ null', embed ? JSON.stringify(fs.readFileSync(embed).toString('base64')) : 'null');
put('// /* BRIDGE */', bridge.map((name) => functions.get(name)).join('\n'));
put('/* IMPORTS */ null', `{ ${table.join(', ')} }`);
delete link.imports;
put('/* LINK */ null', JSON.stringify(link));
fs.writeFileSync(out, source);

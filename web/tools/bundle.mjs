// Joins the page's ES modules into scripts of one scope each, for the site
// (one request for the page's script) and for the single file (which loads
// nothing beside it). Every module's top-level names are hoisted into the
// script's one scope, in an order where each module runs after those it
// imports; a name that would clash with another module's, or with a global
// some module uses, is renamed throughout its module, and an import becomes
// the exporting module's own binding, so that the minifier can shorten or
// drop any name across the whole page. A namespace import becomes an object
// only where it is used as one; `ns.name` is the binding itself.
//
// A dynamic import('./module.js') marks a part of the page loaded only when
// wanted: the module and what only it imports become a script of their own
// (named on the command line), which the import fetches once, handing it
// the page's bindings it uses, so that the page's modules run once, in the
// page. With --whole that part stays inside the one script instead, run
// when first imported, as a page from a file cannot load a script beside it.
//
// The modules keep to what one scope carries, and anything else stops the
// build, naming the file and line: named imports and exports of relative
// files only, no default export, no export of a `let` or `var` (a binding
// seen changing from outside), no import cycle, no import.meta.
//
// Run as: node bundle.mjs [--whole] ENTRY.js OUT.js [MODULE.js=SCRIPT.js ...]
// (each MODULE.js that is imported when wanted, relative to ENTRY.js's
// folder, and the script it becomes). The parser is acorn (acorn.mjs).
import fs from 'node:fs';
import path from 'node:path';
import { acorn } from './acorn.mjs';

function fail(file, node, text) {
  const at = node ? `:${node.loc.start.line}` : '';
  throw new Error(`${file}${at}: ${text}`);
}

// --- one module read: its scopes, what it declares, imports, exports and uses -----------

class Scope {
  constructor(parent, holdsVar) {
    this.parent = parent;
    this.holdsVar = holdsVar;  // a function's or the module's scope
    this.names = new Set();
  }

  get varScope() {
    return this.holdsVar ? this : this.parent.varScope;
  }
}

// A module's source taken apart. `top` is its scope; `requires` the
// modules it imports, in order; `declared` its own
// top-level names (each with the identifiers that declare it), `imported`
// each imported name's file and name ('*' for a namespace), `exports` each
// exported name's local name; `uses` every identifier read or written, with
// the scope it stands in; `cuts` the import and export syntax to take out;
// `loads` its dynamic imports; `names` every name it declares or uses.
function parse(file) {
  const source = fs.readFileSync(file, 'utf8');
  let tree;
  try {
    tree = acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'module', locations: true });
  } catch (error) {
    throw new Error(`${file}:${error.loc ? error.loc.line : '?'}: ${error.message}`);
  }
  const top = new Scope(null, true);
  const m = {
    file, source, top, requires: [], declared: new Map(), imported: new Map(), exports: new Map(),
    uses: [], cuts: [], loads: [], names: new Set(),
  };
  const shorthand = new Set();  // identifiers that stand for { name: name }
  const relative = (node) => {
    const to = node.source.value;
    if (typeof to !== 'string' || !(to.startsWith('./') || to.startsWith('../'))) {
      fail(file, node, `imports ${node.source.raw}, not a file of the page`);
    }
    return path.resolve(path.dirname(file), to);
  };

  const declare = (id, scope) => {
    scope.names.add(id.name);
    m.names.add(id.name);
    if (scope === top) {
      if (!m.declared.has(id.name)) m.declared.set(id.name, []);
      m.declared.get(id.name).push({ node: id, shorthand: shorthand.has(id) });
    }
  };
  const use = (id, scope, parent) => {
    m.names.add(id.name);
    m.uses.push({ node: id, scope, parent, shorthand: shorthand.has(id) });
  };
  const markShorthand = (p) => {
    if (p.type === 'Property' && p.shorthand) shorthand.add(p.value.type === 'AssignmentPattern' ? p.value.left : p.value);
  };

  // A pattern that declares names (a declaration's, a parameter's).
  const bind = (p, scope) => {
    switch (p.type) {
      case 'Identifier': declare(p, scope); break;
      case 'ObjectPattern':
        for (const q of p.properties) {
          if (q.type === 'RestElement') {
            bind(q.argument, scope);
          } else {
            markShorthand(q);
            if (q.computed) visit(q.key, scope, q);
            bind(q.value, scope);
          }
        }
        break;
      case 'ArrayPattern': for (const q of p.elements) if (q) bind(q, scope); break;
      case 'AssignmentPattern': bind(p.left, scope); visit(p.right, scope, p); break;
      case 'RestElement': bind(p.argument, scope); break;
      default: fail(file, p, `a ${p.type} where a name is declared`);
    }
  };
  // A pattern that is assigned to (its names are uses).
  const target = (p, scope, parent) => {
    switch (p.type) {
      case 'Identifier': use(p, scope, parent); break;
      case 'ObjectPattern':
        for (const q of p.properties) {
          if (q.type === 'RestElement') {
            target(q.argument, scope, q);
          } else {
            markShorthand(q);
            if (q.computed) visit(q.key, scope, q);
            target(q.value, scope, q);
          }
        }
        break;
      case 'ArrayPattern': for (const q of p.elements) if (q) target(q, scope, p); break;
      case 'AssignmentPattern': target(p.left, scope, p); visit(p.right, scope, p); break;
      case 'RestElement': target(p.argument, scope, p); break;
      default: visit(p, scope, parent);
    }
  };
  const fn = (node, scope) => {
    const inner = new Scope(scope, true);
    for (const p of node.params) bind(p, inner);
    if (node.body.type === 'BlockStatement') for (const s of node.body.body) visit(s, inner, node.body);
    else visit(node.body, inner, node);
  };
  const cls = (node, scope) => {
    if (node.superClass) visit(node.superClass, scope, node);
    for (const e of node.body.body) {
      if (e.type === 'StaticBlock') {
        const inner = new Scope(scope, true);
        for (const s of e.body) visit(s, inner, e);
        continue;
      }
      if (e.computed) visit(e.key, scope, e);
      if (e.value) visit(e.value, scope, e);
    }
  };
  // A scope of its own for a named function or class expression's name.
  const named = (node, scope, then) => {
    if (!node.id) return then(scope);
    const own = new Scope(scope, false);
    declare(node.id, own);
    return then(own);
  };

  function visit(node, scope, parent) {
    switch (node.type) {
      case 'ImportDeclaration': {
        const from = relative(node);
        m.requires.push({ file: from, node });
        for (const s of node.specifiers) {
          if (s.type === 'ImportDefaultSpecifier') fail(file, node, 'imports a default export');
          const name = s.type === 'ImportNamespaceSpecifier' ? '*' : s.imported.name;
          m.imported.set(s.local.name, { file: from, name, node });
          top.names.add(s.local.name);
          m.names.add(s.local.name);
        }
        m.cuts.push([node.start, node.end, '']);
        break;
      }
      case 'ExportNamedDeclaration': {
        if (node.source) fail(file, node, 're-exports from another module');
        const d = node.declaration;
        if (d) {
          if (d.type === 'VariableDeclaration') {
            if (d.kind !== 'const') fail(file, node, `exports a ${d.kind}, which others would see change`);
            for (const v of d.declarations) {
              if (v.id.type !== 'Identifier') fail(file, node, 'exports a destructured constant');
              m.exports.set(v.id.name, { local: v.id.name, node });
            }
          } else {
            m.exports.set(d.id.name, { local: d.id.name, node });
          }
          m.cuts.push([node.start, d.start, '']);
          visit(d, scope, node);
        } else {
          for (const s of node.specifiers) {
            if (m.exports.has(s.exported.name)) fail(file, node, `exports ${s.exported.name} twice`);
            m.exports.set(s.exported.name, { local: s.local.name, node });
          }
          m.cuts.push([node.start, node.end, '']);
        }
        break;
      }
      case 'ExportDefaultDeclaration':
      case 'ExportAllDeclaration':
        fail(file, node, 'a default export or export *');
        break;
      case 'ImportExpression':
        if (node.source.type !== 'Literal') fail(file, node, 'imports a module whose name is computed');
        m.loads.push({ node, file: relative(node) });
        break;
      case 'MetaProperty':
        if (node.meta.name === 'import') fail(file, node, 'uses import.meta');
        break;
      case 'VariableDeclaration': {
        const into = node.kind === 'var' ? scope.varScope : scope;
        for (const v of node.declarations) {
          bind(v.id, into);
          if (v.init) visit(v.init, scope, v);
        }
        break;
      }
      case 'FunctionDeclaration': declare(node.id, scope); fn(node, scope); break;
      case 'FunctionExpression': named(node, scope, (s) => fn(node, s)); break;
      case 'ArrowFunctionExpression': fn(node, scope); break;
      case 'ClassDeclaration': declare(node.id, scope); cls(node, scope); break;
      case 'ClassExpression': named(node, scope, (s) => cls(node, s)); break;
      case 'BlockStatement': {
        const inner = new Scope(scope, false);
        for (const s of node.body) visit(s, inner, node);
        break;
      }
      case 'ForStatement': {
        const inner = new Scope(scope, false);
        for (const part of [node.init, node.test, node.update, node.body]) if (part) visit(part, inner, node);
        break;
      }
      case 'ForInStatement':
      case 'ForOfStatement': {
        const inner = new Scope(scope, false);
        if (node.left.type === 'VariableDeclaration') visit(node.left, inner, node);
        else target(node.left, inner, node);
        visit(node.right, inner, node);
        visit(node.body, inner, node);
        break;
      }
      case 'CatchClause': {
        const inner = new Scope(scope, false);
        if (node.param) bind(node.param, inner);
        visit(node.body, inner, node);
        break;
      }
      case 'SwitchStatement': {
        visit(node.discriminant, scope, node);
        const inner = new Scope(scope, false);
        for (const c of node.cases) {
          if (c.test) visit(c.test, inner, c);
          for (const s of c.consequent) visit(s, inner, c);
        }
        break;
      }
      case 'AssignmentExpression': target(node.left, scope, node); visit(node.right, scope, node); break;
      case 'LabeledStatement': visit(node.body, scope, node); break;
      case 'BreakStatement':
      case 'ContinueStatement':
        break;
      case 'MemberExpression':
        visit(node.object, scope, node);
        if (node.computed) visit(node.property, scope, node);
        break;
      case 'Property':
        markShorthand(node);
        if (node.computed) visit(node.key, scope, node);
        visit(node.value, scope, node);
        break;
      case 'Identifier': use(node, scope, parent); break;
      default:
        for (const [key, value] of Object.entries(node)) {
          if (key === 'loc') continue;
          if (Array.isArray(value)) {
            for (const v of value) if (v && typeof v.type === 'string') visit(v, scope, node);
          } else if (value && typeof value.type === 'string') {
            visit(value, scope, node);
          }
        }
    }
  }
  for (const s of tree.body) visit(s, top, tree);
  for (const [name, { local, node }] of m.exports) {
    if (!top.names.has(local)) fail(file, node, `exports ${local}, which it does not declare`);
    if (m.imported.get(local)?.name === '*') fail(file, node, `exports the namespace ${name}`);
  }
  return m;
}

// --- the modules of each script ------------------------------------------------------

// Every module the entry reaches by its imports, each after the modules it
// imports; and the modules imported when wanted, which start scripts of
// their own.
function gather(entry) {
  const modules = new Map();
  const visiting = new Set();
  const reach = (file, by, node, order) => {
    if (visiting.has(file)) fail(by, node, `an import cycle through ${file}`);
    if (order.seen.has(file)) return;
    if (!modules.has(file)) {
      if (!fs.existsSync(file)) fail(by, node, `imports ${file}, which is not there`);
      modules.set(file, parse(file));
    }
    visiting.add(file);
    for (const i of modules.get(file).requires) reach(i.file, file, i.node, order);
    visiting.delete(file);
    order.seen.add(file);
    order.files.push(file);
  };
  const page = { seen: new Set(), files: [] };
  reach(path.resolve(entry), entry, null, page);
  const parts = new Map();  // module imported when wanted -> { seen, files }
  for (const file of page.files) {
    for (const load of modules.get(file).loads) {
      if (page.seen.has(load.file) || parts.has(load.file)) continue;
      const part = { seen: new Set(page.seen), files: [] };
      reach(load.file, file, load.node, part);
      parts.set(load.file, part);
    }
  }
  for (const [start, part] of parts) {
    for (const file of part.files) {
      const m = modules.get(file);
      if (m.loads.length > 0) fail(file, m.loads[0].node, 'imports a module when wanted from a part loaded when wanted');
      for (const [other, elsewhere] of parts) {
        if (other !== start && elsewhere.files.includes(file)) {
          throw new Error(`${file}: in two parts loaded when wanted (${start} and ${other})`);
        }
      }
    }
  }
  return { modules, page: page.files, parts };
}

// The binding a module's top-level name stands for: its own declaration, or
// the exporting module's (a namespace: that module's whole).
function bindingOf(modules, m, name) {
  if (m.declared.has(name)) return `${m.file}\n${name}`;
  const i = m.imported.get(name);
  if (!i) return null;
  if (i.name === '*') return `${i.file}\n*`;
  const from = modules.get(i.file);
  const e = from.exports.get(i.name);
  if (!e) fail(m.file, i.node, `imports ${i.name}, which ${i.file} does not export`);
  return bindingOf(modules, from, e.local);
}

// Each binding's name in the joined scope: its own where that clashes with
// nothing, else a fresh one: no two bindings share one, none takes a
// global's name some module uses, and none is shadowed where it is used.
function nameBindings(modules, files) {
  const everyName = new Set();
  const globals = new Set();
  const bindings = new Map();  // key -> { name, chains: [the scopes below the top around each use], final }
  const binding = (key, name) => {
    if (!bindings.has(key)) bindings.set(key, { name, chains: [], final: null });
    return bindings.get(key);
  };
  for (const file of files) {
    const m = modules.get(file);
    for (const n of m.names) everyName.add(n);
    for (const name of m.declared.keys()) binding(`${file}\n${name}`, name);
  }
  for (const file of files) {
    const m = modules.get(file);
    for (const name of m.imported.keys()) bindingOf(modules, m, name);
    m.resolved = new Map();  // use -> binding key
    for (const u of m.uses) {
      const chain = [];
      let s = u.scope;
      while (s !== m.top && !s.names.has(u.node.name)) {
        chain.push(s);
        s = s.parent;
      }
      if (s !== m.top) continue;  // a local
      if (!m.top.names.has(u.node.name)) {
        globals.add(u.node.name);
        continue;
      }
      let key = bindingOf(modules, m, u.node.name);
      // ns.name, for a namespace import, is the binding itself.
      if (key.endsWith('\n*') && u.parent.type === 'MemberExpression' && u.parent.object === u.node && !u.parent.computed) {
        const from = modules.get(key.slice(0, -2));
        const e = from.exports.get(u.parent.property.name);
        if (!e) fail(file, u.node, `uses ${u.node.name}.${u.parent.property.name}, which ${from.file} does not export`);
        key = bindingOf(modules, from, e.local);
        u.member = u.parent;
      }
      m.resolved.set(u, key);
      binding(key, key.endsWith('\n*') ? `ns$${path.basename(key.slice(0, -2), '.js').replace(/\W/g, '_')}` : null)
        .chains.push(chain);
    }
  }
  const taken = new Set();
  const fresh = (base) => {
    const free = (name) => !everyName.has(name) && !taken.has(name) && !globals.has(name);
    if (free(base)) return base;
    for (let n = 2; ; n++) {
      const name = `${base}$${n}`;
      if (free(name)) return name;
    }
  };
  for (const b of bindings.values()) {
    const clashes = taken.has(b.name) || globals.has(b.name) ||
      b.chains.some((chain) => chain.some((s) => s.names.has(b.name)));
    b.final = clashes ? fresh(b.name) : b.name;
    taken.add(b.final);
  }
  return { bindings, fresh: (base) => { const name = fresh(base); taken.add(name); return name; } };
}

// A module's source with its import and export syntax cut out, each name
// its binding's, and each dynamic import the call that loads its part.
function rewrite(m, bindings, loaderOf) {
  const edits = [...m.cuts];
  const final = (key) => bindings.get(key).final;
  for (const [name, ids] of m.declared) {
    const to = final(`${m.file}\n${name}`);
    if (to === name) continue;
    for (const { node, shorthand } of ids) edits.push([node.start, node.end, shorthand ? `${name}: ${to}` : to]);
  }
  for (const [u, key] of m.resolved) {
    const to = final(key);
    if (u.member) edits.push([u.member.start, u.member.end, to]);
    else if (to !== u.node.name) edits.push([u.node.start, u.node.end, u.shorthand ? `${u.node.name}: ${to}` : to]);
  }
  for (const load of m.loads) edits.push([load.node.start, load.node.end, loaderOf(load.file)]);
  edits.sort((a, b) => a[0] - b[0]);
  let out = '';
  let at = 0;
  for (const [start, end, text] of edits) {
    if (start < at) fail(m.file, null, 'two changes to the same place (a bundler fault)');
    out += m.source.slice(at, start) + text;
    at = end;
  }
  return (out + m.source.slice(at)).trim();
}

// The exports of the module file as an object, as a namespace import or a
// dynamic import gives them.
function namespace(modules, bindings, file) {
  const m = modules.get(file);
  const fields = [...m.exports].map(([name, e]) => `${name}: ${bindings.get(bindingOf(modules, m, e.local)).final}`);
  return `Object.freeze({ __proto__: null${fields.map((f) => `, ${f}`).join('')} })`;
}

// The scripts: { page, parts: Map(module file -> text) }. partNames maps
// each module imported when wanted to the URL its script has, relative to
// the page's; with whole, every part is inside the page's script.
export function bundle(entry, { whole = false, partNames = new Map() } = {}) {
  const { modules, page, parts } = gather(entry);
  const root = path.dirname(path.resolve(entry));
  const files = [...page, ...[...parts.values()].flatMap((p) => p.files)];
  const { bindings, fresh } = nameBindings(modules, files);
  const label = (file) => path.basename(file, '.js').replace(/\W/g, '_');
  const loaders = new Map();  // module imported when wanted -> { load, loaded, run }
  const loaderOf = (file) => {
    if (!loaders.has(file)) {
      if (!parts.has(file)) {
        loaders.set(file, { call: `Promise.resolve(${bindings.get(`${file}\n*`)?.final ?? namespace(modules, bindings, file)})` });
      } else {
        if (!whole && !partNames.has(file)) throw new Error(`${file}: imported when wanted, but no script is named for it`);
        const base = label(file);
        const l = { load: fresh(`${base}$load`), loaded: fresh(`${base}$loaded`), run: fresh(`${base}$run`) };
        l.call = `${l.load}()`;
        loaders.set(file, l);
      }
    }
    return loaders.get(file).call;
  };
  // A module's text, and its namespace object after it where one is used.
  const text = (file) => {
    const m = modules.get(file);
    let out = `\n// ${path.relative(root, file)}\n${rewrite(m, bindings, loaderOf)}\n`;
    const ns = bindings.get(`${file}\n*`);
    if (ns) out += `const ${ns.final} = ${namespace(modules, bindings, file)};\n`;
    return out;
  };
  const pageBody = page.map(text).join('');
  const partTexts = new Map();
  for (const [start, part] of parts) {
    const inside = new Set(part.files);
    const shared = new Set();
    for (const file of part.files) {
      for (const key of modules.get(file).resolved.values()) {
        const from = key.slice(0, key.lastIndexOf('\n'));
        if (!inside.has(from)) shared.add(bindings.get(key).final);
      }
    }
    partTexts.set(start, { shared: [...shared], body: part.files.map(text).join(''),
      result: namespace(modules, bindings, start) });
  }

  let head = '';
  let tail = '';
  const scripts = new Map();
  for (const [start, l] of loaders) {
    if (!l.load) continue;
    const part = partTexts.get(start);
    // Its own script takes the page's bindings it uses; inside the page's it sees them.
    const takes = !whole && part.shared.length ? `{ ${part.shared.join(', ')} }` : '';
    const run = `(${takes}) => {${part.body}\nreturn ${part.result};\n}`;
    head += `let ${l.loaded} = null;\n`;
    if (whole) {
      // Run when first imported, as its script would be.
      head += `function ${l.load}() {\n  return ${l.loaded} || (${l.loaded} = Promise.resolve().then(() => ${l.run}()));\n}\n`;
      tail += `\n// imported when wanted: ${path.relative(root, start)}\nconst ${l.run} = ${run};\n`;
    } else {
      const m = fresh('m');
      head += `function ${l.load}() {\n  return ${l.loaded} || (${l.loaded} = import(${JSON.stringify(partNames.get(start))})` +
        `.then((${m}) => ${m}.run({ ${part.shared.join(', ')} })));\n}\n`;
      scripts.set(start, `// Orbitry's page: ${path.relative(root, start)} and what only it imports, loaded when ` +
        `wanted, joined by web/tools/bundle.mjs.\nconst ${l.run} = ${run};\nexport { ${l.run} as run };\n`);
    }
  }
  const pageScript = `// Orbitry's page, its modules joined in one scope by web/tools/bundle.mjs.\n(() => {\n'use strict';\n` +
    `${head}${pageBody}${tail}})();\n`;
  return { page: pageScript, parts: scripts };
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const args = process.argv.slice(2);
  const whole = args[0] === '--whole';
  const [entry, outFile, ...pairs] = whole ? args.slice(1) : args;
  if (!entry || !outFile || pairs.some((p) => !p.includes('='))) {
    console.error('usage: node bundle.mjs [--whole] ENTRY.js OUT.js [MODULE.js=SCRIPT.js ...]');
    process.exit(2);
  }
  try {
    const outs = new Map();
    const partNames = new Map();
    for (const pair of pairs) {
      const [module, script] = pair.split('=');
      const file = path.resolve(path.dirname(entry), module);
      outs.set(file, script);
      const url = path.relative(path.dirname(outFile), script).split(path.sep).join('/');
      partNames.set(file, url.startsWith('.') ? url : `./${url}`);
    }
    const { page, parts } = bundle(entry, { whole, partNames });
    fs.writeFileSync(outFile, page);
    for (const [file, text] of parts) fs.writeFileSync(outs.get(file), text);
  } catch (error) {
    console.error(`bundle.mjs: ${error.message}`);
    process.exit(1);
  }
}

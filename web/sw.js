// Orbitry's service worker: the site's files kept under a cache named for
// this build, for a start with no network.
//
// A new build is a new worker: its version below is a hash of every file it
// keeps, so any change to the site changes this file, and the browser, which
// checks it on every visit, installs the new worker. That one fetches the
// new files into a cache of its own (each revalidated with the site, so a
// file the page has just loaded costs a 304, not a second download), takes
// over at once and deletes the old caches. The page is never stale
// meanwhile: while the network answers, the files come from the site
// (revalidated, past the HTTP cache).
//
// Each start of the page is decided once, when it is asked for: if the site
// answers the page within START_MS, the whole start comes from the site;
// otherwise (offline, or a network that takes connections and never
// answers) the whole start comes from the cache, which holds one whole
// build. So a start never mixes two builds, and a dead network costs one
// short wait, not one for every file. A start from the site whose later file
// fails shows that failure, and its Retry is a new start.
const VERSION = '__VERSION__';
const FILES = [__FILES__];
const CACHE = `orbitry-${VERSION}`;
const START_MS = 1000;  // a site that has not answered the page by then counts as gone
const LOST_MS = 10000;  // a file of a start from the site that has not come by then is lost

// The program, for the cache and for a start from the site. Where the page
// took its gzip copy (from a host that compresses nothing), that copy
// inflated as it comes, and failing at its end unless it has orbitry.wasm's
// length on the site; else orbitry.wasm itself. Both revalidated, so a later
// visit costs a 304, not the wasm. Answers once the headers are in.
async function program() {
  const plain = () => fetch(new Request('orbitry.wasm', { cache: 'no-cache' }));
  const held = await fetch('orbitry.wasm', { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
  if (held?.ok || typeof DecompressionStream !== 'function') return plain();
  const [packed, head] = await Promise.all([fetch('orbitry.wasm.gz', { cache: 'no-cache' }).catch(() => null),
    fetch('orbitry.wasm', { method: 'HEAD', cache: 'no-cache' }).catch(() => null)]);
  if (!packed?.ok || !head?.ok) return plain();
  const expected = Number(head.headers.get('Content-Length'));
  let length = 0;
  const checked = new TransformStream({
    transform(chunk, out) {
      length += chunk.byteLength;
      out.enqueue(chunk);
    },
    flush(out) {
      if (length !== expected) out.error(new Error('orbitry.wasm.gz is not orbitry.wasm'));
    },
  });
  return new Response(packed.body.pipeThrough(new DecompressionStream('gzip')).pipeThrough(checked),
    { headers: { 'Content-Type': 'application/wasm' } });
}

// The program whole, for the cache: orbitry.wasm itself where its copy
// turned out wrong.
const programWhole = () => program()
  .then((r) => r.arrayBuffer().then((bytes) => new Response(bytes, { status: r.status, headers: r.headers })))
  .catch(() => fetch(new Request('orbitry.wasm', { cache: 'no-cache' })));

self.addEventListener('install', (event) => {
  const get = (file) => (file === 'orbitry.wasm' ? programWhole() : fetch(new Request(file, { cache: 'no-cache' })));
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => get(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return cache.put(file, response);
    }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('orbitry-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The file of this build a request names, if it is one ("./" is index.html).
function kept(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return FILES.includes(name) ? name : null;
}

// How each start (a page, by its client id) gets its files: 'site' or
// 'cache'; the latest starts only.
const starts = new Map();
function decided(client, way) {
  starts.set(client, way);
  if (starts.size > 32) starts.delete(starts.keys().next().value);
}

const fromCache = (name) => caches.open(CACHE).then((cache) => cache.match(name))
  .then((response) => response || Response.error());

// The site's answer for the file name (request) if it comes within ms, else
// null: revalidated, and the program the way the install took it.
function siteWithin(name, request, ms) {
  const late = new Promise((resolve) => setTimeout(() => resolve(null), ms));
  const site = name === 'orbitry.wasm' ? program() : fetch(request, { cache: 'no-cache' });
  return Promise.race([site.catch(() => null), late]);
}

self.addEventListener('fetch', (event) => {
  const name = event.request.method === 'GET' ? kept(event.request) : null;
  if (!name) return;
  const way = event.request.mode === 'navigate' ? null : starts.get(event.clientId);
  if (way === 'cache') {
    event.respondWith(fromCache(name));
  } else if (way === 'site') {
    // A file that does not come fails, and the page says so: the cache's
    // copy might be of another build.
    event.respondWith(siteWithin(name, event.request, LOST_MS).then((response) => response || Response.error()));
  } else {
    // The page itself, which decides its start; or a file of a start this
    // worker did not see begin (it has been started again since).
    const client = event.request.mode === 'navigate' ? event.resultingClientId : null;
    event.respondWith(siteWithin(name, event.request, START_MS).then((response) => {
      if (client) decided(client, response ? 'site' : 'cache');
      return response || fromCache(name);
    }));
  }
});

// Orbitry's service worker: the site's files kept under a cache named for
// this build, for a start with no network.
//
// A new build is a new worker: its version below is a hash of every file it
// keeps, so any change to the site changes this file, and the browser, which
// checks it on every visit, installs the new worker. That one fetches the
// new files into a cache of its own, takes over at once and deletes the old
// caches. The page is never stale meanwhile: while the network answers, the
// files come from the site (revalidated, past the HTTP cache).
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

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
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

// The site's answer to request if it comes within ms, else null.
function siteWithin(request, ms) {
  const late = new Promise((resolve) => setTimeout(() => resolve(null), ms));
  return Promise.race([fetch(request, { cache: 'no-cache' }).catch(() => null), late]);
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
    event.respondWith(siteWithin(event.request, LOST_MS).then((response) => response || Response.error()));
  } else {
    // The page itself, which decides its start; or a file of a start this
    // worker did not see begin (it has been started again since).
    const client = event.request.mode === 'navigate' ? event.resultingClientId : null;
    event.respondWith(siteWithin(event.request, START_MS).then((response) => {
      if (client) decided(client, response ? 'site' : 'cache');
      return response || fromCache(name);
    }));
  }
});

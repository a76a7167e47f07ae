// Orbitry's service worker: the site's files kept under a cache named for
// this build, for a start with no network.
//
// A new build is a new worker: its version below is a hash of every file it
// keeps, so any change to the site changes this file, and the browser, which
// checks it on every visit, installs the new worker. That one fetches the
// new files into a cache of its own, takes over at once and deletes the old
// caches. The page is never stale meanwhile: while the network answers, the
// files come from the site (revalidated, past the HTTP cache); the cache is
// used only when it does not (offline), and then holds one whole build.
const VERSION = '__VERSION__';
const FILES = [__FILES__];
const CACHE = `orbitry-${VERSION}`;
const SLOW_MS = 4000;  // a network that does not answer by then counts as gone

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

self.addEventListener('fetch', (event) => {
  const name = event.request.method === 'GET' ? kept(event.request) : null;
  if (!name) return;
  const fromCache = () => caches.open(CACHE).then((cache) => cache.match(name))
    .then((response) => response || Response.error());
  const fromNetwork = new Promise((resolve, reject) => {
    const slow = setTimeout(() => reject(new Error('slow')), SLOW_MS);
    fetch(event.request, { cache: 'no-cache' }).then((r) => { clearTimeout(slow); resolve(r); }, reject);
  });
  event.respondWith(fromNetwork.catch(fromCache));
});

// The offline copy: served over HTTP(S), the site's service worker keeps a
// copy of its files for a start with no network (sw.js says how a new
// build takes over). The single file, which has no manifest, has none.
export function registerWorker() {
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol) && document.querySelector('link[rel="manifest"]')) {
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch((error) => console.warn(error));
  }
}

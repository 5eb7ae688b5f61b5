// The service worker: keeps a copy of every file of the site, made when it installs, and answers
// from it, so that the page opens and calculates with no network. The cache's name changes with
// the files' contents; a new version replaces the old copy once it has made its own.
'use strict';

const CACHE = 'zub-@ZUB_SITE_VERSION@';
const FILES = [
@ZUB_SITE_FILES@];

// Where the browser can route requests itself, the page and the module come straight from the
// copy, without this script being started for them (the calculator is ready a few milliseconds
// sooner); whatever the copy lacks still comes from the network.
function staticRoutes(event) {
  if (!event.addRoutes) return Promise.resolve();
  const scope = new URL(self.registration.scope).pathname.replace(/[:*?+(){}\\]/g, '\\$&');
  return event
    .addRoutes([
      { condition: { urlPattern: { pathname: `${scope}zub.wasm` } }, source: 'cache' },
      {
        condition: {
          urlPattern: { pathname: `${scope}{index.html}?`, search: '' },
          requestMode: 'navigate',
        },
        source: 'cache',
      },
    ])
    .catch(() => {});
}

self.addEventListener('install', (event) => {
  event.waitUntil(staticRoutes(event));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((url) => new Request(url, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((n) => n.startsWith('zub-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});

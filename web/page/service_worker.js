// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Keeps the site in one cache per build, so that the page plays offline and
// a page is never served files of two builds: a build's worker fills its own
// cache whole, each file checked against the hash written at build time, and
// serves from it alone. A new build takes over on the next visit.
'use strict';

const kVersion = '@VERSION@';
const kFiles = @FILES@; // path in the site -> its SHA-256
const kCachePrefix = 'miracorte-';
const kCache = kCachePrefix + kVersion;
// How long a visit waits for a new build to install before it is shown
// the one it has.
const kNewBuildWait = 3000;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

// From the server, past the HTTP cache's copy unless the server says it is
// current, and refused unless it is this build's file: a site half-way
// through being replaced does not fill the cache.
async function fetchChecked(path, hash) {
  const response = await fetch(path, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== hash) throw new Error(`${path} is of another build`);
  return new Response(bytes, { headers: response.headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    try {
      await Promise.all(Object.entries(kFiles).map(async ([path, hash]) => cache.put(path, await fetchChecked(path, hash))));
    } catch (error) {
      // Tried again whole on a later visit.
      await caches.delete(kCache);
      throw error;
    }
  })());
});

// Runs only once no page of the build before is open, or when a visit hands
// over to it: the caches of other builds have no reader left.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(kCachePrefix) && name !== kCache).map((name) => caches.delete(name)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

function sitePath(url) {
  const scope = new URL(self.registration.scope);
  const address = new URL(url);
  if (address.origin !== scope.origin || !address.pathname.startsWith(scope.pathname)) return null;
  const path = decodeURIComponent(address.pathname.slice(scope.pathname.length));
  return path === '' || path.endsWith('/') ? path + 'index.html' : path;
}

async function fromCache(path) {
  const cache = await caches.open(kCache);
  return (await cache.match(path)) || fetch(path);
}

function stateReached(worker, states) {
  return new Promise((resolve) => {
    const check = () => {
      if (states.includes(worker.state)) resolve(worker.state);
    };
    worker.addEventListener('statechange', check);
    check();
  });
}

function within(milliseconds, promise) {
  return Promise.race([promise, new Promise((resolve, reject) => setTimeout(reject, milliseconds))]);
}

// Whether a newer build has installed (asked for now, waited for a little).
// Not taken while any page of this build is open, the one being reloaded
// among them (a worker cannot tell it from the others): that page would be
// served the new build's files from then on.
async function newBuild() {
  const registration = self.registration;
  try {
    await within(kNewBuildWait, (async () => {
      if (!registration.waiting) await registration.update();
      if (registration.installing) await stateReached(registration.installing, ['installed', 'redundant']);
    })());
  } catch {
    return null; // offline, or the new build is still coming
  }
  const next = registration.waiting;
  if (!next || (await self.clients.matchAll({ type: 'window', includeUncontrolled: true })).length > 0) return null;
  return next;
}

// What a visit shows while the new build's worker takes over, which it does
// only once this one has answered; the visit then starts again under it.
const kChangingBuilds = `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>ミラコルテ</title></head>
<body style="background:#3a6ea5"><script>
const again = (tries) => navigator.serviceWorker.getRegistration().then((registration) => {
  if (!registration || !registration.waiting || tries === 0) location.reload();
  else setTimeout(() => again(tries - 1), 50);
});
again(100);
</script></body></html>`;

async function visit(request, path) {
  const next = await newBuild();
  if (!next) return fromCache(path);
  next.postMessage('take over');
  return new Response(kChangingBuilds, { headers: { 'Content-Type': 'text/html; charset=utf-8' } });
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const path = sitePath(event.request.url);
  if (path === null || !(path in kFiles)) return;
  event.respondWith(event.request.mode === 'navigate' ? visit(event.request, path) : fromCache(path));
});

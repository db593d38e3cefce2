// Keeps the game playable offline: every file of the build is stored at the first visit and
// served from the store afterwards; a new build (a new version below) replaces the old store.
'use strict';
var VERSION = 'burstrunner-@BUILD_ID@';
var FILES = ['./', 'index.html', 'page.js', 'burstrunner.js', 'burstrunner.wasm', 'burstrunner.data',
             'manifest.webmanifest', 'icon-384.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(VERSION).then(function (c) { return c.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== VERSION; }).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then(function (hit) {
    return hit || fetch(event.request);
  }));
});

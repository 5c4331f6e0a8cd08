// Keeps the whole build in the browser's cache, so the game starts offline after one visit.
// The cache is named after the build: a new build fetches everything once and drops the old.
const CACHE = "loamvale-@BUILD@";
const FILES = ["./", "index.html", "loamvale-page.js", "loamvale.js", "loamvale.wasm",
               "loamvale.data", "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(event.request, { ignoreSearch: true });
    if (hit) return hit;
    try {
      return await fetch(event.request);
    } catch (e) {
      // Offline and not cached: the page itself stands in for a navigation.
      if (event.request.mode === "navigate") return cache.match("index.html");
      throw e;
    }
  }));
});

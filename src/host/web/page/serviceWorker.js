// Keeps the game playable with no network. Each version of the site has a cache of its own, named after it,
// filled whole before the version takes over and dropped only when a newer one has; the worker of a version
// answers only from that version's cache, so that a page never mixes files of two. Requests that leave the
// site, such as the promotion's, go by as if it were not there.
//
// The page registers it as serviceWorker.js?version=V&suffix=S: V from site.json, S the picture suffix that
// the screen uses ("" or "@2x"), so that the other size of every picture is not fetched.

const parameters = new URL(self.location).searchParams;
const version = parameters.get("version") ?? "";
const suffix = parameters.get("suffix") ?? "";
const prefix = "pemberlin ";
const cacheName = prefix + version;

/// The files of the list that this screen can use: a picture made in both sizes is kept in one, but for the
/// icons of the manifest, which the browser picks among itself.
async function filesToKeep(paths) {
    const all = new Set(paths);
    const icons = new Set();
    if (all.has("manifest.webmanifest")) {
        const folder = new URL("./", self.location).href;
        const manifest = await (await fetch("manifest.webmanifest", { cache: "no-cache" })).json();
        for (const icon of manifest.icons ?? []) {
            icons.add(new URL(icon.src, folder + "manifest.webmanifest").href.slice(folder.length));
        }
    }
    const isOtherSize = (path) => {
        if (icons.has(path)) {
            return false;
        }
        const variant = path.replace(/(\.\w+)$/, "@2x$1");
        return suffix === "@2x" ? variant !== path && all.has(variant) : /@2x\.\w+$/.test(path);
    };
    return paths.filter((path) => !isOtherSize(path));
}

/// The hex digest of a body, as long as the list's hashes are.
async function hashOf(body, length) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", body));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("").slice(0, length);
}

/// A file of the list, as a response to keep, once its body has the hash that the list gives it. The browser's
/// own copy is tried first, since the page has most often just downloaded the file; a copy that is not of this
/// version is then asked of the server anew. A body that the server too gives otherwise fails the version.
async function download(path, hash) {
    if (typeof hash !== "string" || hash === "") {
        throw new Error(`${path} has no hash in site.json`);
    }
    // The page is asked for as it was opened, by its folder, so that it is not downloaded twice.
    const url = path === "index.html" ? "./" : path;
    for (const cache of ["force-cache", "reload"]) {
        const file = await fetch(url, { cache });
        if (!file.ok) {
            throw new Error(`${path} answered ${file.status}`);
        }
        const body = await file.arrayBuffer();
        if (await hashOf(body, hash.length) === hash) {
            return new Response(body, { status: file.status, statusText: file.statusText, headers: file.headers });
        }
    }
    throw new Error(`${path} is not the file that site.json lists`);
}

async function fillCache() {
    // "no-cache" asks the server anew, which may answer that the page's copy is the latest.
    const answer = await fetch("site.json", { cache: "no-cache" });
    if (!answer.ok) {
        throw new Error(`site.json answered ${answer.status}`);
    }
    const list = await answer.clone().json();
    if (String(list.version) !== version) {
        throw new Error(`the site now holds version ${list.version}, not ${version}`);
    }
    const files = Array.isArray(list.files)
        ? list.files
        : Object.entries(list.files).map(([path, file]) => ({ path, ...file }));
    const hashes = new Map(files.map((file) => [file.path, file.hash]));
    const answers = await Promise.all((await filesToKeep([...hashes.keys()])).map(async (path) =>
        [path, await download(path, hashes.get(path))]));
    const index = answers.find(([path]) => path === "index.html");
    if (index !== undefined) {
        answers.push(["./", index[1].clone()]);
    }
    answers.push(["site.json", answer]);
    const cache = await caches.open(cacheName); // only now, so that a version that fails leaves no trace
    await Promise.all(answers.map(([path, file]) => cache.put(path, file)));
}

self.addEventListener("install", (event) => {
    event.waitUntil(fillCache().catch(async (error) => {
        await caches.delete(cacheName); // half a version is no version
        throw error;
    }));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys().then(async (names) => {
        const older = names.filter((name) => name.startsWith(prefix) && name !== cacheName);
        await Promise.all(older.map((name) => caches.delete(name)));
        // The first version a browser keeps serves the page that installed it at once: that page is of the
        // same version, and what it asks for from now on comes from the copies, not downloaded again.
        if (older.length === 0) {
            await self.clients.claim();
        }
    }));
});

self.addEventListener("message", (event) => {
    if (event.data === "take over") {
        self.skipWaiting();
    }
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin) {
        return;
    }
    if (url.pathname.endsWith("/site.json") && url.search === "?latest") {
        // The page asks what the server holds now; with no network, this version is the latest there is.
        event.respondWith(fetch(request).catch(() => caches.open(cacheName).then((cache) => cache.match("site.json"))));
        return;
    }
    if (url.search !== "") {
        return;
    }
    event.respondWith(caches.open(cacheName).then(async (cache) =>
        (await cache.match(request, { ignoreVary: true })) ?? fetch(request)));
});

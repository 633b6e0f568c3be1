// Keeps the game playable with no network. Each version of the site has a cache of its own, named after it, and
// the worker of a version answers only from that cache or with a download whose hash its list gives, so that a
// page never mixes files of two versions. Requests that leave the site, such as the promotion's, go by as if it
// were not there.
//
// The page registers it as serviceWorker.js?version=V, V from site.json. The first version that a browser keeps
// serves the page that registered it at once, and downloads nothing of its own until that page has told it the
// picture sizes that its game uses, once the page's own start-up downloads are over, touched or not: from then on
// every request of the page comes through here, and a file is downloaded once, for whichever asks first, while the rest of the
// site follows in the background. A later version fills its cache whole before it takes over, and takes over
// only at a start of a page while no page of the site plays a game.

const version = new URL(self.location).searchParams.get("version") ?? "";
const prefix = "pemberlin ";
const cacheName = prefix + version;

/// Held, shared, by every page whose game plays. A version takes over only while it can hold it alone.
const playing = "pemberlin playing";

/// Where a version's cache records the picture sizes ("" and "@2x") that the browser's screens have used.
const sizesKey = "site.json?sizes";

/// Downloads that filling the cache runs at a time, which leaves the browser room for what the game asks now.
const fillingAtOnce = 4;

/// How long the page's own requests must have been quiet before filling the cache takes the network again: the
/// game's first screens, and a lesson's pictures, come before the rest of the site.
const makingWay = 500;

const folder = new URL("./", self.location).href;
const running = new Map(); // path to {file, kept} of a file being obtained, until it is kept
let holding = null;        // the promise of the addresses that this version's cache holds
let staged = null;         // what a later version keeps while it installs, key to response
let listing = null;        // the promise of this version's list, path to hash
let pageAddress = "./";     // where the page was opened, as the browser may have kept it
let filling = Promise.resolve();
let recording = Promise.resolve();
let isFirst = false;
const page = { waiting: 0, lastAnswered: 0, quiet: [] }; // the page's requests that wait on the network
let activated;
const whenActivated = new Promise((resolve) => (activated = resolve));

/// The list's files as path to hash; a map of path to {size, hash} in place of the list is read as well.
function hashesOf(list) {
    const files = Array.isArray(list.files)
        ? list.files
        : Object.entries(list.files ?? {}).map(([path, file]) => ({ path, ...file }));
    return new Map(files.map((file) => [file.path, file.hash]));
}

/// The addresses that this version's cache holds, read once and followed as files are kept. A look into the
/// cache waits for every write to it that was asked for before, so a file that the cache does not hold is not
/// looked for there: while the site is being kept, that wait is long. A version that has no cache yet is not
/// given one here, since one that is installing keeps nothing there until it has every file.
function held() {
    holding ??= (async () => {
        if (!(await caches.has(cacheName))) {
            return new Set();
        }
        return new Set((await (await caches.open(cacheName)).keys()).map((key) => key.url));
    })();
    holding.catch(() => (holding = null));
    return holding;
}

async function isHeld(address) {
    return (await held().catch(() => null))?.has(address) ?? true;
}

/// A kept response. A later version keeps its files in memory while it installs and puts them in its cache only
/// once it has them all, so that a version that fails leaves no trace.
async function kept(key) {
    if (staged?.has(key)) {
        return staged.get(key).clone();
    }
    return (await isHeld(new URL(key, folder).href)) ? caches.match(key, { cacheName }) : undefined;
}

async function putKept(key, response) {
    if (staged !== null) {
        staged.set(key, response);
        return;
    }
    await (await caches.open(cacheName)).put(key, response);
    (await held().catch(() => new Set())).add(new URL(key, folder).href);
}

/// This version's list.
function listed() {
    listing ??= kept("site.json").then(async (answer) => {
        if (answer === undefined) {
            throw new Error("this version's list is not kept");
        }
        return hashesOf(await answer.json());
    });
    listing.catch(() => (listing = null));
    return listing;
}

/// The server's list, when it is of this version, as it answered. The browser's own copy is tried first where
/// the page has just read it; "no-cache" asks the server, which may answer that the browser's copy is current.
async function listOfThisVersion(modes) {
    let seen = "";
    for (const cache of modes) {
        const answer = await fetch("site.json", { cache });
        if (!answer.ok) {
            throw new Error(`site.json answered ${answer.status}`);
        }
        seen = String((await answer.clone().json()).version);
        if (seen === version) {
            return answer;
        }
    }
    throw new Error(`the site now holds version ${seen}, not ${version}`);
}

/// The hex digest of a body, as long as the list's hashes are.
async function hashOf(body, length) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", body));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("").slice(0, length);
}

/// A file as a response to keep, once its body has the hash that the list gives it. The browser's own copy is
/// tried first, since the page has most often downloaded the file already; a copy that is not of this version
/// is then asked of the server anew. A body that the server too gives otherwise fails.
async function download(path, hash, address) {
    for (const cache of ["force-cache", "reload"]) {
        const file = await fetch(address, { cache });
        if (!file.ok) {
            throw new Error(`${path} answered ${file.status}`);
        }
        if (await hashOf(await file.clone().arrayBuffer(), hash.length) === hash) {
            // One that came by a redirect may not answer the page's own request, so it is made anew.
            const { status, statusText, headers } = file;
            return file.redirected ? new Response(file.body, { status, statusText, headers }) : file;
        }
    }
    throw new Error(`${path} is not the file that site.json lists`);
}

/// The older versions' caches with their lists, looked at once: they are only read, and only until this version
/// takes over, when they are dropped.
let older = null;
function olderVersions() {
    older ??= olderCaches().then((names) => Promise.all(names.map(async (name) => {
        const cache = await caches.open(name);
        const list = await cache.match("site.json");
        return { cache, hashes: list === undefined ? new Map() : hashesOf(await list.json()) };
    })));
    return older;
}

/// An older version's copy of the file, where its list gives the same hash, so that a new version downloads only
/// what has changed.
async function olderCopy(path, hash) {
    for (const { cache, hashes } of await olderVersions()) {
        const copy = hashes.get(path) === hash ? await cache.match(path) : undefined;
        if (copy !== undefined) {
            return copy;
        }
    }
    return undefined;
}

async function olderCaches() {
    return (await caches.keys()).filter((name) => name.startsWith(prefix) && name !== cacheName);
}

/// A file of the list, from this version's cache, or else obtained and kept there: `file` is its response, to
/// be cloned, as soon as it is known to be this version's, and `kept` resolves once it is kept, or could not
/// be, and fails with `file`. A file asked for before it is kept waits for the same response, so that nothing
/// is downloaded twice.
function keep(path) {
    let job = running.get(path);
    if (job === undefined) {
        let isKept = false;
        const file = (async () => {
            const copy = await kept(path);
            if (copy !== undefined) {
                isKept = true;
                return copy;
            }
            const hash = (await listed()).get(path);
            if (typeof hash !== "string" || hash === "") {
                throw new Error(`${path} has no hash in site.json`);
            }
            // The page is asked for as it was opened, so that it comes from the browser's copy.
            const address = path === "index.html" ? pageAddress : path;
            return (await olderCopy(path, hash)) ?? (await download(path, hash, address));
        })();
        // Kept once the page's own requests are quiet: the page has its answer at once, and the cache's writes
        // do not hold up what it asks for next.
        const keeping = file.then(async (response) => {
            try {
                if (!isKept) {
                    await pageIsQuiet();
                    await putKept(path, response.clone());
                    if (path === "index.html") {
                        await putKept("./", response.clone());
                    }
                }
            } catch (error) {
                cannotKeep(error); // the page has the file all the same, and plays on the network
            }
        });
        job = { file, kept: keeping };
        running.set(path, job);
        keeping.catch(() => {}).finally(() => running.delete(path));
    }
    return job;
}

/// Once a file could not be kept, nothing more is: filling stops, and when the browser has no more room for the
/// site its pages are told so, once, for the line that tells a parent.
let unkept = null;
function cannotKeep(error) {
    if (unkept !== null) {
        return;
    }
    unkept = error;
    if (error?.name === "QuotaExceededError") {
        self.clients.matchAll().then((pages) => pages.forEach((client) => client.postMessage("no room")));
    }
}

/// The paths of the list that screens of these picture sizes use: a picture made in both sizes is kept in those
/// only. The icons are kept as the manifest names them, for the browser to pick among, and no other size of them,
/// which the page never asks for.
async function filesFor(sizes) {
    const hashes = await listed();
    const icons = new Set();
    if (hashes.has("manifest.webmanifest")) {
        const manifest = await (await keep("manifest.webmanifest").file).clone().json();
        for (const icon of manifest.icons ?? []) {
            icons.add(new URL(icon.src, folder + "manifest.webmanifest").href.slice(folder.length));
        }
    }
    const sizeOf = (path) => {
        const plain = path.replace(/@2x(\.\w+)$/, "$1");
        if (plain !== path && hashes.has(plain)) {
            return "@2x";
        }
        return hashes.has(path.replace(/(\.\w+)$/, "@2x$1")) ? "" : null;
    };
    const isIcon = (path) => icons.has(path.replace(/@2x(\.\w+)$/, "$1"));
    return [...hashes.keys()].filter((path) =>
        (isIcon(path) ? icons.has(path) : sizeOf(path) === null || sizes.includes(sizeOf(path))));
}

/// Resolves once no request of the page has waited on the network for a while.
async function pageIsQuiet() {
    for (;;) {
        const left = page.lastAnswered + makingWay - performance.now();
        if (page.waiting === 0 && left <= 0) {
            return;
        }
        await new Promise((again) => (page.waiting > 0 ? page.quiet.push(again) : setTimeout(again, left)));
    }
}

/// Answers a request of the page that the network must serve, counted so that filling the cache makes way.
async function forThePage(answering) {
    ++page.waiting;
    try {
        return await answering;
    } finally {
        --page.waiting;
        page.lastAnswered = performance.now();
        page.quiet.splice(0).forEach((again) => again());
    }
}

/// Keeps every file that screens of these sizes use, a few at a time and after the page's own requests; it fails
/// once any file cannot be had.
async function fill(sizes) {
    const waiting = await filesFor(sizes);
    let failure = null;
    const downloader = async () => {
        while (failure === null && unkept === null) {
            await pageIsQuiet();
            const path = waiting.shift();
            if (path === undefined) {
                return;
            }
            await keep(path).kept.catch((error) => (failure ??= error));
        }
    };
    await Promise.all(Array.from({ length: fillingAtOnce }, downloader));
    if ((failure ?? unkept) !== null) {
        throw failure ?? unkept;
    }
}

/// The sizes that the caches of these names record.
async function sizesIn(names) {
    const all = await Promise.all(names.map(async (name) => (await caches.match(sizesKey, { cacheName: name }))?.json() ?? []));
    return all.flat();
}

/// Adds sizes to those that this version keeps, and gives them all.
function recordSizes(sizes) {
    recording = recording.catch(() => {}).then(async () => {
        const known = (await (await kept(sizesKey))?.json()) ?? [];
        const all = [...new Set([...known, ...sizes.map(String)])].sort();
        if (all.length !== known.length) {
            await putKept(sizesKey, new Response(JSON.stringify(all), { headers: { "Content-Type": "application/json" } }));
        }
        return all;
    });
    return recording;
}

self.addEventListener("install", (event) => {
    // No version is kept yet: the page that registered this one is of this version and plays on the network,
    // and this worker serves it at once.
    isFirst = self.registration.active === null;
    event.waitUntil((async () => {
        const list = await listOfThisVersion(isFirst ? ["force-cache", "no-cache"] : ["no-cache"]);
        if (isFirst) {
            await putKept("site.json", list);
            await self.skipWaiting();
            return;
        }
        staged = new Map([["site.json", list]]);
        await fill(await recordSizes(await sizesIn(await olderCaches())));
        const cache = await caches.open(cacheName);
        await Promise.all([...staged].map(([key, response]) => cache.put(key, response)));
        staged = null;
        holding = null;
    })().catch(async (error) => {
        staged = null;
        await caches.delete(cacheName); // half a version is no version
        holding = null;
        throw error;
    }));
});

self.addEventListener("activate", (event) => {
    activated();
    event.waitUntil((async () => {
        const names = await olderCaches();
        older = Promise.resolve([]);
        // Sizes that a playing page told the older version while this one waited, which the next start fills.
        await recordSizes(await sizesIn(names));
        await Promise.all(names.map((name) => caches.delete(name)));
        if (isFirst) {
            await self.clients.claim();
        }
    })());
});

/// Takes over the pages of the older version, at once, unless a game plays: then this version waits for a later
/// start. The lock is held until the pages are this version's, so that none starts a game on the older one
/// meanwhile. Without locks there is no telling, and this version waits until no page of the older is open.
async function takeOver() {
    if (self.registration.active?.scriptURL === self.location.href) {
        return; // this version serves already
    }
    await navigator.locks?.request(playing, { ifAvailable: true }, async (lock) => {
        if (lock !== null) {
            await self.skipWaiting();
            // The pages are switched before the activation begins, which takes a moment; a few seconds are a bound
            // for a browser that never gets there, so that the pages are not kept from playing.
            await Promise.race([whenActivated, new Promise((later) => setTimeout(later, 5000))]);
        }
    });
}

self.addEventListener("message", (event) => {
    const message = event.data;
    if (message === "take over") {
        event.waitUntil(takeOver());
    } else if (Array.isArray(message?.sizes)) {
        // A page's own downloads are over, and its game may start: the rest of the site for its screen follows.
        if (typeof message.page === "string" && message.page.startsWith(folder)) {
            pageAddress = message.page;
        }
        filling = filling.then(async () => fill(await recordSizes(message.sizes))).catch(() => {});
        event.waitUntil(filling);
    }
});

/// The page's request, from this version's cache or kept there; what the list does not name goes by. The
/// response comes with the promise that the file is kept, for the worker to live on until it is.
async function answer(request) {
    const hit = (await isHeld(request.url)) ? await caches.match(request, { cacheName, ignoreVary: true }) : undefined;
    if (hit !== undefined) {
        return { response: hit };
    }
    const path = request.url.startsWith(folder) ? decodeURIComponent(request.url.slice(folder.length)) || "index.html" : "";
    const hashes = await listed().catch(() => new Map());
    if (!hashes.has(path)) {
        return { response: await forThePage(fetch(request)) };
    }
    const { file, kept } = keep(path);
    return { response: await forThePage(file.then((response) => response.clone())), kept };
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin) {
        return;
    }
    if (url.pathname.endsWith("/site.json") && url.search === "?latest") {
        // The page asks what the server holds now; with no network, this version is the latest there is.
        event.respondWith(fetch(request).catch(() => caches.match("site.json", { cacheName })));
        return;
    }
    if (url.search !== "") {
        // The page opened by a link that carries a query is the same page, and opens offline too.
        const isPage = request.mode === "navigate" && [folder, `${folder}index.html`].includes(url.origin + url.pathname);
        if (isPage) {
            event.respondWith(caches.match("index.html", { cacheName }).then((page) => page ?? fetch(request)));
        }
        return;
    }
    const answering = answer(request);
    event.respondWith(answering.then(({ response }) => response));
    event.waitUntil(answering.then(({ kept }) => kept).catch(() => {}));
});

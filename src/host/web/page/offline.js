// Registers the service worker that keeps the game for offline play, named for the version that the server holds
// now, and tells it what this page's game needs. A newer version is fetched whole in the background and takes
// over at a later start of a page, while no page of the site plays: a game never changes versions as it plays.

import { site } from "./site.js";

/// Held, shared, by every page whose game plays; the worker's side says why.
const playing = "pemberlin playing";

const versionOf = (worker) => (worker ? new URL(worker.scriptURL).searchParams.get("version") : null);

/// Keeps the site for offline play. The page calls `start()` before its game starts, which lets it start unless a
/// new version has taken over meanwhile (the page then starts again on it), and `uses(suffix)` with the picture
/// suffix that the game uses on each screen that the page has, from before the first touch on. `noRoom` is called
/// when the browser has no more room to keep the site.
export function keepOffline(noRoom) {
    if (!("serviceWorker" in navigator)) {
        return { start: async () => true, uses() {} };
    }
    const workers = navigator.serviceWorker;
    workers.addEventListener("message", (event) => event.data === "no room" && noRoom());
    workers.startMessages();
    const servedBy = versionOf(workers.controller); // null when the page came from the network
    const ownVersion = site().then((list) => list.version, () => null);
    const sizes = new Set();
    let started = false;

    // What the game needs, once the page's own downloads are over and a worker serves the page, whether or not
    // the game has started: from then on whatever the page asks for comes through the worker, which downloads
    // the rest of the site alongside.
    const tell = async () => {
        if (document.readyState !== "complete") {
            await new Promise((loaded) => addEventListener("load", loaded, { once: true }));
        }
        if (sizes.size > 0 && workers.controller !== null) {
            workers.controller.postMessage({ sizes: [...sizes], page: location.href.replace(/#.*/, "") });
        }
    };
    workers.addEventListener("controllerchange", async () => {
        // A new version serves the page: one whose game has not started begins again on it. The first version
        // that the browser keeps is the page's own.
        if (!started && versionOf(workers.controller) !== (await ownVersion)) {
            location.reload();
        } else {
            tell();
        }
    });
    register(() => started).catch(() => {});

    return {
        async start() {
            if ("locks" in navigator) {
                await new Promise((held) => navigator.locks.request(playing, { mode: "shared" }, () => {
                    held();
                    return new Promise(() => {}); // as long as the page lives
                }));
            }
            // A version that took over while the lock was held by it: the page reloads on it.
            const now = servedBy === null ? workers.controller : (await workers.getRegistration())?.active;
            if (now && versionOf(now) !== (servedBy ?? (await ownVersion))) {
                return false;
            }
            started = true;
            return true;
        },
        uses(suffix) {
            if (!sizes.has(suffix)) {
                sizes.add(suffix);
                tell();
            }
        },
    };
}

async function register(isStarted) {
    const workers = navigator.serviceWorker;
    let latest;
    try {
        // A page that no worker has served has just had the list from the server. Otherwise the query takes it
        // past the worker's cache, to the server itself when there is a network.
        latest = workers.controller === null
            ? await site()
            : await (await fetch("site.json?latest", { cache: "no-store" })).json();
    } catch {
        return; // offline: the version at hand plays on
    }
    const registration = await workers.register(`serviceWorker.js?version=${encodeURIComponent(latest.version)}`);
    // A version that is ready and waiting is asked to take over while this page has not begun its game, which
    // then costs the child nothing but a reload; it does so only if no other page plays.
    const takeOver = (worker) => {
        if (workers.controller !== null && !isStarted()) {
            worker.postMessage("take over");
        }
    };
    if (registration.waiting !== null) {
        takeOver(registration.waiting);
    }
    registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker?.addEventListener("statechange", () => {
            if (worker.state === "installed") {
                takeOver(worker);
            }
        });
    });
}

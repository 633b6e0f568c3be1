// Registers the service worker that keeps the game for offline play, named for the version that the server holds
// now: a newer one is then fetched whole in the background and takes over at the next start of the page.

import { site } from "./site.js";

/// `suffix` is the picture suffix of this screen. `isStarted` tells whether the game has begun: before then a
/// version that is ready and waiting takes over at once, by a reload that costs the child nothing.
export async function keepOffline(suffix, isStarted) {
    if (!("serviceWorker" in navigator)) {
        return;
    }
    let latest;
    try {
        // A page that no worker has served has just had the list from the server. Otherwise the query takes it
        // past the worker's cache, to the server itself when there is a network.
        latest = navigator.serviceWorker.controller === null
            ? await site()
            : await (await fetch("site.json?latest", { cache: "no-store" })).json();
    } catch {
        return; // offline: the version at hand plays on
    }
    const script = `serviceWorker.js?version=${encodeURIComponent(latest.version)}&suffix=${encodeURIComponent(suffix)}`;
    const registration = await navigator.serviceWorker.register(script);
    const takeOver = (worker) => {
        if (navigator.serviceWorker.controller !== null && !isStarted()) {
            navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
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

// The service worker: after one visit the page opens with no network; a new version replaces the old one whole,
// never under a page that plays, and a version that cannot be had whole leaves the old one playing; the built
// game, kept by one visit that nobody touched, plays offline on its screen and on the other picture size that a
// resize moved it to; and a browser with no room to keep the site still plays it on the network.
//
// PEMBERLIN_SITE names the built site.

import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { consoleOf, openBrowser } from "./support/browser.mjs";
import {
    frameUntil, openGame, playToTheFirstOne, playUntil, report, startFromTheFirstTouch, tapOn, untilHome,
} from "./support/game.mjs";
import { untilKept } from "./support/offline.mjs";
import { serve } from "./support/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-site-"));
const built = process.env.PEMBERLIN_SITE;
let server;
let builtServer;

/// Lays out a version of the site; `missing` files are in its list but not on the server, `stale` ones are listed
/// with the hash of another body than the one served, as from a site caught in the middle of an upload.
function publish(version, greeting, { missing = [], stale = [] } = {}) {
    for (const name of ["offline.js", "serviceWorker.js", "site.js"]) {
        fs.copyFileSync(path.join(here, "../../src/host/web/page", name), path.join(site, name));
    }
    fs.copyFileSync(path.join(here, "fixtures/offline/index.html"), path.join(site, "index.html"));
    fs.mkdirSync(path.join(site, "Images"), { recursive: true });
    fs.writeFileSync(path.join(site, "greeting.txt"), greeting);
    fs.writeFileSync(path.join(site, "Images/apple.png"), `small apple of ${version}`);
    fs.writeFileSync(path.join(site, "Images/apple@2x.png"), `large apple of ${version}`);
    fs.writeFileSync(path.join(site, "Images/moon.png"), `only a small moon`);
    const files = ["index.html", "offline.js", "serviceWorker.js", "site.js", "greeting.txt", "Images/apple.png",
        "Images/apple@2x.png", "Images/moon.png", ...missing];
    const hash = (p) => crypto.createHash("sha256")
        .update(stale.includes(p) || missing.includes(p) ? "another body" : fs.readFileSync(path.join(site, p)))
        .digest("hex").slice(0, 20);
    fs.writeFileSync(path.join(site, "site.json"), JSON.stringify({ version, files: files.map((p) => ({ path: p, size: 0, hash: hash(p) })) }));
}

before(async () => {
    server = await serve({ "/": site });
    builtServer = await serve({ "/": built });
});
after(() => Promise.all([server.stop(), builtServer.stop()]));

/// The keys of each of the page's caches, without the folder.
function caches(page) {
    return page.evaluate(async () => Object.fromEntries(await Promise.all((await self.caches.keys()).map(async (name) => {
        const keys = await (await self.caches.open(name)).keys();
        return [name, keys.map((request) => request.url.slice(new URL("./", location.href).href.length)).sort()];
    }))));
}

async function greeting(page) {
    await page.waitForFunction(() => document.getElementById("greeting").textContent !== "…");
    return page.evaluate(() => document.getElementById("greeting").textContent);
}

/// Waits until the page's cache of `version` holds `files`.
function untilCached(page, version, files) {
    return frameUntil(page, async ({ name, files }) => {
        const cache = (await self.caches.keys()).includes(name) ? await self.caches.open(name) : null;
        const held = cache === null ? [] : (await cache.keys()).map((request) => request.url);
        return files.every((file) => held.includes(new URL(file, location.href).href));
    }, `version ${version} kept`, { argument: { name: `pemberlin ${version}`, files }, frames: 0, limit: 10000 });
}

/// Waits until the page's registration has a worker in this state, or none.
const untilWorker = (page, state, isThere) => frameUntil(page, async ({ state, isThere }) =>
    ((await navigator.serviceWorker.getRegistration())?.[state] != null) === isThere,
`${isThere ? "a" : "no"} worker ${state}`, { argument: { state, isThere }, frames: 0, limit: 10000 });

const kept = ["", "Images/apple.png", "Images/moon.png", "greeting.txt", "index.html", "offline.js", "serviceWorker.js",
    "site.js", "site.json", "site.json?sizes"];

test("after one visit the page opens offline, and versions replace each other whole", async () => {
    const browser = await openBrowser();
    try {
        const { page } = browser;
        const lines = consoleOf(page);
        publish("1", "one");
        await page.goto(server.url());
        assert.equal(await greeting(page), "one");
        assert.equal(await page.evaluate(() => window.play("")), "small apple of 1");
        await untilCached(page, "1", kept);
        assert.deepEqual(await caches(page), { "pemberlin 1": kept });

        await server.stop();
        await page.reload();
        assert.equal(await greeting(page), "one");

        // A new version, fetched in the background, takes over at once while the game has not begun.
        await server.start();
        publish("2", "two");
        await page.reload();
        await page.waitForFunction(() => document.getElementById("greeting").textContent === "two", null, { timeout: 10000 });
        assert.deepEqual(await caches(page), { "pemberlin 2": kept });

        // One file of the next version cannot be had, or is not the one that the list names: the version at hand
        // plays on, and its cache stays whole.
        for (const [version, flaw] of [["3", { missing: ["Audio/gone.mp3"] }], ["4", { stale: ["Images/moon.png"] }]]) {
            publish(version, "three", flaw);
            await page.reload();
            assert.equal(await greeting(page), "two");
            await new Promise((resolve) => setTimeout(resolve, 1000));
            await untilWorker(page, "installing", false);
            await page.reload();
            assert.equal(await greeting(page), "two", `version ${version}`);
            assert.deepEqual(await caches(page), { "pemberlin 2": kept });
        }
        assert.deepEqual(lines.filter((line) => line.startsWith("error")), []);
    } finally {
        await browser.close();
    }
});

test("a page that plays keeps its version when a new one arrives, and takes it at its next start", async () => {
    const browser = await openBrowser();
    try {
        const playing = browser.page;
        publish("1", "one");
        await playing.goto(server.url());
        assert.equal(await greeting(playing), "one"); // the page is ready to play once it shows its greeting
        assert.equal(await playing.evaluate(() => window.play("@2x")), "large apple of 1");
        await untilCached(playing, "1", ["Images/apple@2x.png", "greeting.txt"]);

        // Another tab opens on the new version's server, and the new version is kept whole beside the old.
        publish("2", "two");
        const other = await browser.context.newPage();
        await other.goto(server.url());
        assert.equal(await greeting(other), "one");
        await untilCached(other, "2", ["Images/apple@2x.png", "greeting.txt"]);
        await untilWorker(other, "waiting", true);
        await new Promise((resolve) => setTimeout(resolve, 500));
        const served = (page) => page.evaluate(async () => [new URL(navigator.serviceWorker.controller.scriptURL).search,
            await (await fetch("greeting.txt")).text(), await (await fetch("Images/moon.png")).text()]);
        for (const page of [playing, other]) {
            assert.deepEqual(await served(page), ["?version=1", "one", "only a small moon"]);
        }
        assert.equal(await greeting(other), "one");

        // The playing tab's next start takes the new version, and the other tab, which has not begun, with it.
        await playing.reload();
        await playing.waitForFunction(() => document.getElementById("greeting").textContent === "two", null, { timeout: 10000 });
        assert.equal(await playing.evaluate(() => window.play("@2x")), "large apple of 2");
        await other.waitForFunction(() => document.getElementById("greeting").textContent === "two", null, { timeout: 10000 });
        assert.deepEqual(Object.keys(await caches(playing)), ["pemberlin 2"]);
    } finally {
        await browser.close();
    }
});

test("one visit with no touch keeps the game for offline play, on its screen and on the size that a resize at home moved it to", async () => {
    const phone = { width: 960, height: 640 };
    const small = { width: 640, height: 480 }; // drawn at a scale of 1.25, with the plain pictures
    const game = await openGame({ viewport: phone });
    const { page, problems } = game;
    try {
        await page.goto(builtServer.url("index.html"));
        await untilKept(page, built, ["@2x"]);
        assert.equal(await page.locator("#start").isVisible(), true, "nobody touched the page");
        await startFromTheFirstTouch(page, phone, undefined, true);
        await playUntil(page, 6000);
        await page.setViewportSize(small);
        await frameUntil(page, () => window.pemberlin.now() < 1000, "the start on the small screen");
        await untilKept(page, built, ["", "@2x"]);

        // Offline, a resize in the middle of a lesson waits for the home screen, and starts the game there with
        // the plain pictures.
        await builtServer.stop();
        await page.setViewportSize(phone);
        await startFromTheFirstTouch(page, phone, undefined, true);
        await playUntil(page, 6000);
        await playToTheFirstOne(page);
        await page.setViewportSize(small);
        await playUntil(page, (await report(page)).now + 1000);
        assert.equal((await report(page)).state, "game");
        await tapOn(page, "Images/UI/gameBackButton.png");
        await untilHome(page);
        await frameUntil(page, () => window.pemberlin.now() < 1000, "the start on the small screen");
        await playUntil(page, 6000);
        const title = await report(page);
        assert.equal(title.state, "title");
        assert.equal(title.picturesPending, 0);
        assert.deepEqual(problems, []);
    } finally {
        await builtServer.start();
        await game.browser.close();
    }
});

test("a browser with no room to keep the site lets the game play on the network, and says so on the page", async () => {
    const game = await openGame({ viewport: { width: 960, height: 640 } });
    const { page, problems } = game;
    try {
        const session = await page.context().newCDPSession(page);
        await session.send("Storage.overrideQuotaForOrigin", { origin: builtServer.url().slice(0, -1), quotaSize: 512 * 1024 });
        await page.addInitScript(() => navigator.serviceWorker.addEventListener("message", (event) => (window.heard = event.data)));
        await startFromTheFirstTouch(page, { width: 960, height: 640 }, builtServer.url("index.html"));
        await playUntil(page, 6000);
        const title = await report(page);
        assert.equal(title.state, "title");
        assert.equal(title.picturesPending, 0);
        assert.equal(await page.locator("#problem").isVisible(), false);
        await frameUntil(page, () => window.heard === "no room", "the worker's word that it has no room");
        assert.match(await page.locator("#notice").textContent(), /no more room/);
        assert.deepEqual(problems.filter((line) => !/room|quota/i.test(line)), []);
    } finally {
        await game.browser.close();
    }
});

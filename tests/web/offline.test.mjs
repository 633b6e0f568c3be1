// The service worker: after one visit the page opens with no network; a new version replaces the old one whole,
// and a version that cannot be had whole leaves the old one playing.

import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { consoleOf, openBrowser } from "./support/browser.mjs";
import { serve } from "./support/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-site-"));
let server;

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
});
after(() => server.stop());

/// The names in each of the page's caches, without the origin.
function caches(page) {
    return page.evaluate(async () => Object.fromEntries(await Promise.all((await self.caches.keys()).map(async (name) =>
        [name, (await (await self.caches.open(name)).keys()).map((request) => new URL(request.url).pathname.slice(1)).sort()]))));
}

async function greeting(page) {
    await page.waitForFunction(() => document.getElementById("greeting").textContent !== "…");
    return page.evaluate(() => document.getElementById("greeting").textContent);
}

test("after one visit the page opens offline, and versions replace each other whole", async () => {
    const browser = await openBrowser();
    const { page } = browser;
    const lines = consoleOf(page);
    publish("1", "one");
    await page.goto(server.url());
    assert.equal(await greeting(page), "one");
    await page.evaluate(async () => {
        await window.offline;
        await navigator.serviceWorker.ready;
    });
    const kept = ["", "Images/apple.png", "Images/moon.png", "greeting.txt", "index.html", "offline.js", "serviceWorker.js", "site.js", "site.json"];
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
        await page.evaluate(() => window.offline);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        await page.reload();
        assert.equal(await greeting(page), "two", `version ${version}`);
        assert.deepEqual(await caches(page), { "pemberlin 2": kept });
    }
    assert.deepEqual(lines.filter((line) => line.startsWith("error")), []);
    await browser.close();
});

// What the built game keeps in the browser: after one visit it plays with the server stopped; a damaged record
// is set aside as the desktop sets it aside; and where the browser keeps nothing the game plays on without saving.
//
// PEMBERLIN_SITE names the built site, PEMBERLIN_DRIVE the desktop's pemberlin-drive.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { clock, frameUntil, openGame, playUntil, report, startFromTheFirstTouch, tapOn } from "./support/game.mjs";
import { untilKept } from "./support/offline.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const drive = process.env.PEMBERLIN_DRIVE;
const tablet = { viewport: { width: 1024, height: 768 } };

let server;
before(async () => {
    server = await serve({ "/": site });
});
after(() => server.stop());

/// The documents folder as the page's database holds it: name to text.
function storedDocuments(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const opening = indexedDB.open("pemberlin");
        opening.onsuccess = () => {
            const store = opening.result.transaction("documents").objectStore("documents");
            const names = store.getAllKeys();
            const contents = store.getAll();
            contents.onsuccess = () => resolve(Object.fromEntries(names.result.map((name, i) =>
                [name, new TextDecoder().decode(contents.result[i])])));
        };
        opening.onerror = () => reject(opening.error);
    }));
}

test("after one visit the game plays with the server stopped", async () => {
    const game = await openGame(tablet);
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await untilKept(page, site, ["@2x"]);

        await server.stop();
        await startFromTheFirstTouch(page, tablet.viewport, undefined, true);
        await playUntil(page, 6000);
        assert.equal((await report(page)).state, "title");
        await tapOn(page, "Images/UI/titlePlayButtonV2.png");
        await frameUntil(page, () => window.pemberlin.report().state === "game", "the first lesson");
        assert.deepEqual(problems, []);
    } finally {
        await server.start();
        await game.browser.close();
    }
});

test("a damaged record is set aside as on the desktop, and play starts afresh", async () => {
    const damaged = { "savedData.txt": '{"gameProgressCurrent": 5, "gifts":', "savedData.damaged.txt": "an older one" };
    const game = await openGame(tablet);
    const { page, problems } = game;
    try {
        await page.goto(server.url("index.html"));
        await page.evaluate((files) => new Promise((resolve, reject) => {
            const opening = indexedDB.open("pemberlin", 1);
            opening.onupgradeneeded = () => ["documents", "cloud"].forEach((name) => opening.result.createObjectStore(name));
            opening.onsuccess = () => {
                const writing = opening.result.transaction("documents", "readwrite");
                for (const [name, text] of Object.entries(files)) {
                    writing.objectStore("documents").put(new TextEncoder().encode(text), name);
                }
                writing.oncomplete = () => {
                    opening.result.close();
                    resolve();
                };
                writing.onerror = () => reject(writing.error);
            };
        }), damaged);
        await startFromTheFirstTouch(page, tablet.viewport, undefined, true);
        await playUntil(page, 6000);
        const web = await frameUntil(page, async () => {
            const opened = await new Promise((resolve) => {
                const opening = indexedDB.open("pemberlin");
                opening.onsuccess = () => resolve(opening.result);
            });
            const names = await new Promise((resolve) => {
                const listing = opened.transaction("documents").objectStore("documents").getAllKeys();
                listing.onsuccess = () => resolve(listing.result);
            });
            opened.close();
            return names.includes("savedData.txt") ? names : null;
        }, "a new record");
        const documents = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-damaged-"));
        for (const [name, text] of Object.entries(damaged)) {
            fs.writeFileSync(path.join(documents, name), text);
        }
        const run = spawnSync(drive, ["--device", "tablet", "--clock", String(clock), "--documents", documents],
            { input: "wait 6000\n", encoding: "utf8" });
        assert.equal(run.status, 0, run.stderr);
        const desktop = fs.readdirSync(documents).filter((name) => !name.startsWith(".")).sort();
        assert.deepEqual(web.filter((name) => !name.startsWith("zephly")).sort(), desktop.filter((name) => !name.startsWith("zephly")));
        const kept = await storedDocuments(page);
        assert.equal(kept["savedData.damaged2.txt"], damaged["savedData.txt"]);
        assert.equal(kept["savedData.damaged.txt"], damaged["savedData.damaged.txt"]);
        assert.equal(JSON.parse(kept["savedData.txt"]).gameProgressCurrent, 1);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

test("where the browser keeps nothing the game plays on without saving, and says so once, to a parent too", async () => {
    const game = await openGame(tablet);
    const { page, problems } = game;
    try {
        await page.addInitScript(() => {
            indexedDB.open = () => {
                throw new DOMException("The user denied permission to access the database.", "SecurityError");
            };
        });
        const notice = page.locator("#notice");
        await page.goto(server.url("index.html"));
        await notice.waitFor({ state: "visible" });
        assert.match(await notice.textContent(), /keeps nothing for this page/);
        await startFromTheFirstTouch(page, tablet.viewport, null);
        await playUntil(page, 6000);
        assert.ok(await notice.isVisible(), "the line stands a while into the game");
        await tapOn(page, "Images/UI/titlePlayButtonV2.png");
        await frameUntil(page, () => window.pemberlin.report().state === "game", "the first lesson");
        await playUntil(page, 12000);
        await notice.waitFor({ state: "hidden" });
        assert.equal(problems.length, 1, problems.join("\n"));
        assert.match(problems[0], /^warning: .*plays on without saving/);
    } finally {
        await game.browser.close();
    }
});

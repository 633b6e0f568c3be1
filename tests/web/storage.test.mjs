// The documents folder in the page's IndexedDB: what the game writes is there after the browser is closed or
// killed, whole; where the browser keeps nothing, or no more, the game is told so and nothing stored changes.

import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { consoleOf, newProfile, openBrowser } from "./support/browser.mjs";
import { serve } from "./support/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
let server;

before(async () => {
    server = await serve({ "/page/": path.join(here, "../../src/host/web/page"), "/": path.join(here, "fixtures/bridge") });
});
after(() => server.stop());

async function openStorage(profile, prepare = async () => {}) {
    const browser = await openBrowser(profile);
    const lines = consoleOf(browser.page);
    await prepare(browser);
    await browser.page.goto(server.url("storage.html"));
    await browser.page.evaluate(() => window.ready);
    return { ...browser, lines, call: (name, ...args) => browser.page.evaluate(([name, args]) => window.storage[name](...args), [name, args]) };
}

/// What the database itself holds under a name, once every write that the page began has ended.
function stored(browser, store, name) {
    return browser.page.evaluate(([store, name]) => new Promise((resolve, reject) => {
        const opening = indexedDB.open("pemberlin");
        opening.onsuccess = () => {
            const reading = opening.result.transaction(store).objectStore(store).get(name);
            reading.onsuccess = () => resolve(reading.result === undefined ? null : new TextDecoder().decode(reading.result));
            reading.onerror = () => reject(reading.error);
        };
        opening.onerror = () => reject(opening.error);
    }), [store, name]);
}

test("files written, renamed and put in the cloud store are there for the next browser", async () => {
    const profile = newProfile();
    const first = await openStorage(profile);
    assert.equal(await first.call("read", "resources", "parentsDefaults.txt"), '{"enableMusic": true}\n');
    assert.deepEqual(await Promise.all([
        first.call("exists", "resources", "Audio/tick.mp3"), first.call("exists", "resources", "Audio/tock.mp3"),
        first.call("exists", "documents", "savedData.txt")]), [true, false, false]);

    assert.ok(await first.call("write", "documents", "savedData.txt", "damaged"));
    assert.ok(await first.call("rename", "savedData.txt", "savedData.damaged.txt"));
    assert.ok(await first.call("write", "documents", "savedData.txt", '{"gameProgressCurrent": 2}'));
    assert.ok(await first.call("write", "cloud", "savedData", "in the cloud"));
    assert.equal(await first.call("read", "documents", "savedData.txt"), '{"gameProgressCurrent": 2}');
    assert.equal(await first.call("rename", "missing.txt", "other.txt"), false);
    await stored(first, "documents", "savedData.txt");
    await first.close();

    const second = await openStorage(profile);
    assert.deepEqual(await Promise.all([
        second.call("read", "documents", "savedData.txt"), second.call("read", "documents", "savedData.damaged.txt"),
        second.call("exists", "documents", "savedData.damaged.txt"), second.call("read", "cloud", "savedData"),
        second.call("read", "documents", "savedData")]),
    ['{"gameProgressCurrent": 2}', "damaged", true, "in the cloud", null]);
    assert.deepEqual(second.lines.filter((line) => !line.startsWith("debug")), []);
    await second.close();
});

test("a browser killed while the record is being rewritten leaves the old record or a new one, whole", async () => {
    const profile = newProfile();
    const record = (n) => JSON.stringify({ save: n, filler: String(n % 10).repeat(200000) });
    for (let round = 0; round < 3; ++round) {
        const browser = await openStorage(profile);
        const start = await browser.call("read", "documents", "savedData.txt");
        const first = start === null ? 0 : JSON.parse(start).save + 1;
        assert.ok(await browser.call("write", "documents", "savedData.txt", record(first)));
        assert.equal(await stored(browser, "documents", "savedData.txt"), record(first));
        // Saves follow one another, as when stars come quickly, until the browser dies in the middle of one.
        await browser.page.evaluate(([from, record]) => {
            let n = from;
            const make = new Function("n", `return (${record})(n)`);
            setInterval(() => window.storage.write("documents", "savedData.txt", make(++n)), 5);
        }, [first, record.toString()]);
        await new Promise((resolve) => setTimeout(resolve, 150 + 100 * round));
        await browser.kill();

        const next = await openStorage(profile);
        const text = await next.call("read", "documents", "savedData.txt");
        const { save } = JSON.parse(text);
        assert.ok(save >= first, `save ${save} is older than ${first}`);
        assert.equal(text, record(save));
        await next.close();
    }
});

const withoutStorage = [
    { how: "refused", refusal: () => {
        indexedDB.open = () => {
            throw new DOMException("The user denied permission to access the database.", "SecurityError");
        };
    } },
    { how: "never opened", refusal: () => {
        indexedDB.open = () => ({}); // a request whose answer never comes
    } },
];

for (const { how, refusal } of withoutStorage) test(`without storage (${how}) the game plays on without saving, told once on the console`, async () => {
    const browser = await openStorage(newProfile(), async ({ page }) => page.addInitScript(refusal));
    assert.equal(await browser.call("write", "documents", "savedData.txt", "{}"), false);
    assert.equal(await browser.call("write", "cloud", "savedData", "{}"), false);
    assert.equal(await browser.call("read", "documents", "savedData.txt"), null);
    assert.equal(await browser.call("read", "resources", "parentsDefaults.txt"), '{"enableMusic": true}\n');
    assert.equal(browser.lines.length, 1, browser.lines.join("\n"));
    assert.match(browser.lines[0], /^warning: .*plays on without saving/);
    await browser.close();
});

test("once the storage is full, what could not be kept is put back, and a record that fits is still kept", async () => {
    const profile = newProfile();
    const first = await openStorage(profile);
    assert.ok(await first.call("write", "documents", "savedData.txt", "old"));
    await stored(first, "documents", "savedData.txt");
    await first.close();

    const full = await openStorage(profile);
    const session = await full.context.newCDPSession(full.page);
    await session.send("Storage.overrideQuotaForOrigin", { origin: server.url().slice(0, -1), quotaSize: 64 * 1024 });
    await full.call("write", "documents", "savedData.txt", "new".repeat(1000000));
    await full.page.waitForFunction(() => window.storage.read("documents", "savedData.txt") === "old");
    assert.equal(await stored(full, "documents", "savedData.txt"), "old");
    // A record that fits is still kept.
    assert.ok(await full.call("write", "documents", "savedData.txt", "small"));
    assert.equal(await stored(full, "documents", "savedData.txt"), "small");
    assert.equal(full.lines.length, 1, full.lines.join("\n"));
    assert.match(full.lines[0], /^warning: .*could not keep savedData\.txt: .*no more room/);
    await full.close();
});

test("a write that the browser gives up for another reason is put back, and a parent is told once", async () => {
    const browser = await openStorage(newProfile(), ({ page }) => page.addInitScript(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
            const request = put.apply(this, args);
            if (window.failing) {
                this.transaction.abort();
            }
            return request;
        };
    }));
    assert.ok(await browser.call("write", "documents", "savedData.txt", "old"));
    await stored(browser, "documents", "savedData.txt");
    await browser.page.evaluate(() => (window.failing = true));
    for (const content of ["new", "newer"]) {
        assert.ok(await browser.call("write", "documents", "savedData.txt", content));
        await browser.page.waitForFunction(() => window.storage.read("documents", "savedData.txt") === "old");
    }
    assert.equal(await stored(browser, "documents", "savedData.txt"), "old");
    assert.deepEqual(await browser.page.evaluate(() => window.told), ["failed"]);
    assert.equal(browser.lines.length, 2, browser.lines.join("\n"));
    assert.match(browser.lines[0], /^warning: .*could not keep savedData\.txt: the browser gave the write up/);
    await browser.close();
});

test("a stored value that is not bytes is set aside under a damaged name, and the game writes afresh", async () => {
    const profile = newProfile();
    const first = await openStorage(profile);
    await first.call("write", "documents", "savedData.damaged.txt", "an older one");
    await stored(first, "documents", "savedData.damaged.txt");
    await first.page.evaluate(() => new Promise((resolve, reject) => {
        const opening = indexedDB.open("pemberlin");
        opening.onsuccess = () => {
            const writing = opening.result.transaction(["documents", "cloud"], "readwrite");
            writing.objectStore("documents").put('{"gameProgressCurrent": 5}', "savedData.txt");
            writing.objectStore("cloud").put({ gameProgressCurrent: 5 }, "savedData");
            writing.oncomplete = () => resolve();
            writing.onerror = () => reject(writing.error);
        };
    }));
    await first.close();

    const second = await openStorage(profile);
    assert.deepEqual(await Promise.all([
        second.call("read", "documents", "savedData.txt"), second.call("read", "cloud", "savedData"),
        second.call("read", "documents", "savedData.damaged.txt")]), [null, null, "an older one"]);
    const raw = (store, name) => second.page.evaluate(([store, name]) => new Promise((resolve) => {
        const opening = indexedDB.open("pemberlin");
        opening.onsuccess = () => {
            const reading = opening.result.transaction(store).objectStore(store).get(name);
            reading.onsuccess = () => resolve(reading.result ?? null);
        };
    }), [store, name]);
    assert.deepEqual(await Promise.all([raw("documents", "savedData.damaged2.txt"), raw("cloud", "savedData.damaged"),
        raw("documents", "savedData.txt")]), ['{"gameProgressCurrent": 5}', { gameProgressCurrent: 5 }, null]);
    assert.ok(await second.call("write", "documents", "savedData.txt", '{"gameProgressCurrent": 1}'));
    assert.equal(await stored(second, "documents", "savedData.txt"), '{"gameProgressCurrent": 1}');
    assert.deepEqual(second.lines.filter((line) => line.startsWith("warning") || line.startsWith("error")), []);
    await second.close();

    // What was set aside stays where it is on the next start.
    const third = await openStorage(profile);
    assert.equal(await third.call("read", "documents", "savedData.txt"), '{"gameProgressCurrent": 1}');
    assert.deepEqual(third.lines.filter((line) => !line.startsWith("debug")), []);
    await third.close();
});

test("a write larger than the browser's estimate of its room is refused, and said so once, and a smaller one kept", async () => {
    // The browser's own estimate, which a page reads before it writes, says that there is little room.
    const browser = await openStorage(newProfile(), ({ page }) => page.addInitScript(() => {
        navigator.storage.estimate = async () => ({ quota: 64 * 1024, usage: 0 });
    }));
    assert.equal(await browser.call("write", "documents", "savedData.txt", "new".repeat(1000000)), false);
    assert.equal(await browser.call("write", "documents", "savedData.txt", "new".repeat(1000000)), false);
    assert.equal(await browser.call("read", "documents", "savedData.txt"), null);
    assert.ok(await browser.call("write", "documents", "savedData.txt", "small"), "a file that fits is kept");
    assert.equal(browser.lines.length, 1, browser.lines.join("\n"));
    assert.match(browser.lines[0], /^warning: .*could not keep savedData\.txt: .*no more room/);
    await browser.close();
});

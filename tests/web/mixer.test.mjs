// The browser's mixer keeps a channel busy exactly as long as the headless mixer does for the same sound, and
// as long as the browser itself takes to play it; a sound played before its file has come is no exception. Its
// files come a few at a time, those of what the game shows last first.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { consoleOf, openBrowser } from "./support/browser.mjs";
import { serve } from "./support/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.join(here, "../..");
const fixtures = path.join(here, "fixtures/mixer");
const sounds = fs.readdirSync(path.join(source, "resources/Audio")).sort().map((name) => `Audio/${name}`);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-mixer-"));
let server;
let browser;
let lines;

/// Both mixers, built for the test from the sources as they are.
function build() {
    const common = ["-std=c++20", "-O1", `-I${path.join(source, "src")}`, `-I${fixtures}`];
    const sources = (names) => names.map((name) => path.join(source, name));
    execFileSync("g++", [...common, path.join(fixtures, "headlessBusyTimes.cpp"), ...sources(["src/host/headless/recordingMixer.cpp",
        "src/host/folderStorage.cpp", "src/host/folderPaths.cpp", "src/host/audio/soundLength.cpp", "src/host/file.cpp"]),
    "-o", path.join(folder, "headless")]);
    execFileSync("clang++-19", ["--target=wasm32-wasi", "--sysroot=/usr", "-isystem", "/usr/lib/llvm-19/include/wasm32-wasi/c++/v1",
        "-isystem", "/usr/include/wasm32-wasi", "-fno-exceptions", "-mexec-model=reactor", "-fuse-ld=lld",
        "-L/usr/lib/llvm-19/lib/wasm32-wasi", "-L/usr/lib/wasm32-wasi", ...common, path.join(fixtures, "webProbe.cpp"),
        ...sources(["src/host/web/webMixer.cpp", "src/host/audio/soundLength.cpp", "src/host/file.cpp"]), "-o", path.join(folder, "probe.wasm")]);
}

before(async () => {
    build();
    fs.copyFileSync(path.join(fixtures, "mixer.html"), path.join(folder, "mixer.html"));
    fs.writeFileSync(path.join(folder, "site.json"), JSON.stringify({ version: "1", files: sounds.map((p) => ({ path: p })) }));
    server = await serve({ "/page/": path.join(source, "src/host/web/page"), "/Audio/": path.join(source, "resources/Audio"), "/": folder });
    browser = await openBrowser();
    lines = consoleOf(browser.page);
});
after(async () => {
    await browser.close();
    await server.stop();
});

async function openMixer() {
    await browser.page.goto(server.url("mixer.html"));
    await browser.page.waitForFunction(() => window.ready === true);
}

test("every sound keeps its channel busy as long as on the headless mixer, and as long as the browser plays it", async () => {
    const headless = execFileSync(path.join(folder, "headless"), [path.join(source, "resources"), ...sounds, "Audio/none.mp3"], { encoding: "utf8" })
        .trim().split("\n").map((line) => line.split(" ")[1]).map((time) => (time === "missing" ? null : Number(time)));
    await openMixer();
    const web = await browser.page.evaluate((paths) => window.mixer.busyTimes(paths), [...sounds, "Audio/none.mp3"]);
    // The browser's clock counts whole nanoseconds, the headless one fractions of a millisecond.
    assert.deepEqual(web.map((time) => time === null), headless.map((time) => time === null));
    for (const [i, sound] of sounds.entries()) {
        assert.ok(Math.abs(web[i] - headless[i]) <= 0.02, `${sound}: ${web[i]} ms in the browser, ${headless[i]} ms headless`);
    }

    // The browser drops the silence that the encoder added, as the lengths do: measured, the two agree within
    // 0.02 ms for every sound, where silence left in or a frame too many would be 26 ms or more apart.
    for (const [i, sound] of sounds.entries()) {
        const heard = await browser.page.evaluate((path) => window.mixer.heardLength(path), sound);
        assert.ok(Math.abs(heard - web[i]) < 1, `${sound}: busy for ${web[i]} ms, heard for ${heard} ms`);
    }
    assert.deepEqual(lines, []);
});

test("a sound played before its file has come keeps its channel busy from when it was asked", async () => {
    await openMixer();
    let release;
    const held = new Promise((resolve) => {
        release = resolve;
    });
    await browser.page.route("**/Audio/one.mp3", async (route) => {
        await held;
        await route.continue();
    });
    const one = await browser.page.evaluate(() => {
        const sound = window.mixer.load("Audio/one.mp3");
        window.mixer.play(3, sound, 1);
        window.mixer.commit();
        return sound;
    });
    assert.ok(one > 0);
    assert.equal(await browser.page.evaluate(() => window.mixer.isPlaying(3, 100000)), true);
    release();
    await browser.page.evaluate(() => window.mixer.filesIn(1));
    // Twice the length of one.mp3, played with one repeat.
    assert.deepEqual(await browser.page.evaluate(() => [window.mixer.isPlaying(3, 917), window.mixer.isPlaying(3, 919)]), [true, false]);
    await browser.page.unroute("**/Audio/one.mp3");
});

test("sounds download six at a time, the one asked for last first, and one to be heard at once", async () => {
    await openMixer();
    const asked = [];
    let held = [];
    await browser.page.route("**/Audio/*.mp3", (route) => {
        asked.push(new URL(route.request().url()).pathname.slice(1));
        held === null ? route.continue() : held.push(route);
    });
    const until = async (count) => {
        for (let waited = 0; asked.length < count && waited < 5000; waited += 10) {
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
    };
    const paths = ["one", "two", "threeX", "four", "five", "six", "seven", "eight", "nine", "ten"].map((name) => `Audio/${name}.mp3`);
    const sounds = await browser.page.evaluate((paths) => paths.map((path) => window.mixer.load(path)), paths);
    await until(6);
    await new Promise((resolve) => setTimeout(resolve, 200)); // for a download that should not begin
    assert.deepEqual(asked, paths.slice(0, 6));

    await browser.page.mouse.click(10, 10);
    await browser.page.evaluate((sound) => {
        window.mixer.play(3, sound, 0);
        window.mixer.commit();
    }, sounds[7]);
    await until(7);
    const waiting = held;
    held = null;
    waiting.forEach((route) => route.continue());
    await until(10);
    assert.deepEqual(asked.slice(6), ["Audio/eight.mp3", "Audio/ten.mp3", "Audio/nine.mp3", "Audio/seven.mp3"]);
    await browser.page.evaluate(() => window.mixer.filesIn(10));
    await browser.page.unroute("**/Audio/*.mp3");
});

test("what one step asks is heard from the same sample, even when a sound must wait for its file", async () => {
    await openMixer();
    await browser.page.mouse.click(10, 10);
    const [one, two] = await browser.page.evaluate(async () => {
        const sounds = [window.mixer.load("Audio/musicMenu.mp3"), window.mixer.load("Audio/musicMenuShaker.mp3")];
        await window.mixer.filesIn(2);
        return sounds;
    });
    // The two layers of the menu music, whose files are in, with a number word whose file has not come yet.
    await browser.page.route("**/Audio/two.mp3", async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 300));
        await route.continue();
    });
    const starts = await browser.page.evaluate(async ([one, two]) => {
        const late = window.mixer.load("Audio/two.mp3");
        const cutOff = window.mixer.load("Audio/one.mp3");
        window.mixer.play(1, one, -1);
        window.mixer.play(2, two, -1);
        window.mixer.play(3, late, 0);
        window.mixer.play(4, cutOff, 0);
        window.mixer.commit();
        window.mixer.stop(4); // before its file has come: it is never heard
        window.mixer.commit();
        await window.mixer.filesIn(4);
        for (let waited = 0; window.starts.length < 3 && waited < 5000; waited += 10) { // decodings take time
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
        await new Promise((resolve) => setTimeout(resolve, 200)); // for a start that should not come
        return window.starts;
    }, [one, two]);
    assert.equal(starts.length, 3, JSON.stringify(starts));
    assert.equal(new Set(starts.map(({ when }) => when)).size, 1, JSON.stringify(starts));
});

test("two long sounds begun in one step, more than the decoded sounds may hold, are both kept for the next time", async () => {
    await openMixer();
    await browser.page.mouse.click(10, 10);
    const again = await browser.page.evaluate(async () => {
        const layers = [window.mixer.load("Audio/musicMenu.mp3"), window.mixer.load("Audio/musicMenuShaker.mp3")];
        await window.mixer.filesIn(2);
        const playBoth = () => {
            layers.forEach((layer, index) => window.mixer.play(index + 1, layer, -1));
            window.mixer.commit();
        };
        playBoth();
        while (window.starts.length < 2) { // both wait for their decoding
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
        const before = window.starts.length;
        playBoth(); // each decoded already: they begin within the step
        return window.starts.length - before;
    });
    assert.equal(again, 2);
});

test("a fade to silence leaves the sound playing, and a stop lets it die away at once", async () => {
    await openMixer();
    await browser.page.mouse.click(10, 10);
    const stops = await browser.page.evaluate(async () => {
        const music = window.mixer.load("Audio/musicGame1.mp3");
        await window.mixer.filesIn(1);
        window.mixer.play(3, music, -1);
        window.mixer.commit();
        while (window.starts.length === 0) { // it may wait for its decoding
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
        for (let volume = 0.9; volume >= 0; volume -= 0.1) {
            window.mixer.volume(3, volume);
            window.mixer.commit();
            await new Promise((resolve) => setTimeout(resolve, 17));
        }
        const whileSilent = window.stops.length;
        const busy = window.mixer.isPlaying(3, 100000);
        window.mixer.stop(3);
        window.mixer.commit();
        return { whileSilent, busy, free: !window.mixer.isPlaying(3, 100000), started: window.starts.length, stops: window.stops };
    });
    assert.equal(stops.started, 1);
    assert.equal(stops.whileSilent, 0);
    assert.deepEqual([stops.busy, stops.free], [true, true]);
    assert.equal(stops.stops.length, 1);
});

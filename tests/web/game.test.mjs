// The game in the browser, played as a child plays it: on a tablet's and on a small phone's screen, from a new
// browser, the first touch starts the logo, the title card shows what the desktop's renderer draws at the same
// moment, Play starts the first lesson, whose 1 wins a star, and after a reload the same record leads to the
// same next lesson as on the desktop. Nothing is missing, and the page logs no error.
//
// PEMBERLIN_SITE names the built site, PEMBERLIN_DRIVE the desktop's pemberlin-drive.

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { openBrowser } from "./support/browser.mjs";
import {
    clock, difference, driven, frameUntil, looksAsOnTheDesktop, looksTheSame, openGame, playUntil, report, savedRecord,
    startFromTheFirstTouch, stillFrame, tapOn, untilHome, winTheFirstStar,
} from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;

const screens = [
    {
        device: "tablet",
        viewport: { width: 1024, height: 768 },
        userAgent: "Mozilla/5.0 (iPad; CPU OS 12_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/12.1 Mobile/15E148 Safari/604.1",
    },
    {
        device: "phone960",
        viewport: { width: 960, height: 640 },
        userAgent: "Mozilla/5.0 (iPhone; CPU iPhone OS 9_3 like Mac OS X) AppleWebKit/601.1.46 (KHTML, like Gecko) Version/9.0 Mobile/13E233 Safari/601.1",
    },
];

let server;
before(async () => {
    server = await serve({ "/": site });
});
after(() => server.stop());

for (const screen of screens) {
    const { device, viewport } = screen;

    test(`on the ${device}'s screen the game plays as on the desktop, and a reload goes on from its record`, async (t) => {
        const game = await openGame(screen);
        const { page, problems } = game;
        try {
            await startFromTheFirstTouch(page, viewport, server.url("index.html"));
            const first = await report(page);
            assert.equal(first.state, "title");
            assert.ok(first.scene.some((item) => item.image === "Images/UI/logoText.png"), "the logo shows");
            assert.equal(await page.locator("#start").isVisible(), false);

            await playUntil(page, 6000);
            await looksAsOnTheDesktop(t, page, device);

            await winTheFirstStar(page);

            // The record as the page keeps it, for the desktop game to start from.
            const record = await savedRecord(page);
            const documents = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-record-"));
            fs.writeFileSync(path.join(documents, "savedData.txt"), record);

            await startFromTheFirstTouch(page, viewport, server.url("index.html"), true);
            await playUntil(page, 6000);
            await tapOn(page, "Images/UI/titlePlayButtonV2.png");
            const lesson = await frameUntil(page, () => {
                const now = window.pemberlin.report();
                return now.state === "game" && now.now > 12000 ? now : null;
            }, "the next lesson", { limit: 60000, frames: 3 });
            const desktop = driven(device, [`wait 6000`, "scene"], documents).at(-1);
            const play = desktop.scene.find((item) => item.image === "Images/UI/titlePlayButtonV2.png");
            const next = driven(device, [`wait 6000`, `touch began ${play.x} ${play.y}`, `touch ended ${play.x} ${play.y}`,
                `wait ${lesson.now - 6000}`, "scene"], documents).at(-1);
            // The lesson's backdrop, guide and chrome; what it asks for is drawn at random from another clock.
            const pictures = (scene) => [...new Set(scene.filter((item) => item.alpha > 0).map((item) => item.image))]
                .filter((image) => /^Images\/(UI|Characters)\//.test(image)).sort();
            assert.equal(next.state, "game");
            assert.deepEqual(pictures(lesson.scene), pictures(next.scene));
            assert.deepEqual(problems, []);
        } finally {
            await game.browser.close();
        }
    });
}

// The logo's frames need neither the fonts nor the hit masks, so the game starts without them; should they still
// be on their way when the logo has stood its time, the game's clock waits for them, and start-up goes on from
// there as on the desktop.
test("the logo's pictures, fonts and hit masks that come late hold the game's clock at the logo, and start-up then goes on as on the desktop", async (t) => {
    const [tablet] = screens;
    const game = await openGame({ ...tablet, serviceWorkers: "block" });
    const { page, problems } = game;
    let release;
    const released = new Promise((go) => (release = go));
    let releasePictures;
    const picturesReleased = new Promise((go) => (releasePictures = go));
    try {
        await page.route(/\/(Fonts\/[^/]*\.ttf|hitMasks\.json)$/, async (route) => {
            await released;
            await route.continue();
        });
        await page.route(/\/Images\/UI\/logo[^/]*\.png$/, async (route) => {
            await picturesReleased;
            await route.continue();
        });
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await page.clock.runFor(2000);
        const unseen = await report(page);
        assert.ok(unseen.now < 100, `the game's clock waits for the logo's pictures: ${unseen.now}`);

        // The logo fades in whole, its voice in step, as on the desktop.
        releasePictures();
        await playUntil(page, 400);
        const fadingIn = await report(page);
        const [desktopFadingIn] = driven("tablet", [`wait ${fadingIn.now}`, "scene"]).slice(-1);
        const logo = (scene) => scene.filter((item) => /logo/.test(item.image)).map((item) => [item.image, item.alpha.toFixed(3)]);
        assert.ok(logo(fadingIn.scene).some(([, alpha]) => alpha > 0.2 && alpha < 0.8), "the logo fades in");
        assert.deepEqual(logo(fadingIn.scene), logo(desktopFadingIn.scene));
        await playUntil(page, 1000);
        await page.clock.runFor(2000);
        const held = await report(page);
        assert.ok(held.now > 1000 && held.now < 1100, `the game's clock waits before its quiet time ends: ${held.now}`);
        assert.ok(held.scene.some((item) => item.image === "Images/UI/logoText.png" && item.alpha === 1), "the logo stands");

        release();
        const timeline = [];
        for (const moment of [1800, 6000]) {
            await playUntil(page, moment);
            timeline.push(await report(page));
        }
        const [fading] = timeline;
        const [desktopFading] = driven("tablet", [`wait ${fading.now}`, "scene"]).slice(-1);
        assert.ok(logo(fading.scene).some(([, alpha]) => alpha > 0 && alpha < 1), "the logo fades out");
        assert.deepEqual(logo(fading.scene), logo(desktopFading.scene));

        await looksAsOnTheDesktop(t, page, "tablet", { what: "the title card after late fonts" });
        assert.deepEqual(problems, []);
    } finally {
        release();
        releasePictures();
        await game.browser.close();
    }
});

// A phone's browser may take the drawing context away, in the background or at a driver's reset, and give it
// back later: the game waits meanwhile, then goes on where it was, and draws what it drew before.
test("a drawing context lost in the middle of a lesson and given back leaves the game where it was, with its star", async () => {
    const [tablet] = screens;
    const game = await openGame(tablet);
    const { page, problems } = game;
    // The extension is had only while the context is there.
    const context = (action) => page.evaluate((name) => {
        window.losing ??= document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context");
        window.losing[name]();
    }, action);
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        await winTheFirstStar(page);
        const before = await report(page);
        const drawn = await stillFrame(page);

        await context("loseContext");
        await page.clock.runFor(2000);
        assert.equal((await report(page)).now, before.now, "the game waits without its drawing");
        await context("restoreContext");
        await frameUntil(page, () => !document.getElementById("game").getContext("webgl2").isContextLost(), "the context",
            { frames: 0 });
        await page.clock.runFor(50); // a frame or two, which ask for the pictures again
        await frameUntil(page, () => window.pemberlin.report().picturesPending === 0, "the pictures again");
        const restored = await report(page);
        assert.equal(restored.now, before.now, "the game waits for its pictures");
        assert.deepEqual(restored.scene, before.scene);
        const apart = await difference(page, drawn, await stillFrame(page));
        assert.ok(looksTheSame(apart), `the frame differs: ${JSON.stringify(apart)}`);

        await playUntil(page, before.now + 2000);
        const after = await report(page);
        assert.equal(after.state, "game");
        assert.ok(after.scene.some((item) => item.image === "Images/UI/meterStar.png" && item.alpha > 0.5), "the star stays");
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

test("a drawing context that the browser never gives back stops the game with a line", async () => {
    const [tablet] = screens;
    const game = await openGame(tablet);
    const { page } = game;
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await page.evaluate(() => document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context").loseContext());
        const problem = page.locator("#problem");
        await problem.waitFor({ state: "visible", timeout: 15000 });
        assert.match(await problem.locator("p").textContent(), /Reload the page/);
    } finally {
        await game.browser.close();
    }
});

// A new size lays the screen out again as a new start on it would, on the same record, but never in the middle of
// a lesson: that goes on, fitted whole into the new canvas, and the new start waits for the home screen. A turn
// to portrait and back, which leaves the screen's facts as they were, goes on playing.
test("a resize lets the lesson go on and starts the game again on the new screen at home, keeping its stars, and a turn there and back does not", async (t) => {
    const [tablet, phone] = screens;
    // The phone's browser, in a window of the tablet's size first, since the corners' buttons follow the model.
    const game = await openGame({ ...phone, viewport: tablet.viewport });
    const { page, problems } = game;
    const record = () => savedRecord(page);
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        const fresh = await record();

        // Upright, the game waits under the picture that asks to turn the device.
        await page.setViewportSize({ width: 768, height: 1024 });
        await page.clock.runFor(500);
        await page.setViewportSize(tablet.viewport);
        await playUntil(page, 6500);
        const back = await page.evaluate(() => Date.now());
        await frameUntil(page, (at) => Date.now() >= at, "the size to settle", { frames: 3, argument: back + 1000 });
        assert.ok((await report(page)).now > 7000, "the turn there and back goes on playing");

        // A page a browser's bar shorter is laid out as this one, so the title card stays, fitted into it.
        await page.setViewportSize({ width: tablet.viewport.width, height: tablet.viewport.height - 38 });
        const shorter = await page.evaluate(() => Date.now());
        await frameUntil(page, (at) => Date.now() >= at, "the size to settle", { frames: 3, argument: shorter + 1000 });
        assert.ok((await report(page)).now > 8000, "a bar's height does not start the game again");
        await page.setViewportSize(tablet.viewport);

        // A star won just before the resize, while its record may still be on its way to the storage.
        await winTheFirstStar(page);
        assert.notEqual(await record(), fresh, "the star is in the record");

        // The lesson goes on with its layout, drawn as large as the new canvas holds it, in the middle: the
        // tablet's 4:3 in the phone's 3:2 has black bars of 53 pixels at its sides.
        const before = (await report(page)).now;
        await page.setViewportSize(phone.viewport);
        await playUntil(page, before + 2000);
        const lesson = await report(page);
        assert.equal(lesson.state, "game", "the lesson goes on");
        const lessonFrame = await stillFrame(page);
        const shots = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-shot-"));
        fs.writeFileSync(path.join(shots, "lesson.png"), lessonFrame);
        t.diagnostic(`the lesson after the resize: ${path.join(shots, "lesson.png")}`);
        const fitted = await page.evaluate(async (png) => {
            const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
            const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
            context.drawImage(bitmap, 0, 0);
            const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
            const isBlack = (x) => Array.from({ length: bitmap.height }, (_, y) => 4 * (y * bitmap.width + x))
                .every((at) => data[at] + data[at + 1] + data[at + 2] === 0);
            return { width: bitmap.width, bars: [0, 52, 907, 959].map(isBlack), inside: [54, 480, 905].map(isBlack) };
        }, lessonFrame.toString("base64"));
        assert.deepEqual(fitted, { width: 960, bars: [true, true, true, true], inside: [false, false, false] });

        // A touch on the lesson's back button, mapped through the same fit, takes it home, where the new start
        // comes at the next frame. It draws its chances from the same clock as pemberlin-drive's.
        await tapOn(page, "Images/UI/gameBackButton.png");
        await untilHome(page);
        const kept = await record();
        await page.clock.setSystemTime(clock * 1000);
        await frameUntil(page, () => window.pemberlin.now() < 1000, "the new start");
        await playUntil(page, 6000);
        const documents = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-record-"));
        fs.writeFileSync(path.join(documents, "savedData.txt"), kept);
        await looksAsOnTheDesktop(t, page, phone.device, { documents, what: "the resized title card" });
        // Start-up puts the meter back to the lesson's own fill, which still holds the star, as the desktop does.
        assert.equal(await record(), fs.readFileSync(path.join(documents, "savedData.txt"), "utf8"));
        assert.equal(await page.locator("#start").isVisible(), false);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

// What keeps the game from starting shows as one picture and one line, and no touch starts half a game.
const cannotStart = [
    { why: "a page opened from a file", open: (page) => page.goto(`file://${path.resolve(site, "index.html")}`), line: /from a file/ },
    {
        why: "a browser without WebGL 2",
        open: async (page) => {
            await page.addInitScript(() => {
                const original = HTMLCanvasElement.prototype.getContext;
                HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
                    return kind === "webgl2" ? null : original.call(this, kind, ...rest);
                };
            });
            await page.goto(server.url("index.html"));
        },
        line: /WebGL 2/,
    },
    {
        why: "a module that could not be downloaded",
        open: async (page) => {
            await page.route(/pemberlin\.wasm$/, (route) => route.fulfill({ status: 503, body: "" }));
            await page.goto(server.url("index.html"));
        },
        line: /could not be downloaded/,
    },
    {
        why: "a module that fails as it starts",
        open: async (page) => {
            await page.route(/\/page\.js$/, (route) => route.fulfill({ contentType: "text/javascript", body: "throw new TypeError('too old');" }));
            await page.goto(server.url("index.html"));
        },
        line: /newer browser/,
    },
];

for (const { why, open, line } of cannotStart) {
    test(`${why} shows why it cannot play`, async () => {
        const browser = await openBrowser();
        try {
            const context = await browser.browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
            const page = await context.newPage();
            await open(page);
            await page.touchscreen.tap(512, 384);
            const problem = page.locator("#problem");
            await problem.waitFor({ state: "visible" });
            assert.match(await problem.locator("p").textContent(), line);
            assert.equal(await problem.locator("img").evaluate((image) => image.complete && image.naturalWidth > 0), true);
            assert.equal(await page.evaluate(() => window.pemberlin), undefined);
        } finally {
            await browser.close();
        }
    });
}

test("a sound of the game's that could not be downloaded stops the game with the same line", async () => {
    const browser = await openBrowser();
    try {
        // Without the worker, which would ask for the sound itself, past the page's routes.
        const context = await browser.browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true, serviceWorkers: "block" });
        const page = await context.newPage();
        await page.route(/Audio\/logoVO\.mp3$/, (route) => route.fulfill({ status: 503, body: "" }));
        await page.goto(server.url("index.html"));
        await page.touchscreen.tap(512, 384);
        const problem = page.locator("#problem");
        await problem.waitFor({ state: "visible" });
        assert.match(await problem.locator("p").textContent(), /could not be downloaded/);
    } finally {
        await browser.close();
    }
});

test("a module sent as application/octet-stream still plays", async () => {
    const [tablet] = screens;
    const game = await openGame(tablet);
    const { page, problems } = game;
    try {
        await page.route(/pemberlin\.wasm$/, async (route) => {
            const answer = await route.fetch();
            await route.fulfill({ response: answer, headers: { ...answer.headers(), "content-type": "application/octet-stream" } });
        });
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        assert.equal((await report(page)).state, "title");
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

// Every worker fails as it starts, as one would where the browser runs a module worker as a plain script; or
// the browser has no OffscreenCanvas, as Safari before 16.4, and the page decodes and letters on canvases of its
// own.
const decodingAtHome = [
    {
        why: "whose workers cannot start",
        prepare: () => {
            const Native = window.Worker;
            const failing = URL.createObjectURL(new Blob(["throw new TypeError('no canvas here');"], { type: "text/javascript" }));
            window.workersFailed = 0;
            window.Worker = class extends Native {
                constructor(address, options) {
                    super(failing, options);
                    this.addEventListener("error", () => ++window.workersFailed);
                }
            };
        },
        workersFail: true,
    },
    {
        why: "without OffscreenCanvas",
        prepare: () => {
            delete window.OffscreenCanvas;
            window.workersFailed = 0;
        },
        workersFail: false,
    },
];

for (const { why, prepare, workersFail } of decodingAtHome) {
    test(`a browser ${why} decodes pictures on the page and draws the title card as the desktop does`, async (t) => {
        const [tablet] = screens;
        const game = await openGame(tablet);
        const { page, problems } = game;
        try {
            await page.addInitScript(prepare);
            await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
            await playUntil(page, 6000);
            await looksAsOnTheDesktop(t, page, tablet.device);
            assert.equal(await page.evaluate(() => window.workersFailed > 0), workersFail);
            assert.deepEqual(problems, []);
        } finally {
            await game.browser.close();
        }
    });
}

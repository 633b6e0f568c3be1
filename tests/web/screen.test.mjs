// The screen that the browser gives is the screen that the game lays out: the pixel ratio picks the size of
// the pictures, which are the only ones downloaded, the insets of a notch keep the buttons clear of it, a touch
// lands where the finger is at any ratio, and a page held upright asks to be turned and waits until it is, its
// first touch starting the game once it is turned.
// What is drawn matches pemberlin-drive's frame of the same device at the same moment.
//
// PEMBERLIN_SITE names the built site, PEMBERLIN_DRIVE the desktop's pemberlin-drive.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { openBrowser } from "./support/browser.mjs";
import {
    clock, frameUntil, looksAsOnTheDesktop, openGame, placeOf, playUntil, report, startFromTheFirstTouch, winTheFirstStar,
} from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const iPhone = "Mozilla/5.0 (iPhone; CPU iPhone OS 9_3 like Mac OS X) AppleWebKit/601.1.46 (KHTML, like Gecko) Version/9.0 Mobile/13E233 Safari/601.1";
const android = "Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36";
const androidTablet = "Mozilla/5.0 (Linux; Android 13; Tablet 10) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

/// The site's pictures that come in both sizes, by their plain names.
const twins = new Set(JSON.parse(fs.readFileSync(path.join(site, "site.json"), "utf8")).files
    .map(({ path: file }) => file.match(/^(Images\/.*)@2x\.png$/)?.[1]).filter(Boolean).map((name) => `${name}.png`));

let server;
let browser;
before(async () => {
    server = await serve({ "/": site });
    browser = await openBrowser();
});
after(async () => {
    await browser.close();
    await server.stop();
});

/// The pictures that the game asked for since `from`, of those that come in both sizes, by size. The page's
/// own icons, for the tab and the home screen, are the same on every screen.
function picturesAsked(from) {
    const asked = server.requests.slice(from).map((request) => decodeURIComponent(request.slice(1)))
        .filter((file) => !/^Images\/icon(@2x)?\.png$/.test(file));
    return {
        large: asked.filter((file) => twins.has(file.replace("@2x.png", ".png")) && file.endsWith("@2x.png")),
        plain: asked.filter((file) => twins.has(file)),
    };
}

// Each screen in CSS pixels at its ratio; where pemberlin-drive has a device of the same pixels, model and
// insets, the title card must look as it does there. A headless browser has no notch: the phone's is the
// browser's own emulation of safe-area insets, which the page reads through CSS as it would a real one. That
// proves the way from env(safe-area-inset-*) into the game's layout, not what a given phone reports.
const screens = [
    { why: "a small phone at a pixel ratio of 2", viewport: { width: 480, height: 320 }, deviceScaleFactor: 2, userAgent: iPhone, large: true, device: "phone960" },
    { why: "a small phone at a pixel ratio of 1", viewport: { width: 480, height: 320 }, deviceScaleFactor: 1, userAgent: iPhone, large: false },
    { why: "a 4:3 tablet that is no iPad", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, userAgent: androidTablet, large: true, device: "androidTablet" },
    { why: "a wide phone with a notch on its left", viewport: { width: 1170, height: 540 }, deviceScaleFactor: 2, userAgent: android, large: true, device: "phone", notch: { left: 48 } },
];

for (const screen of screens) {
    test(`${screen.why} downloads only the pictures of its size${screen.device ? `, draws the ${screen.device}'s title card` : ""} and plays by touch`, async (t) => {
        const game = await openGame(screen, undefined, browser);
        const { page, problems } = game;
        try {
            if (screen.notch) {
                const session = await page.context().newCDPSession(page);
                await session.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 0, right: 0, bottom: 0, left: 0, ...screen.notch } });
            }
            const from = server.requests.length;
            await startFromTheFirstTouch(page, screen.viewport, server.url("index.html"));
            await playUntil(page, 6000);
            if (screen.device) {
                await looksAsOnTheDesktop(t, page, screen.device);
            }
            // A touch lands where the finger is, at any ratio.
            await winTheFirstStar(page);
            await frameUntil(page, () => window.pemberlin.report().picturesPending === 0, "the pictures", { frames: 0 });
            const { large, plain } = picturesAsked(from);
            t.diagnostic(`pictures asked for: ${large.length} large, ${plain.length} plain`);
            assert.deepEqual(screen.large ? plain : large, []);
            assert.ok((screen.large ? large : plain).length > 50, "the pictures of the title card and the lesson were asked for");
            assert.deepEqual(problems, []);
        } finally {
            await game.browser.close();
        }
    });
}

// Turned over, a phone keeps its size and the notch goes to the other side: the game starts again on the new
// insets once it is at home, its buttons clear of the notch where it now is.
test("a phone turned over, its notch going to the other side, starts the game again with the buttons clear of it", async () => {
    const phone = screens.find((screen) => screen.notch);
    const game = await openGame(phone, undefined, browser);
    const { page, problems } = game;
    try {
        const session = await page.context().newCDPSession(page);
        const notch = (insets) => session.send("Emulation.setSafeAreaInsetsOverride",
            { insets: { top: 0, right: 0, bottom: 0, left: 0, ...insets } });
        await notch({ left: 48 });
        await startFromTheFirstTouch(page, phone.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        const notchLeft = await placeOf(page, "Images/UI/forParentsButton.png");

        await notch({ right: 48 });
        await page.evaluate(() => screen.orientation.dispatchEvent(new Event("change")));
        await frameUntil(page, () => window.pemberlin.now() < 1000, "the new start");
        await playUntil(page, 6000);
        const notchRight = await placeOf(page, "Images/UI/forParentsButton.png");
        assert.ok(notchLeft.x - notchRight.x > 40, `the button moved from ${notchLeft.x} to ${notchRight.x}`);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

const upright = { width: 640, height: 960 };
const landscape = { width: 960, height: 640 };

// A phone whose rotation is locked upright shows only the picture that asks to turn it: a touch there asks for
// what the start picture's touch asks for, and the game starts from it once the page lies on its side.
test("a touch on the picture that asks to turn the device asks for full screen, landscape and sound, and the game starts once turned", async () => {
    const game = await openGame({ viewport: upright }, undefined, browser);
    const { page, problems } = game;
    try {
        await page.addInitScript(() => {
            window.asked = [];
            const record = (owner, name, what) => {
                const own = owner[name];
                owner[name] = function (...rest) {
                    window.asked.push(what);
                    return own.apply(this, rest);
                };
            };
            record(Element.prototype, "requestFullscreen", "full screen");
            record(Object.getPrototypeOf(screen.orientation), "lock", "landscape");
            record(AudioContext.prototype, "resume", "sound");
        });
        await page.goto(server.url("index.html"));
        const turn = page.locator("#turn");
        await turn.waitFor({ state: "visible" });
        await page.clock.pauseAt(clock * 1000);
        await page.touchscreen.tap(upright.width / 2, upright.height / 2);
        await page.clock.runFor(1000);
        assert.deepEqual([...new Set(await page.evaluate(() => window.asked))].sort(), ["full screen", "landscape", "sound"]);
        assert.equal(await page.evaluate(() => window.pemberlin), undefined, "upright, the game has not started");

        await page.setViewportSize(landscape);
        assert.equal(await turn.isVisible(), false);
        await frameUntil(page, () => window.pemberlin?.report().now > 0, "the game, with no other touch");
        await playUntil(page, 6000);
        assert.equal((await report(page)).state, "title");
        assert.equal(await page.locator("#start").isVisible(), false);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

test("a game turned upright while it plays waits under the picture until it is turned back", async () => {
    const game = await openGame({ viewport: landscape }, undefined, browser);
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, landscape, server.url("index.html"));
        await playUntil(page, 6000);
        await page.setViewportSize(upright);
        const turn = page.locator("#turn");
        await turn.waitFor({ state: "visible" });
        const held = await page.evaluate(() => window.pemberlin.now());
        await page.clock.runFor(2000);
        const moved = (await page.evaluate(() => window.pemberlin.now())) - held;
        assert.ok(moved < 100, `the game ran on by ${moved} ms while upright`);
        await page.setViewportSize(landscape);
        await playUntil(page, held + 1000);
        assert.equal(await turn.isVisible(), false);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

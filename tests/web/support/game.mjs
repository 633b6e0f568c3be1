// Playing the built game in a browser page as a child would: a new browser with touch on a given screen, the
// first touch, frames moved on by the test's own clock, and taps on what the page's report shows.

import assert from "node:assert/strict";

import { openBrowser } from "./browser.mjs";

/// The wall clock at the game's start, which fixes its random draws, as `pemberlin-drive --clock` does.
export const clock = 1_700_000_000;

/// The promotion's server is not there in a test, as for pemberlin-drive: its failed requests are the
/// browser's own lines, not the page's.
export const promoHost = "promo.pemberlin.example";

/// A new browser whose page has the screen, with touch, and a clock that moves only when the test says.
export async function openGame(screen, profile) {
    const browser = await openBrowser(profile);
    const context = await browser.browser.newContext({ ...screen, hasTouch: true, isMobile: false, deviceScaleFactor: 1 });
    const page = await context.newPage();
    const problems = [];
    page.on("console", (message) => {
        const from = message.location()?.url ?? "";
        if ((message.type() === "error" || message.type() === "warning") && !from.includes(promoHost)) {
            problems.push(`${message.type()}: ${message.text()}`);
        }
        if (/^Cannot load /.test(message.text())) {
            problems.push(message.text());
        }
    });
    page.on("pageerror", (error) => problems.push(`pageerror: ${error.message}`));
    page.on("requestfailed", (request) => {
        if (!request.url().includes(promoHost)) {
            problems.push(`failed: ${request.url()}`);
        }
    });
    await page.clock.install({ time: (clock - 30) * 1000 });
    return { browser, context, page, problems };
}

/// Waits in real time, moving the page's clock a few frames at a time, until the condition holds.
export async function frameUntil(page, condition, what, { limit = 30000, frames = 1, argument } = {}) {
    const end = Date.now() + limit;
    for (;;) {
        const value = await page.evaluate(condition, argument).catch(() => undefined);
        if (value) {
            return value;
        }
        assert.ok(Date.now() < end, `waited in vain for ${what}`);
        if (frames > 0) {
            await page.clock.runFor((frames * 1000) / 60);
        }
        await new Promise((soon) => setTimeout(soon, 2));
    }
}

export const report = (page) => page.evaluate(() => window.pemberlin.report());

/// Plays frames until the game's time has reached `moment`, letting each picture arrive on the way.
export async function playUntil(page, moment) {
    await frameUntil(page, (at) => window.pemberlin.now() >= at, `the moment ${moment}`,
        { limit: 120000, frames: 3, argument: moment });
}

/// Opens the page, or reloads it, and touches its start picture.
export async function startFromTheFirstTouch(page, viewport, url, isReload = false) {
    await (isReload ? page.reload() : page.goto(url));
    await page.locator("#start").waitFor({ state: "visible" });
    // The picture is there at once, before the game's module has arrived.
    await page.clock.pauseAt(isReload ? (await page.evaluate(() => Date.now())) + 1000 : clock * 1000);
    await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
    await frameUntil(page, () => window.pemberlin !== undefined && window.pemberlin.report().now > 0, "the game");
}

export async function tapOn(page, image) {
    const shown = (await report(page)).scene.findLast((item) => item.image === image && item.alpha > 0.5);
    assert.ok(shown, `${image} is on the screen`);
    await page.touchscreen.tap(shown.x, shown.y);
}

/// Touches Play on the title card and waits until the first lesson asks for its 1 and takes touches.
export async function playToTheFirstOne(page) {
    await tapOn(page, "Images/UI/titlePlayButtonV2.png");
    await frameUntil(page, () => {
        const now = window.pemberlin.report();
        return now.input && now.scene.some((item) => item.image === "Images/shark1.png" && item.alpha > 0.9);
    }, "the 1", { limit: 60000, frames: 3 });
}

/// Touches the first lesson's 1 and waits for its star.
export async function winTheFirstStar(page) {
    await playToTheFirstOne(page);
    await tapOn(page, "Images/shark1.png");
    await frameUntil(page, () => window.pemberlin.report().scene.some((item) => item.image === "Images/UI/meterStar.png"),
        "a star", { frames: 3 });
}

/// The saved record as the page keeps it, once there is one.
export const savedRecord = (page) => frameUntil(page, async () => {
    const bytes = (await import("./storage.js")).documentFile("savedData.txt");
    return bytes === undefined ? null : new TextDecoder().decode(bytes);
}, "the record");

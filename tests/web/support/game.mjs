// Playing the built game in a browser page as a child would: a new browser with touch on a given screen, the
// first touch, frames moved on by the test's own clock, and taps on what the page's report shows.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { openBrowser } from "./browser.mjs";

/// The wall clock at the game's start, which fixes its random draws, as `pemberlin-drive --clock` does.
export const clock = 1_700_000_000;

/// The promotion's server is not there in a test, as for pemberlin-drive: its failed requests are the
/// browser's own lines, not the page's.
export const promoHost = "promo.pemberlin.example";

/// The desktop's `tablet` as a browser shows it: its screen, and the agent of an iPad's browser.
export const tablet = {
    viewport: { width: 1024, height: 768 },
    userAgent: "Mozilla/5.0 (iPad; CPU OS 12_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/12.1 Mobile/15E148 Safari/604.1",
};

/// A new browser whose page has the screen (`viewport`, and `userAgent` and `deviceScaleFactor` where given),
/// with touch, and a clock that moves only when the test says. Given a `shared` browser, the page is a new
/// one of its own in that browser, whose storage starts empty, and closing it leaves the browser open. A
/// screen with `serviceWorkers: "block"` starts no worker, so that the page's routes see all of its requests.
export async function openGame(screen, profile, shared) {
    const browser = shared ?? (await openBrowser(profile));
    const { viewport, userAgent, deviceScaleFactor = 1, serviceWorkers = "allow" } = screen;
    const context = await browser.browser.newContext({ viewport, userAgent, deviceScaleFactor, hasTouch: true, isMobile: false,
        serviceWorkers });
    const page = await context.newPage();
    const problems = [];
    page.on("console", (message) => {
        if (serviceWorkers === "block" && /^Service Worker registration blocked by Playwright/.test(message.text())) {
            return; // the test's own doing
        }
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
    return { browser: shared ? { ...browser, close: () => context.close() } : browser, context, page, problems };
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

/// Opens the page, or reloads it, or takes it as it is for a `url` of null, and touches its start picture.
export async function startFromTheFirstTouch(page, viewport, url, isReload = false) {
    if (url !== null) {
        await (isReload ? page.reload() : page.goto(url));
    }
    await page.locator("#start").waitFor({ state: "visible" });
    // The picture is there at once, before the game's module has arrived.
    await page.clock.pauseAt(isReload ? (await page.evaluate(() => Date.now())) + 1000 : clock * 1000);
    await page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
    await frameUntil(page, () => window.pemberlin !== undefined && window.pemberlin.report().now > 0, "the game");
}

/// Where the page shows what the report places at a pixel of the canvas.
const onPage = async (page, { x, y }) => {
    const ratio = await page.evaluate(() => devicePixelRatio);
    return { x: x / ratio, y: y / ratio };
};

/// The front-most picture, or text, that is clearly shown.
async function shownItem(page, what) {
    const shown = (await report(page)).scene.findLast((item) => (item.image === what || item.text === what) && item.alpha > 0.5);
    assert.ok(shown, `${what} is on the screen`);
    return shown;
}

export async function tapOn(page, image) {
    const { x, y } = await onPage(page, await shownItem(page, image));
    await page.touchscreen.tap(x, y);
}

/// Fingers on the touch screen through the browser's own input, for touches that a tap cannot make: each call
/// names every finger that is down from then on, as [id, x, y] in pixels of the page, so that a finger left out
/// is lifted, one that is new is put down, and one elsewhere moves there.
export async function touchScreen(page) {
    const session = await page.context().newCDPSession(page);
    const send = (type, fingers) => session.send("Input.dispatchTouchEvent",
        { type, touchPoints: fingers.map(([id, x, y]) => ({ id, x, y })) });
    let down = new Map(); // id to [id, x, y]
    return async (...fingers) => {
        // The browser lifts the fingers that an end names, and puts down those that a start adds.
        const lifted = [...down.values()].filter(([id]) => !fingers.some(([other]) => other === id));
        if (lifted.length > 0) {
            await send("touchEnd", lifted);
        }
        const isNew = ([id]) => !down.has(id);
        const hasMoved = ([id, x, y]) => down.has(id) && (down.get(id)[1] !== x || down.get(id)[2] !== y);
        if (fingers.some(isNew)) {
            await send("touchStart", fingers);
        } else if (fingers.some(hasMoved)) {
            await send("touchMove", fingers);
        }
        down = new Map(fingers.map((finger) => [finger[0], finger]));
    };
}

/// Where the page shows a picture or text of the report: its centre, or the point at fractions of its box.
export async function placeOf(page, what, { across = 0.5, down = 0.5 } = {}) {
    const { x, y, width, height } = await shownItem(page, what);
    return onPage(page, { x: x + (across - 0.5) * width, y: y + (down - 0.5) * height });
}

/// A finger that rests on the picture or text, at `at` as `placeOf` takes it, for a few frames before it lifts,
/// as a scrolling page needs.
export async function pressOn(page, what, fingers, at) {
    const { x, y } = await placeOf(page, what, at);
    await fingers([1, x, y]);
    await page.clock.runFor(50);
    await fingers();
}

/// Opens the parental gate by the picture and passes it with the three digits that it spells out, as a
/// parent would, each once the gate takes touches again; then waits until what lies behind it takes touches.
export async function throughTheGate(page, opener) {
    await tapOn(page, opener);
    const asked = await frameUntil(page, () => {
        const now = window.pemberlin.report();
        const words = now.scene.find((item) => /^[A-Z]+ [A-Z]+ [A-Z]+$/.test(item.text));
        return now.state === "parentalGate" && now.input && words ? words.text : null;
    }, "the gate", { frames: 3 });
    const digits = ["ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"];
    for (const word of asked.split(" ")) {
        await frameUntil(page, () => window.pemberlin.report().input, "the gate to take a digit", { frames: 3 });
        await tapOn(page, String(digits.indexOf(word)));
        await page.clock.runFor(100);
    }
    await frameUntil(page, () => {
        const now = window.pemberlin.report();
        return now.state !== "parentalGate" && now.input;
    }, "what lies behind the gate", { frames: 3 });
}

/// Touches Play on the title card and waits until the first lesson asks for its 1 and takes touches.
export async function playToTheFirstOne(page) {
    await tapOn(page, "Images/UI/titlePlayButtonV2.png");
    await untilTheFirstOne(page);
}

/// Waits until the first lesson asks for its 1 and takes touches.
export async function untilTheFirstOne(page) {
    await frameUntil(page, () => {
        const now = window.pemberlin.report();
        return now.input && now.scene.some((item) => item.image === "Images/shark1.png" && item.alpha > 0.9);
    }, "the 1", { limit: 60000, frames: 3 });
}

/// Waits until the game is on its home screen (the title card or the lessons' cards) and takes touches: the
/// moment at which a new screen that waits starts the game again, at its next frame. The clock moves half a
/// frame at a time, so that the page never draws two frames between two looks.
export async function untilHome(page) {
    await frameUntil(page, () => {
        const now = window.pemberlin.report();
        return ["title", "select"].includes(now.state) && now.input;
    }, "the home screen", { frames: 0.5 });
}

/// Touches the first lesson's 1 and waits for its star.
export async function winTheFirstStar(page) {
    await playToTheFirstOne(page);
    await tapOn(page, "Images/shark1.png");
    await frameUntil(page, () => window.pemberlin.report().scene.some((item) => item.image === "Images/UI/meterStar.png"),
        "a star", { frames: 3 });
}

/// Draws the moment anew once every picture has arrived, and takes the canvas as a PNG.
export async function stillFrame(page) {
    await frameUntil(page, () => window.pemberlin.report().picturesPending === 0, "the pictures", { frames: 0 });
    await page.evaluate(() => window.pemberlin.draw());
    return page.locator("#game").screenshot();
}

/// pemberlin-drive's answers to the commands, one for each.
export function driven(device, commands, documents) {
    const options = ["--device", device, "--clock", String(clock), ...(documents ? ["--documents", documents] : [])];
    const run = spawnSync(process.env.PEMBERLIN_DRIVE, options, { input: commands.join("\n") + "\n", encoding: "utf8" });
    assert.equal(run.status, 0, run.stderr);
    return run.stdout.trim().split("\n").map((line) => JSON.parse(line));
}

/// How far two pictures of the same size differ: the mean difference of a channel, and the share of pixels
/// with any channel off by more than a quarter.
export async function difference(page, first, second) {
    return page.evaluate(async ([a, b]) => {
        const pixels = async (base64) => {
            const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
            // A canvas of the page's own, which every browser has.
            const canvas = Object.assign(document.createElement("canvas"), { width: bitmap.width, height: bitmap.height });
            const context = canvas.getContext("2d");
            context.drawImage(bitmap, 0, 0);
            return context.getImageData(0, 0, bitmap.width, bitmap.height);
        };
        const [one, two] = [await pixels(a), await pixels(b)];
        if (one.width !== two.width || one.height !== two.height) {
            return { sizes: [one.width, one.height, two.width, two.height] };
        }
        let total = 0;
        let far = 0;
        for (let index = 0; index < one.data.length; index += 4) {
            let most = 0;
            for (let channel = 0; channel < 3; ++channel) {
                const apart = Math.abs(one.data[index + channel] - two.data[index + channel]);
                total += apart;
                most = Math.max(most, apart);
            }
            far += most > 64 ? 1 : 0;
        }
        const count = one.data.length / 4;
        return { mean: total / (3 * count), farShare: far / count };
    }, [first.toString("base64"), second.toString("base64")]);
}

/// The same pictures through the same renderer and shaders. The letters come from the browser's rasteriser,
/// and the filtering from another software GL: measured, a mean of 0.1 of 255 apart, with no pixel off by a
/// quarter. A picture left out or misplaced moves both by far more.
export const looksTheSame = (apart) => apart.mean < 1 && apart.farShare < 0.001;

/// Asserts that the canvas shows what pemberlin-drive draws on `device` at the game's present moment, from the
/// record in `documents` where given. Both frames stay in a folder that the test's diagnostic names.
export async function looksAsOnTheDesktop(t, page, device, { documents, what = "the title card" } = {}) {
    const moment = (await report(page)).now;
    const browserFrame = await stillFrame(page);
    const shots = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-shot-"));
    fs.writeFileSync(path.join(shots, "browser.png"), browserFrame);
    const shot = path.join(shots, "drive.png");
    const [waited] = driven(device, [`wait ${moment}`, `shot ${shot}`], documents);
    assert.equal(Math.round(waited.now), Math.round(moment));
    const apart = await difference(page, browserFrame, fs.readFileSync(shot));
    t.diagnostic(`${what} (${shots}) differs from the desktop's by ${JSON.stringify(apart)}`);
    assert.ok(looksTheSame(apart), `${what} differs: ${JSON.stringify(apart)}`);
}

/// The saved record as the page keeps it, once there is one.
export const savedRecord = (page) => frameUntil(page, async () => {
    const bytes = (await import("./storage.js")).documentFile("savedData.txt");
    return bytes === undefined ? null : new TextDecoder().decode(bytes);
}, "the record");

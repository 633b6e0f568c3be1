// Touches, the mouse and keys reach the game as on the desktop: the first touch only starts it, and asks for
// full screen, landscape and lasting storage, whatever the browser answers; one finger at a time; the mouse
// is a finger; a swipe moves the card strip as far as on the desktop; and keys do in the gate and in a lesson
// what they do there on the desktop's tablet.
//
// PEMBERLIN_SITE names the built site, PEMBERLIN_DRIVE the desktop's pemberlin-drive.

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { openBrowser } from "./support/browser.mjs";
import {
    clock, driven, frameUntil, openGame, placeOf, playUntil, report, savedRecord, startFromTheFirstTouch, tablet, tapOn,
    touchScreen, untilTheFirstOne,
} from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const play = "Images/UI/titlePlayButtonV2.png";
const star = "Images/UI/meterStar.png";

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

const shows = (page, image) => page.evaluate((image) => window.pemberlin.report().scene.some((item) => item.image === image && item.alpha > 0), image);

/// The desktop's record after the same time with no touch at all.
function untouchedRecord(moment) {
    const documents = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-record-"));
    driven("tablet", [`wait ${moment}`], documents);
    return fs.readFileSync(path.join(documents, "savedData.txt"), "utf8");
}

// Play lies where the start picture is touched; anywhere on the title card would start a lesson as well.
const firstTouches = [
    { how: "a finger lifted", touch: async (page, { x, y }) => page.touchscreen.tap(x, y) },
    {
        how: "the mouse held down until Play takes touches",
        touch: async (page, { x, y }) => {
            await page.mouse.move(x, y);
            await page.mouse.down();
            await frameUntil(page, () => window.pemberlin?.report().input, "Play to take touches", { frames: 3 });
            await page.mouse.up();
        },
    },
    {
        how: "two fingers, one lifted and one held until Play takes touches",
        touch: async (page, { x, y }) => {
            const fingers = await touchScreen(page);
            await fingers([1, x - 200, y], [2, x, y]);
            await fingers([2, x, y]);
            await frameUntil(page, () => window.pemberlin?.report().input, "Play to take touches", { frames: 3 });
            await fingers([2, x + 5, y]);
            await page.clock.runFor(100);
            await fingers();
        },
    },
];

for (const { how, touch } of firstTouches) {
    test(`the first touch, ${how} where Play will be, starts the logo and reaches nothing else`, async () => {
        const game = await openGame(tablet, undefined, browser);
        const { page, problems } = game;
        try {
            const [desktopPlay] = driven("tablet", ["wait 6000", "scene"]).at(-1).scene.filter((item) => item.image === play);
            // The tablet's stage is drawn at twice its size.
            const where = { x: 2 * desktopPlay.x, y: 2 * desktopPlay.y };
            await page.goto(server.url("index.html"));
            await page.locator("#start").waitFor({ state: "visible" });
            await page.clock.pauseAt(clock * 1000);
            await touch(page, where);
            await playUntil(page, 8000);
            const now = await report(page);
            assert.equal(now.state, "title");
            assert.ok(now.input && (await shows(page, play)), "Play waits for a touch");
            assert.equal(await savedRecord(page), untouchedRecord(8000));
            assert.deepEqual(problems, []);
        } finally {
            await game.browser.close();
        }
    });
}

// Each of the page's requests, recorded, and answered by the browser or refused.
const answers = [
    { how: "the browser's own answers", refuse: false },
    { how: "refusals of each", refuse: true },
];

for (const { how, refuse } of answers) {
    test(`the first touch asks for full screen, landscape and lasting storage, and plays on ${how}`, async () => {
        const game = await openGame(tablet, undefined, browser);
        const { page, problems } = game;
        try {
            await page.addInitScript((refuse) => {
                window.asked = [];
                const record = (owner, name, what, refusal) => {
                    const own = owner[name];
                    owner[name] = function (...rest) {
                        window.asked.push(what);
                        return refuse ? refusal() : own.apply(this, rest);
                    };
                };
                record(Element.prototype, "requestFullscreen", "full screen", () => Promise.reject(new TypeError("Permissions check failed")));
                record(Object.getPrototypeOf(screen.orientation), "lock", "landscape", () => Promise.reject(new DOMException("not here", "NotSupportedError")));
                record(Object.getPrototypeOf(navigator.storage), "persist", "lasting storage", () => Promise.resolve(false));
            }, refuse);
            await page.goto(server.url("index.html"));
            await page.locator("#start").waitFor({ state: "visible" });
            await page.clock.runFor(1000);
            assert.deepEqual(await page.evaluate(() => window.asked), [], "nothing is asked before the touch");
            await startFromTheFirstTouch(page, tablet.viewport, null);
            assert.deepEqual((await page.evaluate(() => window.asked)).sort(), ["full screen", "landscape", "lasting storage"]);
            await playUntil(page, 6000);
            await tapOn(page, play);
            await untilTheFirstOne(page);
            assert.deepEqual(problems, []);
        } finally {
            await game.browser.close();
        }
    });
}

test("one finger at a time reaches the game, and the mouse is a finger", async () => {
    const game = await openGame(tablet, undefined, browser);
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        const { x, y } = await placeOf(page, play);
        await page.mouse.click(x, y);
        await untilTheFirstOne(page);

        // A finger rests on the sky while a second one touches the 1.
        const fingers = await touchScreen(page);
        const one = await placeOf(page, "Images/shark1.png");
        const sky = { x: tablet.viewport.width / 2, y: 8 };
        await fingers([1, sky.x, sky.y]);
        await page.clock.runFor(100);
        await fingers([1, sky.x, sky.y], [2, one.x, one.y]);
        await page.clock.runFor(100);
        await fingers([1, sky.x, sky.y]);
        const touched = (await report(page)).now;
        await playUntil(page, touched + 1000);
        await fingers();
        assert.equal(await shows(page, star), false, "the second finger won no star");

        await page.touchscreen.tap(one.x, one.y);
        await frameUntil(page, (star) => window.pemberlin.report().scene.some((item) => item.image === star), "a star", { frames: 3, argument: star });
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

// A call on a phone, or another app's sound, may take the page's sound away while it plays; the next touch
// brings it back, as only a touch may.
test("sound that was taken away comes back at the next lifted finger, click or key", async () => {
    const game = await openGame(tablet, undefined, browser);
    const { page, problems } = game;
    try {
        await page.addInitScript(() => {
            const Own = AudioContext;
            window.AudioContext = class extends Own {
                constructor(...rest) {
                    super(...rest);
                    window.sound = this;
                }
            };
        });
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        const sky = { x: tablet.viewport.width / 2, y: 8 };
        const touches = [
            ["a lifted finger", () => page.touchscreen.tap(sky.x, sky.y)],
            ["a click", () => page.mouse.click(sky.x, sky.y)],
            ["a key", () => page.keyboard.press("ArrowLeft")],
        ];
        for (const [how, touch] of touches) {
            await page.evaluate(() => window.sound.suspend());
            assert.equal(await page.evaluate(() => window.sound.state), "suspended");
            await touch();
            await frameUntil(page, () => window.sound.state === "running", `the sound back after ${how}`);
        }
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

test("a finger swiped across the title card moves the strip on as on the desktop", async () => {
    const game = await openGame(tablet, undefined, browser);
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        // From right to left across the title card, a frame a step, on the stage and on the desktop.
        const path = Array.from({ length: 11 }, (_, step) => ({ x: 400 - 30 * step, y: 200 }));
        const frame = 1000 / 60;
        const fingers = await touchScreen(page);
        for (const { x, y } of path) {
            // The tablet's stage is drawn at twice its size.
            await fingers([1, 2 * x, 2 * y]);
            await page.clock.runFor(frame);
        }
        await fingers();
        const lifted = (await report(page)).now;
        await playUntil(page, lifted + 2000);
        const [first, ...rest] = path;
        const desktop = driven("tablet", ["wait 6000", `touch began ${first.x} ${first.y}`,
            ...rest.flatMap(({ x, y }) => [`wait ${frame}`, `touch moved ${x} ${y}`]), `wait ${frame}`,
            `touch ended ${path.at(-1).x} ${path.at(-1).y}`, "wait 2000", "scene"]).at(-1);
        const cards = (scene, scale) => scene.filter((item) => /^Images\/UI\/slide/.test(item.image))
            .map((item) => [item.image, item.x / scale]);
        const browserNow = await report(page);
        assert.equal(desktop.state, "select");
        assert.equal(browserNow.state, desktop.state);
        const [here, there] = [cards(browserNow.scene, 2), cards(desktop.scene, 1)];
        assert.deepEqual(here.map(([image]) => image), there.map(([image]) => image));
        // A card's width is 376 units; within a few of them, the strip has come to rest on the same card.
        here.forEach(([image, x], index) => assert.ok(Math.abs(x - there[index][1]) < 4, `${image} at ${x}, on the desktop at ${there[index][1]}`));
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

// On a phone or a tablet the desktop's keyboard stands in for no remote: no key is a back key there, and the
// gate takes no keys. The keys that the desktop's TV profiles take for back and for choosing change nothing
// in the gate or in a lesson, as on the desktop's tablet.
test("keys leave neither the gate nor a lesson, as on the desktop's tablet", async () => {
    const game = await openGame(tablet, undefined, browser);
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        const [forParents] = driven("tablet", ["wait 6000", "scene"]).at(-1).scene.filter((item) => item.image === "Images/UI/forParentsButton.png");
        await tapOn(page, "Images/UI/forParentsButton.png");
        await frameUntil(page, () => window.pemberlin.report().input, "the gate", { frames: 3 });

        // The browser's names of the keys, and the desktop's after its key map.
        const keys = [["Escape", "escape 0"], ["Backspace", "backspace 0"], ["b", "b 0"], ["ArrowRight", "right 22"], ["Enter", "return 0"], [" ", "space 0"]];
        const press = async () => {
            for (const [key] of keys) {
                await page.keyboard.press(key);
                await page.clock.runFor(600);
            }
        };
        // The keys that the game has no use for are the browser's, such as a parent's F5.
        await page.evaluate(() => {
            window.prevented = {};
            addEventListener("keydown", (event) => (window.prevented[event.key] = event.defaultPrevented));
        });
        await press();
        for (const key of ["F2", "Tab", "PageDown"]) {
            await page.keyboard.press(key);
        }
        assert.deepEqual(await page.evaluate(() => window.prevented), {
            ...Object.fromEntries(keys.map(([key]) => [key, true])), F2: false, Tab: false, PageDown: false,
        });
        const desktop = driven("tablet", ["wait 6000", `touch began ${forParents.x} ${forParents.y}`, `touch ended ${forParents.x} ${forParents.y}`,
            "wait 1500", ...keys.flatMap(([, key]) => [`key down ${key}`, `key up ${key}`, "wait 600"]), "scene"]).at(-1);
        // The words that the gate asks for are drawn from the clock's second, which the two need not share.
        const texts = (scene) => scene.filter((item) => item.text?.trim() && item.alpha > 0 && !/^[A-Z]+ [A-Z]+ [A-Z]+$/.test(item.text))
            .map((item) => item.text);
        const inTheGate = await report(page);
        assert.equal(desktop.state, "parentalGate");
        assert.equal(inTheGate.state, desktop.state);
        assert.deepEqual(texts(inTheGate.scene), texts(desktop.scene));

        await tapOn(page, "Images/UI/upfrontXButtonX.png");
        await frameUntil(page, () => window.pemberlin.report().state === "title" && window.pemberlin.report().input, "the title card", { frames: 3 });
        await tapOn(page, play);
        await untilTheFirstOne(page);
        await press();
        const inTheLesson = await report(page);
        assert.equal(inTheLesson.state, "game");
        await tapOn(page, "Images/shark1.png");
        await frameUntil(page, (star) => window.pemberlin.report().scene.some((item) => item.image === star), "a star", { frames: 3, argument: star });
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

// What leads out of the page: the promotion's link opens in a new tab only once the parental gate has been
// passed, and from a moment that the browser counts as the touch's; a downloaded promotion picture takes
// touches only where it shows, as soon as it has arrived and again from the page's storage.
//
// PEMBERLIN_SITE names the built site.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import zlib from "node:zlib";

import { frameUntil, openGame, playUntil, report, startFromTheFirstTouch, tapOn } from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const viewport = { width: 1024, height: 768 };
const shippedPromo = "Images/UI/promoDefault.png";
const promoLink = "https://pemberlin.example/more-games/google-play";

let server;
before(async () => {
    server = await serve({ "/": site });
});
after(() => server.stop());

/// Waits until the title card shows the promotion, slid in, and takes touches.
async function promotionShown(page, image) {
    return frameUntil(page, (name) => {
        const now = window.pemberlin.report();
        const shown = now.scene.findLast((item) => item.image === name && item.alpha > 0.99);
        return now.input && now.state === "title" ? shown : undefined;
    }, `the promotion ${image}`, { limit: 60000, frames: 3, argument: image });
}

async function tapText(page, text) {
    const shown = (await report(page)).scene.findLast((item) => item.text === text && item.alpha > 0.5);
    assert.ok(shown, `${text} is on the screen`);
    await page.touchscreen.tap(shown.x, shown.y);
}

const waitForInput = (page) => frameUntil(page, () => window.pemberlin.report().input, "input", { frames: 3 });

/// The three digits that the gate spells out in words, once it does.
const gateCode = (page) => frameUntil(page, () => {
    const names = ["ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"];
    for (const { text } of window.pemberlin.report().scene) {
        const digits = text.split(" ").map((word) => names.indexOf(word));
        if (digits.length === 3 && digits.every((digit) => digit >= 0)) {
            return digits.map(String);
        }
    }
    return undefined;
}, "the gate's code", { frames: 3 });

test("the promotion's link opens in a new tab after the parental gate, from the touch", async () => {
    const game = await openGame({ viewport });
    const { context, page, problems } = game;
    try {
        // As a browser that counts no animation frame as a touch: the page may open a link only from a touch's
        // handler or a timer that it set, and each attempt records whether it came from a frame.
        await page.addInitScript(() => {
            Object.defineProperty(navigator, "userActivation", { value: { isActive: false, hasBeenActive: true } });
            window.opened = [];
            let inFrame = false;
            const request = window.requestAnimationFrame.bind(window);
            window.requestAnimationFrame = (callback) => request((time) => {
                inFrame = true;
                try {
                    callback(time);
                } finally {
                    inFrame = false;
                }
            });
            const open = window.open.bind(window);
            window.open = (...options) => {
                window.opened.push({ url: String(options[0]), inFrame });
                return inFrame ? null : open(...options);
            };
        });
        await context.route("https://pemberlin.example/**", (route) =>
            route.fulfill({ status: 200, contentType: "text/html", body: "<title>More games</title>" }));
        const tabs = [];
        context.on("page", (tab) => tabs.push(tab));

        await startFromTheFirstTouch(page, viewport, server.url("index.html"));
        await promotionShown(page, shippedPromo);
        await tapOn(page, shippedPromo);
        await frameUntil(page, () => window.pemberlin.report().state === "parentalGate", "the gate", { frames: 3 });
        const code = await gateCode(page);
        for (const digit of code.slice(0, 2)) {
            await waitForInput(page);
            await tapText(page, digit);
        }
        await waitForInput(page);
        await playUntil(page, (await page.evaluate(() => window.pemberlin.now())) + 2000);
        assert.deepEqual(await page.evaluate(() => window.opened), [], "nothing opens before the gate is passed");
        assert.equal(tabs.length, 0);

        await tapText(page, code[2]);
        await frameUntil(page, () => window.opened.some((attempt) => !attempt.inFrame), "the link", { frames: 3 });
        assert.deepEqual(await page.evaluate(() => window.opened.filter((attempt) => !attempt.inFrame)),
            [{ url: promoLink, inFrame: false }]);
        await frameUntil(page, () => true, "the tab", { limit: 5000 });
        assert.deepEqual(tabs.map((tab) => tab.url()), [promoLink]);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

/// A PNG of `width` x `height` whose left half is clear and whose right half is opaque red.
function halfClearPicture(width, height) {
    const table = Array.from({ length: 256 }, (_, n) => {
        let c = n;
        for (let k = 0; k < 8; ++k) {
            c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        }
        return c >>> 0;
    });
    const crc = (bytes) => (bytes.reduce((c, byte) => table[(c ^ byte) & 0xff] ^ (c >>> 8), 0xffffffff) ^ 0xffffffff) >>> 0;
    const chunk = (type, data) => {
        const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
        const length = Buffer.alloc(4);
        length.writeUInt32BE(data.length);
        const check = Buffer.alloc(4);
        check.writeUInt32BE(crc(body));
        return Buffer.concat([length, body, check]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8); // 8 bits of RGBA
    const rows = Buffer.alloc((1 + 4 * width) * height);
    for (let y = 0; y < height; ++y) {
        for (let x = width / 2; x < width; ++x) {
            rows.set([255, 0, 0, 255], y * (1 + 4 * width) + 1 + 4 * x);
        }
    }
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
        chunk("IDAT", zlib.deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}

test("a downloaded promotion picture opens the gate only where it shows, downloaded and kept", async () => {
    const game = await openGame({ viewport });
    const { context, page, problems } = game;
    const picture = "promoHalf.png";
    const section = {
        links: { rateThisAppURL: "https://pemberlin.example/rate" },
        mainmenuPromo: [{ fileName: picture, path: "<zephly>", width: 100, height: 50, x: 70, y: 40,
            promoURL: "https://spring.example/", weighting: 1 }],
        files: [{ fileName: picture, type: "image", suffix: "@2x" }],
        testGroups: {},
    };
    const cors = { "Access-Control-Allow-Origin": "*" };
    const downloads = [];
    await context.route("https://promo.pemberlin.example/**", (route) => {
        const { pathname } = new URL(route.request().url());
        if (pathname.startsWith("/zy/settings/")) {
            return route.fulfill({ status: 200, headers: cors, body: JSON.stringify({ "Google Play": section }) });
        }
        downloads.push(pathname);
        return pathname === `/zy/files/${picture}`
            ? route.fulfill({ status: 200, headers: cors, contentType: "image/png", body: halfClearPicture(200, 100) })
            : route.fulfill({ status: 404, headers: cors });
    });
    try {
        for (const visit of ["downloaded", "kept"]) {
            await startFromTheFirstTouch(page, viewport, server.url("index.html"), visit === "kept");
            // On the drawn half, and after leaving the gate beside it, where the touch reaches the title card.
            const shown = await promotionShown(page, picture);
            await page.touchscreen.tap(shown.x + shown.width / 4, shown.y);
            await frameUntil(page, () => window.pemberlin.report().state === "parentalGate",
                `the gate from the ${visit} picture`, { frames: 3 });
            await waitForInput(page);
            await page.touchscreen.tap(20, viewport.height - 20);
            await promotionShown(page, picture);
            await page.touchscreen.tap(shown.x - shown.width / 4, shown.y);
            await playUntil(page, (await page.evaluate(() => window.pemberlin.now())) + 1500);
            assert.notEqual((await report(page)).state, "parentalGate", `a touch beside the ${visit} picture`);
        }
        assert.deepEqual(downloads, [`/zy/files/${picture}`], "the picture is downloaded once and then kept");
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

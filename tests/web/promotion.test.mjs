// A promotion server that never answers holds the game up no longer than on the desktop: the title card comes
// when the kit gives up, 10 s after it started, at the same moment as in pemberlin-drive against such a
// server; and the request itself is given up after the desktop client's 30 s.
//
// PEMBERLIN_SITE names the built site, PEMBERLIN_DRIVE the desktop's pemberlin-drive.

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import net from "node:net";
import { after, before, test } from "node:test";

import { clock, frameUntil, openGame, playUntil, promoHost, startFromTheFirstTouch } from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const tablet = { viewport: { width: 1024, height: 768 } };
const play = "Images/UI/titlePlayButtonV2.png";
const moments = [9500, 10500]; // either side of the kit's time-out

let server;
let silent; // takes connections and never says a word
before(async () => {
    server = await serve({ "/": site });
    silent = net.createServer((socket) => socket.on("error", () => {}));
    await new Promise((resolve) => silent.listen(0, "127.0.0.1", resolve));
});
after(async () => {
    silent.close();
    await server.stop();
});

/// Whether pemberlin-drive shows Play at each moment, against the silent server; it waits in real time while
/// its request is open.
function desktopShowsPlay() {
    const commands = moments.flatMap((moment, index) => [`wait ${moment - (moments[index - 1] ?? 0)}`, "scene"]);
    const run = spawn(process.env.PEMBERLIN_DRIVE, ["--device", "tablet", "--clock", String(clock),
        "--promo-host", `https://127.0.0.1:${silent.address().port}`], { stdio: ["pipe", "pipe", "ignore"] });
    run.stdin.end(commands.join("\n") + "\n");
    let said = "";
    run.stdout.on("data", (part) => (said += part));
    return new Promise((resolve) => run.on("exit", () => resolve(said.trim().split("\n").map((line) => JSON.parse(line))
        .filter((answer) => answer.scene).map((answer) => answer.scene.some((item) => item.image === play)))));
}

test("a promotion server that never answers holds the title card up for 10 s, and its request for 30 s", async (t) => {
    const desktop = desktopShowsPlay();
    const game = await openGame(tablet);
    const { page, problems } = game;
    try {
        // Held unanswered; the page's clock when each of its requests began, and when the page gave it up.
        await page.route((url) => url.hostname === promoHost, () => {});
        await page.addInitScript((host) => {
            const own = window.fetch;
            window.promotionRequests = [];
            window.fetch = function (asked, ...rest) {
                const answer = own.call(this, asked, ...rest);
                if (new URL(asked instanceof Request ? asked.url : asked, location.href).hostname === host) {
                    const request = { began: Date.now(), ended: null };
                    window.promotionRequests.push(request);
                    answer.catch(() => {}).finally(() => (request.ended = Date.now()));
                }
                return answer;
            };
        }, promoHost);
        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        const shown = [];
        for (const moment of moments) {
            await playUntil(page, moment);
            shown.push(await page.evaluate((play) => window.pemberlin.report().scene.some((item) => item.image === play), play));
        }
        assert.deepEqual(shown, [false, true]);
        assert.deepEqual(shown, await desktop);

        await frameUntil(page, () => window.pemberlin.now() > 32000, "the request's time-out", { limit: 60000, frames: 60 });
        const held = await page.evaluate(() => window.promotionRequests);
        assert.equal(held.length, 1, "one request, for the promotion's settings");
        const lasted = held[0].ended - held[0].began;
        t.diagnostic(`the request was given up after ${lasted} ms`);
        assert.ok(lasted >= 30000 && lasted < 30100, `the request was given up after ${lasted} ms`);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

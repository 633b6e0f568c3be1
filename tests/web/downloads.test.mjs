// What the page downloads: from a server that sends no caching headers, so that the browser's own cache hides
// nothing, a visit from the first touch to the first lesson asks for no picture twice, though the textures'
// budget lets go of some on the way. The icon is left out: the browser asks for it itself, for the tab and for
// the home screen.
//
// PEMBERLIN_SITE names the built site.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openGame, playToTheFirstOne, playUntil, startFromTheFirstTouch } from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const viewport = { width: 1024, height: 768 };

let server;
before(async () => {
    server = await serve({ "/": site });
});
after(() => server.stop());

test("the way to the first lesson downloads no picture twice", async () => {
    const game = await openGame({ viewport });
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, viewport, server.url("index.html"));
        await page.evaluate(async () => {
            await window.offline;
            await navigator.serviceWorker.ready;
        });
        await playUntil(page, 6000);
        await playToTheFirstOne(page);
        const asked = server.requests.filter((url) => url.startsWith("/Images/") && url !== "/Images/icon.png");
        assert.deepEqual([...new Set(asked.filter((url, index) => asked.indexOf(url) !== index))], []);
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

// What a first visit downloads: from a server that sends no caching headers, so that the browser's own cache
// hides nothing, the way from the first touch through the first lesson, until the site is kept for offline
// play, downloads no file twice and only the pictures of the size that the screen uses. The icons that the
// browser asks for itself, for its tab and the home screen, are left out: the page does not ask for them.
//
// PEMBERLIN_SITE names the built site.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openGame, playToTheFirstOne, playUntil, startFromTheFirstTouch } from "./support/game.mjs";
import { keptOf, untilKept } from "./support/offline.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const viewport = { width: 1024, height: 768 };

let server;
before(async () => {
    server = await serve({ "/": site });
});
after(() => server.stop());

test("a first visit downloads each file once, and only the pictures of its screen's size", async (t) => {
    const game = await openGame({ viewport });
    const { page, problems } = game;
    try {
        await startFromTheFirstTouch(page, viewport, server.url("index.html"));
        await playUntil(page, 6000);
        await playToTheFirstOne(page);
        await untilKept(page, site, ["@2x"]);

        const answers = server.answers.filter(({ url }) => !/^\/Images\/icon(@2x)?\.png$/.test(url));
        const paths = answers.map(({ url }) => url);
        const twice = [...new Set(paths.filter((url, index) => paths.indexOf(url) !== index))];
        const wanted = new Set(keptOf(site, ["@2x"]).files.map((file) => `/${file}`));
        const unwanted = paths.filter((url) => !wanted.has(url) && !/^\/(index\.html)?$|^\/serviceWorker\.js\?/.test(url));
        const bytes = answers.reduce((sum, { bytes }) => sum + bytes, 0);
        t.diagnostic(`a first visit downloaded ${answers.length} files for ${new Set(paths).size} paths, ` +
            `${(bytes / 2 ** 20).toFixed(2)} MiB; ${twice.length} paths twice, ${unwanted.length} files of the other size`);
        assert.deepEqual(twice, [], "downloaded twice");
        assert.deepEqual(unwanted, [], "not of this screen");
        assert.deepEqual(problems, []);
    } finally {
        await game.browser.close();
    }
});

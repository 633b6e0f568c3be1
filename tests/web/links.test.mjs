// Links leave the page only after the parental gate: the title's promotion and the rate button open a new tab
// that cannot reach back into the game, and the support address a mail through a mailto: link, each with what
// the desktop game opens on the same device.
//
// PEMBERLIN_SITE names the built site, PEMBERLIN_DRIVE the desktop's pemberlin-drive.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
    driven, frameUntil, openGame, playUntil, pressOn, startFromTheFirstTouch, tablet, tapOn, throughTheGate,
    touchScreen,
} from "./support/game.mjs";
import { serve } from "./support/server.mjs";

const site = process.env.PEMBERLIN_SITE;
const promotion = "Images/UI/promoDefault.png";
const forParents = "Images/UI/forParentsButton.png";
const address = "support@pemberlin.example";

let server;
before(async () => {
    server = await serve({ "/": site });
});
after(() => server.stop());

/// The desktop game on the tablet: from the title card at 6000 ms, through the gate that `opener` opens, then
/// touches on the scene behind the gate, each [picture or text, and where on it as `placeOf` takes it]; the
/// links and mails that it opened.
function desktopOpens(opener, steps = []) {
    const tap = (scene, what, { across = 0.5, down = 0.5 } = {}) => {
        const { x, y, width, height } = scene.find((item) => item.image === what || item.text === what);
        const at = `${x + (across - 0.5) * width} ${y + (down - 0.5) * height}`;
        return [`touch began ${at}`, "wait 50", `touch ended ${at}`];
    };
    const sceneAfter = (commands) => driven("tablet", ["wait 6000", ...commands, "scene"]).at(-1).scene;
    const toGate = [...tap(sceneAfter([]), opener), "wait 1500"];
    const gate = sceneAfter(toGate);
    const digits = ["ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"];
    const words = gate.find((item) => /^[A-Z]+ [A-Z]+ [A-Z]+$/.test(item.text)).text.split(" ");
    let commands = [...toGate, ...words.flatMap((word) => [...tap(gate, String(digits.indexOf(word))), "wait 600"]), "wait 2500"];
    for (const [what, at] of steps) {
        commands = [...commands, ...tap(sceneAfter(commands), what, at), "wait 1500"];
    }
    const events = driven("tablet", ["wait 6000", ...commands]).flatMap((answer) => answer.events);
    return { links: events.filter((event) => event.link).map((event) => event.link), mails: events.filter((event) => event.mail).map((event) => event.mail) };
}

/// Moves the page's clock on until the test's own `check` holds.
async function until(page, check, what) {
    const end = Date.now() + 15000;
    while (!check()) {
        assert.ok(Date.now() < end, `waited in vain for ${what}`);
        await page.clock.runFor(50);
        await new Promise((soon) => setTimeout(soon, 20));
    }
}

test("the promotion, the rate button and the support address open outside the page only after the gate", async (t) => {
    const game = await openGame(tablet);
    const { context, page, problems } = game;
    const opened = []; // every new tab: {url, reachesBack}
    const mails = [];
    try {
        // What a link leads to is outside this test; a small page stands in for it.
        await context.route(/^https:\/\/pemberlin\.example\//, (route) => route.fulfill({ contentType: "text/html", body: "<p>elsewhere</p>" }));
        context.on("page", async (tab) => {
            const seen = { url: null, reachesBack: null };
            opened.push(seen);
            await tab.waitForURL(/^https:/);
            seen.url = tab.url();
            seen.reachesBack = await tab.evaluate(() => window.opener !== null);
        });
        const session = await context.newCDPSession(page);
        session.on("Page.frameRequestedNavigation", ({ url }) => url.startsWith("mailto:") && mails.push(url));
        await session.send("Page.enable");

        await startFromTheFirstTouch(page, tablet.viewport, server.url("index.html"));
        await playUntil(page, 6000);
        const fingers = await touchScreen(page);
        const leaveTheGate = async () => {
            await frameUntil(page, () => window.pemberlin.report().input, "the gate", { frames: 3 });
            await tapOn(page, "Images/UI/upfrontXButtonX.png");
            await frameUntil(page, () => window.pemberlin.report().state === "title" && window.pemberlin.report().input, "the title card", { frames: 3 });
        };
        const nothingYet = async (what) => {
            await page.clock.runFor(500);
            assert.equal(opened.length + mails.length, 0, `${what} opened nothing`);
        };

        // Opened and left without an answer, the gate opens nothing.
        await tapOn(page, promotion);
        await nothingYet("the promotion's gate");
        await leaveTheGate();
        await nothingYet("a gate left");

        await throughTheGate(page, promotion);
        const promoted = desktopOpens(promotion);
        await until(page, () => opened.length > 0 && opened[0].reachesBack !== null, "the promotion's tab");
        t.diagnostic(`the promotion opened ${JSON.stringify(opened)}; the desktop ${JSON.stringify(promoted)}`);
        assert.deepEqual(opened, promoted.links.map((url) => ({ url, reachesBack: false })));

        // For Parents opens the gate; behind it, the Support tab's address and the rate button.
        await frameUntil(page, () => window.pemberlin.report().state === "title" && window.pemberlin.report().input, "the title card", { frames: 3 });
        opened.length = 0;
        await tapOn(page, forParents);
        await nothingYet("For Parents' gate");
        await leaveTheGate();
        await throughTheGate(page, forParents);
        await tapOn(page, "Support");
        await page.clock.runFor(1500);
        await nothingYet("the Support tab");
        // The address is the start of its line in a box of text.
        const onTheAddress = { across: 0.1, down: 0.03 };
        await pressOn(page, address, fingers, onTheAddress);
        await until(page, () => mails.length > 0, "the mail");
        const desktop = desktopOpens(forParents, [["Support"], [address, onTheAddress], ["Images/UI/rateButton.png"]]);
        const asMail = (url) => {
            const link = new URL(url);
            // A mail link breaks its lines as mail does, in two characters.
            const body = link.searchParams.get("body").replaceAll("\r\n", "\n");
            return { to: decodeURIComponent(link.pathname), subject: link.searchParams.get("subject"), body };
        };
        assert.equal(opened.length, 0, "the mail opens no tab");
        assert.deepEqual(mails.map(asMail), desktop.mails);

        await tapOn(page, "Images/UI/rateButton.png");
        await until(page, () => opened.length > 0 && opened[0].reachesBack !== null, "the rate tab");
        assert.deepEqual(opened, desktop.links.map((url) => ({ url, reachesBack: false })));
        // This browser has no mail program to hand the mail to, and says so as a failed request.
        assert.deepEqual(problems.filter((problem) => !problem.startsWith("failed: mailto:")), []);
    } finally {
        await game.browser.close();
    }
});

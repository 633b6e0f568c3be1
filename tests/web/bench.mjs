// The browser's benchmark, not a test: it opens the built site in Debian's Chromium, headless, on a 1024 x 768
// screen, and measures the time to the start picture and to the game's first frame after the first touch, the
// bytes downloaded before that frame and in all, the time that the game takes over a frame on the title card
// and in the first lesson, and the memory that the browser's processes hold at the end.
// Usage: node tests/web/bench.mjs SITE

import fs from "node:fs";
import { openBrowser } from "./support/browser.mjs";
import { serve } from "./support/server.mjs";

const site = process.argv[2];
const server = await serve({ "/": site });
const browser = await openBrowser();
const context = await browser.browser.newContext({
    viewport: { width: 1024, height: 768 },
    hasTouch: true,
    deviceScaleFactor: 1,
    userAgent: "Mozilla/5.0 (iPad; CPU OS 12_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/12.1 Mobile/15E148 Safari/604.1",
});
const page = await context.newPage();
await page.route(/promo\.pemberlin\.example/, (route) => route.abort());

const percentile = (values, share) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
};
const summary = (values) => [percentile(values, 0.5), percentile(values, 0.99), Math.max(...values)].map((value) => value.toFixed(1));
const bytesSoFar = () => page.evaluate(() =>
    performance.getEntriesByType("resource").reduce((sum, entry) => sum + (entry.transferSize || entry.encodedBodySize), 0) +
    (performance.getEntriesByType("navigation")[0]?.transferSize ?? 0));
const wait = (milliseconds) => new Promise((soon) => setTimeout(soon, milliseconds));

/// The times between the page's animation frames over a while: what a frame costs, drawing included, for
/// the drawing itself happens in the browser's own process for the graphics.
const frameIntervals = (milliseconds) => page.evaluate((length) => new Promise((done) => {
    const intervals = [];
    let last = performance.now();
    const end = last + length;
    const tick = (time) => {
        intervals.push(time - last);
        last = time;
        if (time < end) {
            requestAnimationFrame(tick);
        } else {
            done(intervals.slice(1));
        }
    };
    requestAnimationFrame(tick);
}), milliseconds);

/// Proportional resident memory of every process of this browser, whose profile names it, in MiB.
function browserMemory() {
    let kibibytes = 0;
    for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        try {
            if (fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(browser.profile)) {
                kibibytes += Number(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+)/m)[1]);
            }
        } catch {
            // a process that has just ended
        }
    }
    return kibibytes / 1024;
}

const opened = Date.now();
await page.goto(server.url("index.html"));
await page.locator("#start").waitFor({ state: "visible" });
const startPicture = await page.evaluate(() => performance.getEntriesByType("paint").find((entry) => entry.name === "first-contentful-paint")?.startTime);
await page.waitForFunction(() => performance.getEntriesByType("resource").some((entry) => entry.name.endsWith("pemberlin.wasm") && entry.responseEnd > 0));
await wait(1500); // a child looks at the picture for a moment before touching it

const touched = await page.evaluate(() => performance.now());
await page.touchscreen.tap(512, 384);
await page.waitForFunction(() => window.pemberlin !== undefined && window.pemberlin.report().now > 0);
const firstFrame = (await page.evaluate(() => performance.now())) - touched;
const bytesAtFirstFrame = await bytesSoFar();

await page.waitForFunction(() => window.pemberlin.now() > 6000, null, { timeout: 60000 });
await page.evaluate(() => window.pemberlin.frameTimes());
const titleIntervals = await frameIntervals(4000);
const title = await page.evaluate(() => window.pemberlin.frameTimes());
let peak = browserMemory();

const play = (await page.evaluate(() => window.pemberlin.report())).scene.find((item) => item.image === "Images/UI/titlePlayButtonV2.png");
await page.touchscreen.tap(play.x, play.y);
await page.waitForFunction(() => window.pemberlin.report().state === "game", null, { timeout: 60000 });
await page.evaluate(() => window.pemberlin.frameTimes());
const lessonIntervals = [];
for (let second = 0; second < 8; ++second) {
    lessonIntervals.push(...(await frameIntervals(1000)));
    peak = Math.max(peak, browserMemory());
}
const lesson = await page.evaluate(() => window.pemberlin.frameTimes());
const bytesInAll = await bytesSoFar();
const moduleMemory = await page.evaluate(() => window.pemberlin.memoryBytes?.() ?? null);


const figures = {
    "open to start picture painted, ms": Math.round(startPicture),
    "open to module downloaded, ms": Math.round((await page.evaluate(() => performance.getEntriesByType("resource").find((entry) => entry.name.endsWith("pemberlin.wasm")).responseEnd))),
    "first touch to the game's first frame, ms": Math.round(firstFrame),
    "bytes before the first frame": bytesAtFirstFrame,
    "bytes in all, after the first lesson": bytesInAll,
    "title card, the game's part of a frame, median / 99th percentile / longest, ms": summary(title),
    "title card, from frame to frame, median / 99th percentile / longest, ms": summary(titleIntervals),
    "first lesson, the game's part of a frame, ms": summary(lesson),
    "first lesson, from frame to frame, ms": summary(lessonIntervals),
    "module memory, MiB": moduleMemory === null ? null : (moduleMemory / 2 ** 20).toFixed(1),
    "browser's memory, proportional share, peak, MiB": peak.toFixed(0),
    "wall time, s": ((Date.now() - opened) / 1000).toFixed(1),
};
console.log(JSON.stringify(figures, null, 2));
await browser.close();
await server.stop();

// The device that the page tells the game of, from the user agent strings of real browsers on phones, tablets
// and computers, as the site ships the page's reading of them.
//
// PEMBERLIN_SITE names the built site.

import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const { deviceOf } = await import(pathToFileURL(path.join(process.env.PEMBERLIN_SITE, "device.js")));

const cases = [
    {
        what: "Safari on an iPad in its desktop mode",
        agent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Safari/605.1.15",
        touchPoints: 5,
        device: { model: "iPad", platformName: "iPhone OS", platformVersion: "17.2" },
    },
    {
        what: "Safari on a Mac, which cannot be touched",
        agent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Safari/605.1.15",
        touchPoints: 0,
        device: { model: "Browser", platformName: "Mac OS X", platformVersion: "" },
    },
    {
        what: "Safari on an iPad asking for the mobile site",
        agent: "Mozilla/5.0 (iPad; CPU OS 16_6_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/16.6 Mobile/15E148 Safari/604.1",
        touchPoints: 5,
        device: { model: "iPad", platformName: "iPhone OS", platformVersion: "16.6.1" },
    },
    {
        what: "Chrome on an iPhone",
        agent: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1",
        touchPoints: 5,
        device: { model: "iPhone", platformName: "iPhone OS", platformVersion: "17.2" },
    },
    {
        what: "Chrome's reduced agent on an Android tablet, with its hints",
        agent: "Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36",
        touchPoints: 10,
        hints: { model: "SM-X700", platformVersion: "14.0.0" },
        device: { model: "SM-X700", platformName: "Android", platformVersion: "14.0.0" },
    },
    {
        what: "Chrome's reduced agent without hints, whose model and version are the same on every phone",
        agent: "Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36",
        touchPoints: 5,
        device: { model: "Android", platformName: "Android", platformVersion: "" },
    },
    {
        what: "an Android webview, with the build after its model",
        agent: "Mozilla/5.0 (Linux; Android 9; SM-T820 Build/PPR1.180610.011; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/119.0.6045.163 Safari/537.36",
        touchPoints: 10,
        device: { model: "SM-T820", platformName: "Android", platformVersion: "9" },
    },
    {
        what: "an old Android browser, with its language before the model",
        agent: "Mozilla/5.0 (Linux; U; Android 4.4.2; en-us; Nexus 7 Build/KOT49H) AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 Safari/534.30",
        touchPoints: 10,
        device: { model: "Nexus 7", platformName: "Android", platformVersion: "4.4.2" },
    },
    {
        what: "Samsung's browser on a tablet",
        agent: "Mozilla/5.0 (Linux; Android 13; SAMSUNG SM-X200) AppleWebKit/537.36 (KHTML, like Gecko) SamsungBrowser/23.0 Chrome/115.0.0.0 Safari/537.36",
        touchPoints: 10,
        device: { model: "SAMSUNG SM-X200", platformName: "Android", platformVersion: "13" },
    },
    {
        what: "Firefox on an Android tablet, which names no model",
        agent: "Mozilla/5.0 (Android 14; Tablet; rv:121.0) Gecko/121.0 Firefox/121.0",
        touchPoints: 10,
        device: { model: "Android", platformName: "Android", platformVersion: "14" },
    },
    {
        what: "Chrome on Windows, with its hints",
        agent: "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36",
        touchPoints: 0,
        hints: { model: "", platformVersion: "15.0.0" },
        device: { model: "Browser", platformName: "Win", platformVersion: "15.0.0" },
    },
    {
        what: "Chromium on Linux",
        agent: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36",
        touchPoints: 0,
        device: { model: "Browser", platformName: "Linux", platformVersion: "" },
    },
];

test("the device is read from what each browser tells", () => {
    for (const { what, agent, touchPoints, hints = null, device } of cases) {
        assert.deepEqual(deviceOf(agent, touchPoints, hints), device, what);
    }
});

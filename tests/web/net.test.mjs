// The promotion's requests through fetch keep the desktop client's rules: HTTPS only, no other place asked after
// a redirect, and no more bytes than asked for; an answer waits for the game's next poll.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import https from "node:https";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { openBrowser } from "./support/browser.mjs";
import { serve } from "./support/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
let page;
let browser;
let pages;
let promo;
let plain;
const asked = []; // host and path of every request that reached either server

/// A promotion server on loopback, with a certificate made for the occasion, that lets pages of any origin read it.
function promotionServer() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-promo-"));
    execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
        "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", path.join(folder, "key.pem"), "-out", path.join(folder, "cert.pem")], { stdio: "ignore" });
    const answer = (request, response) => {
        asked.push(`${request.headers.host}${request.url}`);
        const { pathname } = new URL(request.url, "https://127.0.0.1");
        const headers = { "Access-Control-Allow-Origin": "*" };
        const redirect = (location) => response.writeHead(302, { ...headers, Location: location }).end();
        const routes = {
            "/zy/settings/pemberlin.js": () => response.writeHead(200, headers).end('{"Google Play": {}}'),
            "/zy/files/big.png": () => response.writeHead(200, headers).end("x".repeat(5000)),
            "/zy/files/gone.png": () => response.writeHead(404, headers).end("not here"),
            "/moved": () => redirect("/zy/settings/pemberlin.js"),
            "/to-plain": () => redirect(`http://127.0.0.1:${plain.address().port}/zy/settings/pemberlin.js`),
            "/to-other-host": () => redirect(`https://localhost:${promo.address().port}/zy/settings/pemberlin.js`),
        };
        (routes[pathname] ?? (() => response.writeHead(404, headers).end()))();
    };
    const secure = https.createServer({ key: fs.readFileSync(path.join(folder, "key.pem")), cert: fs.readFileSync(path.join(folder, "cert.pem")) }, answer);
    return { secure, plain: http.createServer(answer) };
}

before(async () => {
    ({ secure: promo, plain } = promotionServer());
    await Promise.all([promo, plain].map((server) => new Promise((resolve) => server.listen(0, "127.0.0.1", resolve))));
    pages = await serve({ "/page/": path.join(here, "../../src/host/web/page"), "/": path.join(here, "fixtures/bridge") });
    browser = await openBrowser();
    page = browser.page;
    // The certificate is this test's own; that the browser checks certificates is the browser's business.
    await (await browser.context.newCDPSession(page)).send("Security.setIgnoreCertificateErrors", { ignore: true });
    await page.goto(pages.url("net.html"));
    await page.waitForFunction(() => window.net !== undefined);
});
after(async () => {
    await browser.close();
    await pages.stop();
    promo.close();
    plain.close();
});

test("answers, and what the rules refuse", async () => {
    const secure = `https://127.0.0.1:${promo.address().port}`;
    const cases = [
        { url: `${secure}/zy/settings/pemberlin.js`, maxBytes: 1000, answer: { isError: false, status: 200, body: '{"Google Play": {}}' } },
        // The browser cannot tell where a redirect leads without going there, so it follows none.
        { url: `${secure}/moved`, maxBytes: 1000, answer: { isError: true, status: 0, body: "" } },
        { url: `${secure}/zy/files/gone.png`, maxBytes: 1000, answer: { isError: false, status: 404, body: "not here" } },
        { url: `${secure}/zy/files/big.png`, maxBytes: 5000, answer: { isError: false, status: 200, body: "x".repeat(5000) } },
        { url: `${secure}/zy/files/big.png`, maxBytes: 4999, answer: { isError: true, status: 0, body: "" } },
        { url: `http://127.0.0.1:${plain.address().port}/zy/settings/pemberlin.js`, maxBytes: 1000, answer: { isError: true, status: 0, body: "" } },
        { url: `${secure}/to-plain`, maxBytes: 1000, answer: { isError: true, status: 0, body: "" } },
        { url: `${secure}/to-other-host`, maxBytes: 1000, answer: { isError: true, status: 0, body: "" } },
        { url: "not a url", maxBytes: 1000, answer: { isError: true, status: 0, body: "" } },
    ];
    for (const { url, maxBytes, answer } of cases) {
        assert.deepEqual(await page.evaluate(([url, maxBytes]) => window.net.request(url, maxBytes), [url, maxBytes]), answer, url);
    }
    // Nothing is asked over plain HTTP, or of another host, or where a redirect points.
    assert.deepEqual(asked.filter((request) => !request.startsWith(`127.0.0.1:${promo.address().port}/`) ||
        !cases.some(({ url }) => url.endsWith(request.slice(request.indexOf("/"))))), []);
});

test("an answer is handed to its own network at its next poll, and only once", async () => {
    const url = `https://127.0.0.1:${promo.address().port}/zy/settings/pemberlin.js`;
    await page.evaluate((url) => {
        window.net.get(7, 1, url, 1000);
        window.net.get(8, 2, url, 1000);
    }, url);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await page.evaluate(() => window.net.handed()), 0);
    assert.deepEqual(await page.evaluate(() => window.net.poll(7)), [{ owner: 7, id: 1, isError: false, status: 200, body: '{"Google Play": {}}' }]);
    assert.deepEqual(await page.evaluate(() => window.net.poll(7)), []);
    assert.equal((await page.evaluate(() => window.net.poll(8))).length, 1);
});

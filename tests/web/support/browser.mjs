// Debian's Chromium, headless, for the browser tests: each call starts a browser of its own, on a profile that
// is new unless one is handed over, so that a test can start a second browser on what the first one kept.

import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const { chromium } = createRequire(import.meta.url)("playwright-core");

const flags = [
    "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-sandbox",
    "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-quic",
];

export function newProfile() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "pemberlin-browser-"));
}

/// A browser on `profile`: {context, page, kill, close}. `kill` ends it at once, as a crash or a power cut
/// would, leaving the profile as it is.
export async function openBrowser(profile = newProfile()) {
    const process = spawn(executable(), [...flags, ...(os.userInfo().uid === 0 ? ["--no-sandbox"] : []),
        `--user-data-dir=${profile}`, "--remote-debugging-port=0", "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
    const endpoint = await new Promise((resolve, reject) => {
        let said = "";
        process.stderr.on("data", (part) => {
            said += part;
            const found = said.match(/DevTools listening on (ws:\S+)/);
            if (found) {
                resolve(found[1]);
            }
        });
        process.on("exit", () => reject(new Error(`chromium ended before it listened: ${said}`)));
    });
    const browser = await chromium.connectOverCDP(endpoint);
    const context = browser.contexts()[0];
    const page = context.pages()[0] ?? (await context.newPage());
    const ended = new Promise((resolve) => process.once("exit", resolve));
    return {
        profile,
        browser,
        context,
        page,
        kill: async () => {
            process.kill("SIGKILL");
            await ended;
        },
        close: async () => {
            await browser.close().catch(() => {});
            process.kill("SIGTERM");
            await ended;
        },
    };
}

function executable() {
    for (const folder of (globalThis.process.env.PATH ?? "").split(":")) {
        const candidate = path.join(folder, "chromium");
        if (fs.existsSync(candidate)) {
            return candidate;
        }
    }
    throw new Error("chromium is not on the PATH");
}

/// Lines that the page writes to its console, as "type: text", from now on.
export function consoleOf(page) {
    const lines = [];
    page.on("console", (message) => lines.push(`${message.type()}: ${message.text()}`));
    page.on("pageerror", (error) => lines.push(`pageerror: ${error.message}`));
    return lines;
}

// A static server on loopback for the browser tests: it serves folders under URL prefixes, can be stopped and
// started again on the same port, sends every file with the type that a browser needs for it and no caching
// headers, and keeps a list of what it was asked for and how many bytes of body each answer took.

import http from "node:http";
import fs from "node:fs/promises";
import path from "node:path";

const types = {
    ".html": "text/html", ".js": "text/javascript", ".mjs": "text/javascript", ".json": "application/json",
    ".wasm": "application/wasm", ".png": "image/png", ".svg": "image/svg+xml", ".mp3": "audio/mpeg",
    ".wav": "audio/wav", ".txt": "text/plain", ".webmanifest": "application/manifest+json", ".ttf": "font/ttf",
};

/// `roots` maps URL prefixes ("/page/", "/") to folders; the longest prefix that fits wins.
export async function serve(roots) {
    const prefixes = Object.keys(roots).sort((a, b) => b.length - a.length);
    const requests = [];
    const answers = [];
    const handler = async (request, answer) => {
        const url = new URL(request.url, "http://localhost");
        requests.push(url.pathname + url.search);
        const prefix = prefixes.find((p) => url.pathname.startsWith(p));
        const relative = decodeURIComponent(url.pathname.slice(prefix.length)) || "index.html";
        const file = path.join(roots[prefix], relative);
        try {
            if (relative.split("/").includes("..")) {
                throw new Error("outside");
            }
            const body = await fs.readFile(file);
            answer.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
            answer.end(body);
            answers.push({ url: url.pathname + url.search, bytes: body.length });
        } catch {
            answer.writeHead(404, { "Content-Type": "text/plain" });
            answer.end("not here");
        }
    };
    let server = null;
    let port = 0;
    const start = () => new Promise((resolve) => {
        server = http.createServer(handler);
        server.listen(port, "127.0.0.1", () => {
            port = server.address().port;
            resolve();
        });
    });
    await start();
    return {
        url: (rest = "") => `http://127.0.0.1:${port}/${rest}`,
        requests,
        /// {url, bytes} of each file sent whole, in the order sent.
        answers,
        start,
        stop: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(() => resolve());
        }),
    };
}

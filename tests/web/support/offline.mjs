// What the service worker should keep of a built site for screens of the given picture sizes, and a wait until
// the page's browser holds exactly that.

import fs from "node:fs";
import path from "node:path";

import { frameUntil } from "./game.mjs";

/// The site's version and the paths that a browser whose screens use `sizes` ("" and "@2x") keeps: every file,
/// but of a picture made in both sizes only the sizes in use, and of the icons only those that the manifest names.
export function keptOf(site, sizes) {
    const list = JSON.parse(fs.readFileSync(path.join(site, "site.json"), "utf8"));
    const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
    const icons = new Set(manifest.icons.map((icon) => icon.src));
    const paths = new Set(list.files.map((file) => file.path));
    const sizeOf = (file) => {
        const plain = file.replace(/@2x(\.\w+)$/, "$1");
        if (plain !== file && paths.has(plain)) {
            return "@2x";
        }
        return paths.has(file.replace(/(\.\w+)$/, "@2x$1")) ? "" : null;
    };
    const isIcon = (file) => icons.has(file.replace(/@2x(\.\w+)$/, "$1"));
    const files = [...paths].filter((file) =>
        (isIcon(file) ? icons.has(file) : sizeOf(file) === null || sizes.includes(sizeOf(file))));
    return { version: list.version, files: [...files, "site.json"].sort() };
}

/// Waits, playing frames, until the page's browser keeps `keptOf(site, sizes)` in the cache of the site's
/// version, and returns the paths that this cache holds; extra files are left for the caller to judge.
export async function untilKept(page, site, sizes, limit = 120000) {
    const { version, files } = keptOf(site, sizes);
    return frameUntil(page, async ({ name, files }) => {
        if (!(await caches.has(name))) {
            return null;
        }
        const folder = new URL("./", location.href).href;
        const held = (await (await caches.open(name)).keys()).map((request) => request.url.slice(folder.length));
        return files.every((file) => held.includes(file)) ? held.sort() : null;
    }, `the site kept for ${JSON.stringify(sizes)}`, { argument: { name: `pemberlin ${version}`, files }, limit, frames: 3 });
}

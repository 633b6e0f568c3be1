// What the game asks of the page itself: the site's pictures, downloaded and decoded by the browser; the
// fonts that ship, measured and drawn by a canvas; messages, links and the console.

import { openLink } from "./links.js";
import { longestSide, mostPixels, newCanvas, pixelsAway, shapeOfFile, startDecoding } from "./shapes.js";
import { site } from "./site.js";
import { documentFile } from "./storage.js";

/// Text is measured once at this size and scaled, as on the desktop, so that it breaks into the same lines.
const measuringSize = 512;

const documentsPrefix = "documents:";

const held = {
    files: new Map(), // the site's files by path, from site.json
    fonts: new Map(), // a font's name as the game gives it to {family, ascent, height} per unit of size
    hitMasks: new Map(), // a picture's hit mask file by its path, as bytes
    hasFontsAndMasks: false, // every font and every hit mask is in
    failures: [],     // told of each file of the game's own that could not be downloaded
};

/// Calls `listener(path)` for each file of the game's own that could not be downloaded.
export function onDownloadFailure(listener) {
    held.failures.push(listener);
}

export function failed(path) {
    held.failures.forEach((listener) => listener(path));
}

/// The font's vertical measures, from its own tables, as the desktop's font library reads them.
function metricsOf(bytes) {
    const data = new DataView(bytes);
    const tables = new Map();
    for (let index = 0; index < data.getUint16(4); ++index) {
        const entry = 12 + 16 * index;
        const tag = String.fromCharCode(...new Uint8Array(bytes, entry, 4));
        tables.set(tag, data.getUint32(entry + 8));
    }
    const unitsPerEm = data.getUint16(tables.get("head") + 18);
    const hhea = tables.get("hhea");
    return { unitsPerEm, ascender: data.getInt16(hhea + 4), descender: data.getInt16(hhea + 6) };
}

/// The bytes of a file of the game's own that comes after what the logo needs, or null when it could not be
/// had, which stops the game.
async function following(path) {
    const answer = await fetch(path, { priority: "low" }).catch(() => null);
    const bytes = answer?.ok ? await answer.arrayBuffer().catch(() => null) : null;
    if (bytes === null) {
        failed(path);
    }
    return bytes;
}

/// Loads every font of the site, each under a family named for its file.
async function loadFonts(files) {
    const loads = [...files.keys()].filter((path) => /^Fonts\/.*\.(ttf|otf)$/i.test(path)).map(async (path) => {
        const bytes = await following(path);
        if (bytes === null) {
            return;
        }
        const family = `pemberlin-${path.slice(6).replace(/\W/g, "-")}`;
        const face = new FontFace(family, bytes);
        if ((await face.load().catch(() => null)) === null) {
            failed(path);
            return;
        }
        document.fonts.add(face);
        const file = path.slice(6);
        const metrics = { family, ...metricsOf(bytes) };
        // The game names a font by its file, or by its family, which the file's name begins with.
        held.fonts.set(file, metrics);
        const familyName = file.replace(/(-Regular|-Bold)?\.(ttf|otf)$/i, "");
        if (!held.fonts.has(familyName) || /-Regular\./i.test(file)) {
            held.fonts.set(familyName, metrics);
        }
    });
    await Promise.all(loads);
}

/// The height of a font's line at a size in pixels: its ascent and its descent, each rounded outwards to
/// whole pixels, as the desktop's font library rounds them.
function heightAt(metrics, pixels) {
    const scale = pixels / metrics.unitsPerEm;
    return Math.ceil(metrics.ascender * scale) - Math.floor(metrics.descender * scale);
}

/// Every picture's hit mask, which the game reads as it loads the picture.
async function loadHitMasks() {
    const bytes = await following("hitMasks.json");
    if (bytes === null) {
        return;
    }
    for (const [path, base64] of Object.entries(JSON.parse(new TextDecoder().decode(bytes)))) {
        held.hitMasks.set(path, Uint8Array.from(atob(base64), (character) => character.charCodeAt(0)));
    }
}

const measurer = newCanvas(1, 1).getContext("2d");
const letterer = newCanvas(1, 1);
const lettering = letterer.getContext("2d", { willReadFrequently: true });

/// Pixels of a picture as the module takes them: RGBA, unmultiplied, row by row.
async function decodePicture(path, isUrgent) {
    let blob;
    if (path.startsWith(documentsPrefix)) {
        const bytes = documentFile(path.slice(documentsPrefix.length));
        blob = bytes === undefined ? null : new Blob([bytes]);
    } else {
        // A picture that the screen waits for comes before those asked for ahead, and before the sounds.
        const answer = await fetch(path, { priority: isUrgent ? "high" : "auto" }).catch(() => null);
        blob = answer?.ok ? await answer.blob() : null;
        if (blob === null) {
            failed(path);
        }
    }
    return blob === null ? null : pixelsAway(blob);
}

export function imports(runtime, { showAlert }) {
    runtime.before(site().then(({ files }) => (held.files = files)));
    // The pictures' decoder starts ahead of the first picture, and where a service worker is to serve the page,
    // once it does: the decoder's scripts then come through it, not a second time from the server.
    const workers = navigator.serviceWorker;
    if (workers === undefined || workers.controller !== null) {
        startDecoding();
    } else {
        workers.addEventListener("controllerchange", startDecoding, { once: true });
    }
    // The logo's frames need neither: they come while it shows, and the game waits for them only if it must.
    // A list that cannot be had stops the game before it starts.
    Promise.all([site().then(({ files }) => loadFonts(files)), loadHitMasks()])
        .then(() => (held.hasFontsAndMasks = true), () => {});
    const text = (pointer, length) => runtime.readString(pointer, length);
    const view = () => new DataView(runtime.exports.memory.buffer);

    return {
        textWidth(font, fontLength, size, line, lineLength) {
            const metrics = held.fonts.get(text(font, fontLength));
            if (metrics === undefined) {
                return -1;
            }
            measurer.font = `${measuringSize}px "${metrics.family}"`;
            // Whole pixels at the measuring size, rounded down, as the desktop measures.
            const width = Math.floor(measurer.measureText(text(line, lineLength)).width);
            return (width * size) / measuringSize;
        },
        lineHeight(font, fontLength, size) {
            const metrics = held.fonts.get(text(font, fontLength));
            return metrics === undefined ? -1 : (heightAt(metrics, measuringSize) * size) / measuringSize;
        },
        renderLine(font, fontLength, size, line, lineLength, measured) {
            const metrics = held.fonts.get(text(font, fontLength));
            const words = text(line, lineLength);
            if (metrics === undefined || words.length === 0 || !(size > 0)) {
                return 0;
            }
            // Sizes are whole eighths of a pixel, as on the desktop.
            const pixels = Math.round(8 * size) / 8;
            const style = `${pixels}px "${metrics.family}"`;
            lettering.font = style;
            const width = Math.max(1, Math.ceil(lettering.measureText(words).width));
            const height = Math.max(1, heightAt(metrics, pixels));
            letterer.width = width;
            letterer.height = height;
            lettering.font = style; // a resized canvas forgets it
            lettering.fillStyle = "#fff";
            lettering.textBaseline = "alphabetic";
            lettering.fillText(words, 0, Math.ceil((metrics.ascender * pixels) / metrics.unitsPerEm));
            const image = lettering.getImageData(0, 0, width, height).data;
            // White, with its colours multiplied by the alpha.
            for (let index = 0; index < image.length; index += 4) {
                image[index] = image[index + 1] = image[index + 2] = image[index + 3];
            }
            view().setInt32(measured, width, true);
            view().setInt32(measured + 4, height, true);
            return runtime.writeBytes(new Uint8Array(image.buffer));
        },
        /// The length of a picture's hit mask file, with a copy at the pointer written to `out`; -1 for none.
        hitMask(path, length, out) {
            const bytes = held.hitMasks.get(text(path, length));
            if (bytes === undefined) {
                return -1;
            }
            view().setUint32(out, runtime.writeBytes(bytes), true);
            return bytes.length;
        },
        /// A downloaded picture's alpha, a byte a pixel, with a copy at the pointer written to `out`, packed
        /// as width * 65536 + height; 0 while the page has not decoded it.
        documentAlpha(path, length, out) {
            const shape = shapeOfFile(documentFile(text(path, length)));
            if (shape === undefined) {
                return 0;
            }
            view().setUint32(out, runtime.writeBytes(shape.alpha), true);
            return shape.width * 65536 + shape.height;
        },
        fontsAndMasksArrived: () => Number(held.hasFontsAndMasks),
        pictureSize(path, length) {
            const file = held.files.get(text(path, length));
            const { width = 0, height = 0 } = file ?? {};
            const affordable = width > 0 && height > 0 && width <= longestSide && height <= longestSide &&
                width * height <= mostPixels;
            return affordable ? width * 65536 + height : 0;
        },
        fetchPicture(receiver, ticket, path, length, isUrgent) {
            decodePicture(text(path, length), isUrgent !== 0)
                .catch(() => null)
                .then((image) => {
                    const { width = 0, height = 0 } = image ?? {};
                    if (image !== null) {
                        const pointer = runtime.exports.pemberlin_picture_pixels(receiver, width, height);
                        runtime.bytes().set(image.data, pointer);
                    }
                    runtime.exports.pemberlin_picture_arrived(receiver, ticket, width, height);
                });
        },
        showAlert(title, titleLength, message, messageLength, button, buttonLength) {
            showAlert(text(title, titleLength), text(message, messageLength), text(button, buttonLength));
        },
        openLink(link, length) {
            openLink(text(link, length));
        },
        keepAwake(isAwake) {
            keepAwake(isAwake !== 0);
        },
        print(line, length) {
            console.log(text(line, length));
        },
    };
}

const awake = { lock: null, wanted: false };

/// Keeps the screen on while the game asks, and again each time the page is shown.
function keepAwake(wanted) {
    awake.wanted = wanted;
    if (!wanted) {
        awake.lock?.release();
        awake.lock = null;
    } else if (awake.lock === null && "wakeLock" in navigator && document.visibilityState === "visible") {
        navigator.wakeLock.request("screen").then((lock) => {
            awake.lock = lock;
            lock.addEventListener("release", () => (awake.lock = null));
        }, () => {});
    }
}

document.addEventListener("visibilitychange", () => keepAwake(awake.wanted));

// Where the downloaded pictures show. The game makes a picture's hit mask from its pixels the moment it loads
// it, as the desktop does, but the browser decodes only in its own time: so each picture in the documents
// folder is decoded ahead, when the page loads the folder and when a picture arrives from the network, and
// its alpha is kept beside its bytes for the game to read at once.

/// The same bounds as the desktop's check of a picture file.
export const longestSide = 4096;
export const mostPixels = 2048 * 2048;

/// How many pictures that came from the network wait to be written under a name.
const mostArrivals = 8;

const alphaOf = new WeakMap(); // a file's bytes, as the page holds them, to {width, height, alpha}
const arrivals = [];          // {bytes, shape} of pictures that came from the network, newest last

export function looksLikePicture(bytes) {
    const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
    const jpeg = [0xff, 0xd8, 0xff];
    return [png, jpeg].some((start) => bytes.length >= start.length && start.every((byte, i) => bytes[i] === byte));
}

/// A canvas to draw into away from the screen. Where the browser has no OffscreenCanvas (Safari before 16.4),
/// the page makes one of its own, and no worker can decode.
export function newCanvas(width, height) {
    if (typeof OffscreenCanvas === "function") {
        return new OffscreenCanvas(width, height);
    }
    return Object.assign(document.createElement("canvas"), { width, height });
}

/// A picture's pixels, RGBA, unmultiplied, row by row; null when it is no picture or too large to decode.
export async function pixelsOf(blob) {
    const bitmap = await createImageBitmap(blob, { premultiplyAlpha: "none", colorSpaceConversion: "none" });
    if (bitmap.width > longestSide || bitmap.height > longestSide || bitmap.width * bitmap.height > mostPixels) {
        bitmap.close();
        return null;
    }
    const canvas = newCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const image = context.getImageData(0, 0, canvas.width, canvas.height, { colorSpace: "srgb" });
    canvas.width = canvas.height = 0; // its own copy of the pixels goes now
    return image;
}

/// Workers that decode at once: the first screens ask for their pictures together, which one worker would
/// decode one after another.
const decoderCount = Math.min(3, Math.max(1, (navigator.hardwareConcurrency || 2) - 1));

// The workers, once started, or null where they cannot run; each one's jobs by ticket, {blob, resolve}.
const away = { workers: undefined, count: 0 };

/// Starts the workers that decode the site's pictures, ahead of the first of them: a worker's own start takes
/// a while, which the first frame would otherwise wait for.
export function startDecoding() {
    if (away.workers === undefined) {
        away.workers = startDecoders();
    }
}

/// As `pixelsOf`, but decoded by a worker where the page can start one, and null for what is no picture. Each
/// picture goes to the worker with the fewest left to decode.
export function pixelsAway(blob) {
    startDecoding();
    if (away.workers === null) {
        return pixelsOf(blob).catch(() => null);
    }
    const ticket = ++away.count;
    const { worker, jobs } = away.workers.reduce((least, next) => (next.jobs.size < least.jobs.size ? next : least));
    return new Promise((resolve) => {
        jobs.set(ticket, { blob, resolve });
        worker.postMessage({ ticket, blob });
    });
}

/// Workers that cannot run leave the page to decode for itself, what they were given included.
function startDecoders() {
    if (typeof OffscreenCanvas !== "function") {
        return null;
    }
    const fail = () => {
        const workers = away.workers ?? [];
        away.workers = null;
        for (const { worker, jobs } of workers) {
            worker.terminate();
            jobs.forEach(({ blob, resolve }) => resolve(pixelsOf(blob).catch(() => null)));
        }
    };
    try {
        return Array.from({ length: decoderCount }, () => {
            const worker = new Worker(new URL("./pictureDecoder.js", import.meta.url), { type: "module" });
            const jobs = new Map();
            worker.addEventListener("message", ({ data: { ticket, image } }) => {
                jobs.get(ticket)?.resolve(image);
                jobs.delete(ticket);
            });
            worker.addEventListener("error", (event) => {
                event.preventDefault(); // handled here: the page plays on
                fail();
            });
            return { worker, jobs };
        });
    } catch {
        return null;
    }
}

/// The alpha of a picture file, one byte a pixel; null when it is no picture the game could show.
async function shapeOf(bytes) {
    const image = looksLikePicture(bytes) ? await pixelsOf(new Blob([bytes])).catch(() => null) : null;
    if (image === null) {
        return null;
    }
    const alpha = new Uint8Array(image.width * image.height);
    for (let index = 0; index < alpha.length; ++index) {
        alpha[index] = image.data[4 * index + 3];
    }
    return { width: image.width, height: image.height, alpha };
}

/// Decodes a file of the documents folder, as the page holds its bytes, when it is a picture.
export async function prepare(bytes) {
    const shape = await shapeOf(bytes);
    if (shape !== null) {
        alphaOf.set(bytes, shape);
    }
}

/// Decodes a picture that came from the network before the game is handed it, so that it is ready by the
/// time the game has written it to a file and loads it.
export async function arrived(bytes) {
    if (looksLikePicture(bytes)) {
        arrivals.push({ bytes, shape: await shapeOf(bytes) });
        arrivals.splice(0, arrivals.length - mostArrivals);
    }
}

/// A file of the documents folder has been written with these bytes.
export function written(bytes) {
    const same = (other) => other.length === bytes.length && other.every((byte, i) => byte === bytes[i]);
    const index = arrivals.findIndex((arrival) => same(arrival.bytes));
    if (index >= 0) {
        const [{ shape }] = arrivals.splice(index, 1);
        if (shape !== null) {
            alphaOf.set(bytes, shape);
        }
    } else {
        prepare(bytes);
    }
}

/// The decoded alpha of a file's bytes, or undefined.
export const shapeOfFile = (bytes) => (bytes === undefined ? undefined : alphaOf.get(bytes));

// Decodes the site's pictures for the page, away from its own thread: reading a large picture's pixels back from
// a canvas takes tens of milliseconds, which the screen would otherwise wait for.

import { pixelsOf } from "./shapes.js";

self.addEventListener("message", async ({ data: { ticket, blob } }) => {
    const image = await pixelsOf(blob).catch(() => null);
    if (image === null) {
        self.postMessage({ ticket, image: null });
    } else {
        const { width, height, data } = image;
        self.postMessage({ ticket, image: { width, height, data } }, [data.buffer]);
    }
});

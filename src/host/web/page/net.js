// HTTPS requests through fetch, with the limits of the desktop's client: HTTPS only, a whole answer within 30
// seconds, and no more bytes than the game allows. Answers wait until the game's next `poll` takes them.
//
// A redirect is an error. The game may follow one only within its URL's origin, and must never ask anywhere else;
// but a page is not told where a redirect leads before the browser has gone there, so none is followed.

import { arrived } from "./shapes.js";

const timeoutMilliseconds = 30000;

const answered = new Map(); // owner to the list of finished answers, {id, isError, status, body}

export function imports(runtime) {
    return {
        get(owner, id, url, urlLength, maxBytes) {
            request(runtime.readString(url, urlLength), maxBytes >>> 0).then(async (answer) => {
                await arrived(answer.body);
                if (!answered.has(owner)) {
                    answered.set(owner, []);
                }
                answered.get(owner).push({ id, ...answer });
            });
        },
        poll(owner) {
            const done = answered.get(owner) ?? [];
            answered.delete(owner);
            for (const { id, isError, status, body } of done) {
                const pointer = body.length > 0 ? runtime.writeBytes(body) : 0;
                runtime.exports.pemberlin_net_answered(owner, id, isError ? 1 : 0, status, pointer, body.length);
            }
        },
    };
}

const failed = { isError: true, status: 0, body: new Uint8Array() };

/// Never fails: a request that breaks a rule, or any fault on the way, gives `failed`.
export async function request(url, maxBytes) {
    let asked;
    try {
        asked = new URL(url);
    } catch {
        return failed;
    }
    if (asked.protocol !== "https:") {
        return failed;
    }
    const stop = new AbortController();
    const timer = setTimeout(() => stop.abort(), timeoutMilliseconds);
    try {
        const answer = await fetch(asked, {
            signal: stop.signal,
            redirect: "error",
            credentials: "omit",
            cache: "no-store",
            referrerPolicy: "no-referrer",
        });
        const body = await readUpTo(answer, maxBytes, stop);
        return body === null ? failed : { isError: false, status: answer.status, body };
    } catch {
        return failed;
    } finally {
        clearTimeout(timer);
    }
}

/// The whole body, or null when it would be larger than `maxBytes`.
async function readUpTo(answer, maxBytes, stop) {
    const parts = [];
    let size = 0;
    if (answer.body !== null) {
        const reader = answer.body.getReader();
        for (let part = await reader.read(); !part.done; part = await reader.read()) {
            size += part.value.length;
            if (size > maxBytes) {
                stop.abort();
                return null;
            }
            parts.push(part.value);
        }
    }
    const body = new Uint8Array(size);
    parts.reduce((offset, part) => (body.set(part, offset), offset + part.length), 0);
    return body;
}

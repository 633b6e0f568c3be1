// The documents folder and the cloud store in the page's IndexedDB, and the few files of the resource folder
// that the game reads without waiting. Everything is loaded into memory before the game starts, so that reads
// answer at once; each write is one transaction of its own, which the browser keeps whole or not at all.

import { prepare, written } from "./shapes.js";
import { site } from "./site.js";

const databaseName = "pemberlin";
const storeOf = { 1: "documents", 2: "cloud" }; // the host's numbers for its folders; 0 is the resources

/// Far more than any file that the game writes. Only this much of a larger one is read.
const mostBytesRead = 16 << 20;

/// How long the browser may take to open the page's storage before the game plays on without it: some never
/// answer at all.
const openingPatience = 5000;

/// Files of the resource folder read synchronously: the records at its top, such as the default record.
const isPreloaded = (path) => path.endsWith(".txt") && !path.includes("/");

const held = {
    site: null,                                  // {version, files}, once loaded
    resources: new Map(),                        // path to bytes, of the preloaded files
    folders: { documents: new Map(), cloud: new Map() }, // what the game reads: name to bytes
    stored: { documents: new Map(), cloud: new Map() },  // what the database holds, as far as is known
    pending: { documents: new Map(), cloud: new Map() }, // name to the number of unfinished writes
    database: null,                              // null: nothing can be kept, and every write is refused
    said: new Set(),                             // what has been told: "none", "full" or "failed"
    told: [],                                    // who is told, once each
    quota: Infinity,                             // bytes the browser will keep for the page, as last estimated
    usage: 0,
};

/// Asks the browser to keep the page's storage for good, so that a full disk never evicts a child's toys. Asked
/// within a touch, as browsers that ask the person want; a refusal changes nothing.
export function keepForGood() {
    navigator.storage?.persist?.().catch(() => {});
}

/// Calls `tell` once the page can keep nothing ("none"), once a file has found no room ("full") and once a write
/// has failed otherwise ("failed"), for the line that tells a parent.
export function onRefusal(tell) {
    held.told.push(tell);
    held.said.forEach((kind) => tell(kind));
}

/// Tells everyone of `kind` the first time only: true then, false ever after.
function tellOnce(kind) {
    if (held.said.has(kind)) {
        return false;
    }
    held.said.add(kind);
    held.told.forEach((tell) => tell(kind));
    return true;
}

/// A file of the documents folder as the game sees it, for the parts of the page that show it: bytes, or
/// undefined.
export function documentFile(name) {
    return held.folders.documents.get(name);
}

export function imports(runtime) {
    runtime.before(load());
    const text = (pointer, length) => runtime.readString(pointer, length);
    const answer = (bytes, out) => {
        const pointer = runtime.writeBytes(bytes);
        new DataView(runtime.bytes().buffer).setUint32(out, pointer, true);
        return bytes.length;
    };
    return {
        exists(folder, path, pathLength) {
            const name = text(path, pathLength);
            return (folder === 0 ? held.site?.files.has(name) : held.folders[storeOf[folder]]?.has(name)) ? 1 : 0;
        },
        /// The file's length, with a copy of it at the pointer written to `out`; -1 when there is none.
        read(folder, path, pathLength, out) {
            const name = text(path, pathLength);
            const bytes = folder === 0 ? held.resources.get(name) : held.folders[storeOf[folder]].get(name);
            return bytes === undefined ? -1 : answer(bytes.subarray(0, mostBytesRead), out);
        },
        write(folder, name, nameLength, content, contentLength) {
            return write(storeOf[folder], text(name, nameLength), runtime.readBytes(content, contentLength)) ? 1 : 0;
        },
        rename(from, fromLength, to, toLength) {
            return rename(text(from, fromLength), text(to, toLength)) ? 1 : 0;
        },
    };
}

async function load() {
    // The resource files come while the database opens.
    const preloading = site().then(({ files }) => Promise.all([...files.keys()].filter(isPreloaded).map(async (path) => {
        const answer = await fetch(path);
        if (answer.ok) {
            held.resources.set(path, new Uint8Array(await answer.arrayBuffer()));
        }
    })));
    const [files, database] = await Promise.all([site(), openDatabase(), preloading]);
    held.site = files;
    if (database === null) {
        return;
    }
    try {
        for (const store of Object.values(storeOf)) {
            const entries = await readAll(database, store);
            for (const [name, bytes] of entries.filter(([, value]) => value instanceof Uint8Array)) {
                held.folders[store].set(name, bytes);
                held.stored[store].set(name, bytes);
            }
            await setAside(database, store, entries);
        }
        await Promise.all([...held.folders.documents.values()].map(prepare));
        held.database = database;
        database.onclose = () => refuse("the browser closed the page's storage");
        await estimate();
    } catch (error) {
        refuse(`the page's storage cannot be read (${error})`);
    }
}

function openDatabase() {
    return new Promise((answered) => {
        let isAnswered = false;
        const resolve = (database) => {
            if (isAnswered) {
                database?.close(); // too late: the game plays on without it
            }
            isAnswered = true;
            answered(database);
        };
        const giveUp = () => {
            if (!isAnswered) {
                refuse("the browser did not open the page's storage");
                resolve(null);
            }
        };
        // The browser's own timer, which counts real time whatever the page's clock does.
        if (AbortSignal.timeout) {
            AbortSignal.timeout(openingPatience).addEventListener("abort", giveUp);
        } else {
            setTimeout(giveUp, openingPatience);
        }
        let request;
        try {
            request = indexedDB.open(databaseName, 1);
        } catch (error) {
            refuse(`the browser keeps no storage for this page (${error})`);
            resolve(null);
            return;
        }
        request.onupgradeneeded = () => {
            for (const store of Object.values(storeOf)) {
                request.result.createObjectStore(store);
            }
        };
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => {
            refuse(`the browser keeps no storage for this page (${request.error})`);
            resolve(null);
        };
        request.onblocked = () => {
            refuse("the page's storage is held by an older copy of the game in another tab");
            resolve(null);
        };
    });
}

function readAll(database, store) {
    return new Promise((resolve, reject) => {
        const transaction = database.transaction(store, "readonly");
        const names = transaction.objectStore(store).getAllKeys();
        const contents = transaction.objectStore(store).getAll();
        transaction.oncomplete = () => resolve(names.result.map((name, i) => [name, contents.result[i]]));
        transaction.onerror = () => reject(transaction.error);
        transaction.onabort = () => reject(transaction.error);
    });
}

/// A value that is not bytes was never written by the game, and the game cannot read it: it is kept under a
/// damaged name, as the game keeps a record that it cannot read, and the game sees no file of that name.
/// Values already under a damaged name stay where they are.
async function setAside(database, store, entries) {
    const names = new Set(entries.map(([name]) => name));
    const strays = entries.filter(([name, value]) => !(value instanceof Uint8Array) && !/\.damaged\d*(\.|$)/.test(name));
    for (const [name, value] of strays) {
        const dot = name.lastIndexOf(".");
        const [stem, ending] = dot > 0 ? [name.slice(0, dot), name.slice(dot)] : [name, ""];
        let aside = `${stem}.damaged${ending}`;
        for (let n = 2; names.has(aside); ++n) {
            aside = `${stem}.damaged${n}${ending}`;
        }
        names.add(aside);
        await new Promise((resolve, reject) => {
            const transaction = database.transaction(store, "readwrite", { durability: "strict" });
            transaction.objectStore(store).put(value, aside);
            transaction.objectStore(store).delete(name);
            transaction.oncomplete = resolve;
            transaction.onerror = () => reject(transaction.error);
            transaction.onabort = () => reject(transaction.error);
        });
        console.log(`Pemberlin could not read ${name}, which is not a file; it is kept as ${aside}.`);
    }
}

async function estimate() {
    const { quota, usage } = (await navigator.storage?.estimate?.()) ?? {};
    held.quota = quota ?? Infinity;
    held.usage = usage ?? 0;
}

/// From now on nothing is kept, and the game plays on without saving; what was stored stays as it was.
function refuse(reason) {
    if (tellOnce("none")) {
        console.warn(`Pemberlin cannot keep its progress: ${reason}. The game plays on without saving.`);
    }
    held.database?.close();
    held.database = null;
    for (const store of Object.values(storeOf)) {
        held.folders[store] = new Map(held.stored[store]);
    }
}

/// A file that found no room is not kept, and what was kept of it stays; smaller files, such as the saved
/// record, are still written, as on a full disk.
function noRoom(names) {
    if (tellOnce("full")) {
        console.warn(`Pemberlin could not keep ${names}: the browser has no more room for the page's files.`);
    }
}

/// Changes the files in memory at once and in the database by one transaction. A transaction that fails puts
/// the files it touched back as the database still has them.
function change(store, changes) {
    if (held.database === null) {
        return false;
    }
    const size = changes.reduce((sum, [, bytes]) => sum + (bytes?.length ?? 0), 0);
    if (held.usage + size > held.quota) {
        noRoom(changes.map(([name]) => name).join(", "));
        return false;
    }
    let transaction;
    try {
        transaction = held.database.transaction(store, "readwrite", { durability: "strict" });
        for (const [name, bytes] of changes) {
            bytes === null ? transaction.objectStore(store).delete(name) : transaction.objectStore(store).put(bytes, name);
        }
    } catch (error) {
        transaction?.abort();
        refuse(`the page's storage refused a file (${error})`);
        return false;
    }
    const pending = held.pending[store];
    for (const [name, bytes] of changes) {
        bytes === null ? held.folders[store].delete(name) : held.folders[store].set(name, bytes);
        pending.set(name, (pending.get(name) ?? 0) + 1);
    }
    const settle = (isDone) => {
        for (const [name, bytes] of changes) {
            const left = pending.get(name) - 1;
            left === 0 ? pending.delete(name) : pending.set(name, left);
            if (isDone) {
                bytes === null ? held.stored[store].delete(name) : held.stored[store].set(name, bytes);
            } else if (left === 0) {
                const stored = held.stored[store].get(name);
                stored === undefined ? held.folders[store].delete(name) : held.folders[store].set(name, stored);
            }
        }
    };
    transaction.oncomplete = () => {
        settle(true);
        held.usage += size;
        estimate().catch(() => {});
    };
    transaction.onabort = () => {
        settle(false);
        const names = changes.map(([name]) => name).join(", ");
        if (transaction.error?.name === "QuotaExceededError") {
            noRoom(names);
        } else {
            // What was kept of the files stays; the next save of the record writes it whole again.
            console.warn(`Pemberlin could not keep ${names}: ${transaction.error ?? "the browser gave the write up"}.`);
            tellOnce("failed");
        }
    };
    return true;
}

function write(store, name, bytes) {
    if (store === undefined || !change(store, [[name, bytes]])) {
        return false;
    }
    if (store === "documents") {
        written(bytes);
    }
    return true;
}

function rename(from, to) {
    const bytes = held.folders.documents.get(from);
    return bytes !== undefined && (from === to || change("documents", [[to, bytes], [from, null]]));
}

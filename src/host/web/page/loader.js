// Loads the game's module: a tiny WASI for the C library (the console, the clocks, chance), the runtime that
// the page's modules share, and the import object of every module. The game starts only when all that the
// modules asked to do before it (loading the saved record and the list of files) is done.

import * as audio from "./audio.js";
import * as gl from "./gl.js";
import * as net from "./net.js";
import * as page from "./page.js";
import * as storage from "./storage.js";

const wasi = {
    success: 0,
    badFile: 8,
    invalid: 28,
    unsupported: 52,
};

/// The runtime of the page's modules. Memory can grow, so a view of it is made afresh for each use.
function makeRuntime() {
    const waits = [];
    const decoder = new TextDecoder();
    const runtime = {
        instance: null,
        get exports() {
            return runtime.instance.exports;
        },
        bytes: () => new Uint8Array(runtime.instance.exports.memory.buffer),
        readString: (pointer, length) => decoder.decode(runtime.bytes().subarray(pointer, pointer + length)),
        readBytes: (pointer, length) => runtime.bytes().slice(pointer, pointer + length),
        /// Copies into memory that the module frees; an empty array still gets a pointer of its own.
        writeBytes(array) {
            const pointer = runtime.exports.pemberlin_alloc(Math.max(array.length, 1));
            runtime.bytes().set(array, pointer);
            return pointer;
        },
        writeString: (text) => runtime.writeBytes(new TextEncoder().encode(text)),
        before(promise) {
            waits.push(promise);
        },
        ready: null,
    };
    runtime.settle = () => (runtime.ready = Promise.all(waits));
    return runtime;
}

/// What the C library asks of the system: lines for the console, the time and chance. Files are the storage
/// module's business, so every other call is refused.
function wasiImports(runtime, print) {
    const view = () => new DataView(runtime.exports.memory.buffer);
    const pending = { 1: "", 2: "" };
    const known = {
        fd_write(fd, iovs, iovsLength, written) {
            if (fd !== 1 && fd !== 2) {
                return wasi.badFile;
            }
            let total = 0;
            for (let index = 0; index < iovsLength; ++index) {
                const pointer = view().getUint32(iovs + 8 * index, true);
                const length = view().getUint32(iovs + 8 * index + 4, true);
                pending[fd] += runtime.readString(pointer, length);
                total += length;
            }
            const lines = pending[fd].split("\n");
            pending[fd] = lines.pop();
            lines.forEach((line) => print(line, fd === 2));
            view().setUint32(written, total, true);
            return wasi.success;
        },
        clock_time_get(clock, precision, out) {
            const nanoseconds = clock === 0 ? BigInt(Date.now()) * 1000000n : BigInt(Math.round(performance.now() * 1e6));
            view().setBigUint64(out, nanoseconds, true);
            return wasi.success;
        },
        clock_res_get(clock, out) {
            view().setBigUint64(out, 1000n, true);
            return wasi.success;
        },
        random_get(pointer, length) {
            crypto.getRandomValues(runtime.bytes().subarray(pointer, pointer + length));
            return wasi.success;
        },
        environ_sizes_get(count, size) {
            view().setUint32(count, 0, true);
            view().setUint32(size, 0, true);
            return wasi.success;
        },
        environ_get: () => wasi.success,
        args_sizes_get(count, size) {
            view().setUint32(count, 0, true);
            view().setUint32(size, 0, true);
            return wasi.success;
        },
        args_get: () => wasi.success,
        proc_exit(code) {
            throw new Error(`the game ended with ${code}`);
        },
    };
    return known;
}

/// Compiles the module as it downloads. The streaming compiler takes only a module sent as application/wasm,
/// and a server that sends it under another type would keep the game from ever starting, so then the whole
/// download is compiled instead.
async function compile(download) {
    const answer = await download;
    if (!answer.ok) {
        throw new Error(`pemberlin.wasm could not be downloaded (${answer.status})`);
    }
    const type = answer.headers.get("Content-Type") ?? "";
    if (/^application\/wasm\s*(;|$)/i.test(type)) {
        return WebAssembly.compileStreaming(answer);
    }
    return WebAssembly.compile(await answer.arrayBuffer());
}

/// Fetches and compiles the module at once, and instantiates it when the modules' work before it is done.
/// `onProblem` is told of a file of the game's own that could not be downloaded.
export async function loadGame({ context, print, showAlert }) {
    const runtime = makeRuntime();
    const compiled = compile(fetch("pemberlin.wasm"));
    const imports = {
        page: page.imports(runtime, { showAlert }),
        gl: gl.imports(runtime, context),
        audio: audio.imports(runtime),
        storage: storage.imports(runtime),
        net: net.imports(runtime),
    };
    const module = await compiled;
    const system = wasiImports(runtime, print);
    imports.wasi_snapshot_preview1 = {};
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
        if (from === "wasi_snapshot_preview1") {
            imports.wasi_snapshot_preview1[name] = system[name] ?? (() => wasi.unsupported);
        }
    }
    runtime.instance = await WebAssembly.instantiate(module, imports);
    runtime.exports._initialize();
    await runtime.settle();
    return runtime;
}

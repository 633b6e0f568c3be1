// The web build's benchmark: how soon a new visitor sees the game, what the visit downloads, how long the game's
// frames take on the title card and in the lessons, and how much memory the browser needs for it through the
// whole course, measured in headless Chromium on an iPad's 1024 x 768 with touch, from a new profile for each
// visit. The lessons are played by the player of player.mjs: the whole course, or with --quick a few seconds.
//
//   node tools/bench/web/bench.mjs [--site DIR] [--visits N] [--quick] [--desktop PEMBERLIN_BENCH]
//
// With --desktop, the desktop's benchmark then runs on the same screen, and its figures follow.
//
// The site is served by tools/web/serve.py as `./run --web` serves it. The page is driven only by touches at
// the places where its own report says that things show, and read only through what it already offers.

import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { fileURLToPath } from "node:url";

// The service worker's downloads are reported as the page's are only when this is set before the driver loads.
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = "1";
const { openBrowser } = await import("../../../tests/web/support/browser.mjs");
const { tablet } = await import("../../../tests/web/support/game.mjs");
const { screen, sleep, shown, newTally, playLessons } = await import("./player.mjs");

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

const { values: options } = parseArgs({
    options: {
        site: { type: "string", default: path.join(root, "build/web/site") },
        visits: { type: "string", default: "5" },
        quick: { type: "boolean", default: false },
        desktop: { type: "string" },
    },
});
const quick = options.quick;
const visits = quick ? 1 : Number(options.visits);
/// How long each phase is watched, in seconds of real time.
/// The whole course takes 39 minutes at a real screen's pace; the full run gives up after twice that.
const watch = quick ? { title: 3, lesson: 15 } : { title: 10, lesson: 80 * 60 };

function percentile(values, share) {
    if (values.length === 0) {
        return NaN;
    }
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(share * (sorted.length - 1))];
}

const median = (values) => percentile(values, 0.5);
const fixed = (value, digits = 1) => (Number.isFinite(value) ? value.toFixed(digits) : "-");
const mebibytes = (bytes) => bytes / (1 << 20);

/// The site on loopback, as `./run --web` serves it. What it says of a browser that closed in the middle of a
/// download is left unsaid.
async function serveSite() {
    const server = spawn("python3", [path.join(root, "tools/web/serve.py"), options.site, "--port", "0", "--quiet"],
        { stdio: ["ignore", "pipe", "ignore"] });
    const address = await new Promise((found, failed) => {
        let said = "";
        server.stdout.on("data", (part) => {
            said += part;
            const line = said.match(/(http:\/\/localhost:\d+\/)/);
            if (line) {
                found(line[1]);
            }
        });
        server.on("exit", () => failed(new Error(`the server ended: ${said}`)));
    });
    // The server ends with the benchmark, however it ends.
    const stop = () => server.kill();
    process.once("exit", stop);
    for (const signal of ["SIGINT", "SIGTERM"]) {
        process.once(signal, () => process.exit(1));
    }
    return { address, stop };
}

/// Chromium's processes of one profile, by kind, each with its resident memory now, its proportional share of
/// it (shared pages split among the processes that map them) and its most resident, in MiB: the browser that
/// was started on it and every process below it.
function processesOf(profile) {
    const all = new Map();
    for (const entry of fs.readdirSync("/proc")) {
        if (!/^\d+$/.test(entry)) {
            continue;
        }
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
            all.set(Number(entry), {
                parent: Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]),
                // Chromium rewrites the command lines of its processes as one line, its words parted by spaces.
                command: fs.readFileSync(`/proc/${entry}/cmdline`, "utf8").split(/[\0 ]/),
                status: fs.readFileSync(`/proc/${entry}/status`, "utf8") + fs.readFileSync(`/proc/${entry}/smaps_rollup`, "utf8"),
            });
        } catch {
            continue; // it ended meanwhile
        }
    }
    const belongs = (pid) => {
        for (let at = all.get(pid); at !== undefined; at = all.get(at.parent)) {
            if (at.command.includes(`--user-data-dir=${profile}`)) {
                return true;
            }
        }
        return false;
    };
    const found = [];
    for (const [pid, { command, status }] of all) {
        if (belongs(pid)) {
            const kind = command.find((part) => part.startsWith("--type="))?.slice(7) ?? "browser";
            const field = (name) => Number(status.match(new RegExp(`${name}:\\s+(\\d+)`))?.[1] ?? 0) / 1024;
            found.push({ pid, kind, resident: field("VmRSS"), share: field("Pss"), peak: field("VmHWM") });
        }
    }
    return found;
}

/// The memory of the visit: the game's module, the page's JavaScript heap, and the resident size of the
/// renderer that runs the page and of the GPU process that draws for it.
async function memoryOf(visit) {
    const page = await visit.page.evaluate(async () => ({
        wasm: window.pemberlinBench.wasmBytes(),
        heap: performance.memory?.usedJSHeapSize ?? 0,
        sound: (await import("./audio.js")).memory?.().decodedBytes ?? 0,
    }));
    return { wasm: mebibytes(page.wasm), heap: mebibytes(page.heap), sound: mebibytes(page.sound), ...processMemory(visit.profile) };
}

/// The renderer of the page, the one of the profile's that holds the most, and the GPU process that draws for it.
function processMemory(profile) {
    const processes = processesOf(profile);
    const renderer = processes.filter((p) => p.kind === "renderer").sort((a, b) => b.share - a.share)[0];
    const gpu = processes.find((p) => p.kind === "gpu-process");
    return { renderer, gpu, all: processes.reduce((total, p) => total + p.share, 0) };
}

/// Every response that came over the network, the service worker's included, with when it ended (in the
/// wall clock's milliseconds) and how many bytes it took (headers and the body as sent).
function recordNetwork(context) {
    const responses = [];
    const failures = [];
    context.on("requestfinished", async (request) => {
        const answer = await request.response().catch(() => null);
        if (answer === null || answer.fromServiceWorker()) {
            return; // answered inside the browser, or the visit is over
        }
        const timing = request.timing();
        const sizes = await request.sizes().catch(() => null);
        if (sizes === null) {
            return;
        }
        responses.push({
            url: request.url(),
            status: answer.status(),
            byWorker: request.serviceWorker() !== null,
            ended: timing.startTime + timing.responseEnd,
            body: sizes.responseBodySize,
            bytes: sizes.responseBodySize + sizes.responseHeadersSize,
        });
    });
    context.on("requestfailed", (request) => failures.push(`${request.url()}: ${request.failure()?.errorText}`));
    return { responses, failures };
}

/// The site's own files among the responses, by path, without the query.
function filesOf(responses, address) {
    const files = new Map();
    for (const response of responses) {
        if (!response.url.startsWith(address)) {
            continue;
        }
        const file = decodeURIComponent(new URL(response.url).pathname.slice(1)) || "index.html";
        files.set(file, [...(files.get(file) ?? []), response]);
    }
    return files;
}

/// Which files came whole more than once, and which pictures came in both sizes.
function repeats(files) {
    const whole = (responses) => responses.filter((response) => response.status === 200 && response.body > 0);
    const twice = [...files].filter(([, responses]) => whole(responses).length > 1).map(([file]) => file);
    const pictures = [...files.keys()].filter((file) => /^Images\/.*\.png$/.test(file));
    const suffixes = new Set(pictures.map((file) => (file.endsWith("@2x.png") ? "@2x" : "")));
    const bothSizes = pictures.filter((file) => file.endsWith("@2x.png") && files.has(file.replace("@2x.png", ".png")) &&
        whole(files.get(file)).length > 0 && whole(files.get(file.replace("@2x.png", ".png"))).length > 0);
    return { twice, bothSizes, suffixes: [...suffixes] };
}

async function report(page) {
    return page.evaluate(() => window.pemberlin.report());
}

/// A new browser, a page on the site, the first touch as soon as the start picture shows, and the moments
/// up to the logo's first frame.
async function openVisit(address) {
    const browser = await openBrowser();
    for (const blank of browser.context.pages()) {
        await blank.close(); // so that the only renderer is the game's
    }
    const context = await browser.browser.newContext({ viewport: screen, userAgent: tablet.userAgent, hasTouch: true,
        deviceScaleFactor: 1 });
    await context.addInitScript({ path: path.join(root, "tools/bench/web/inPage.js") });
    const network = recordNetwork(context);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (line) => {
        if (line.type() === "error" && !(line.location()?.url ?? "").startsWith("https://")) {
            errors.push(line.text());
        }
    });
    const visit = { browser, context, page, network, errors, profile: browser.profile, samples: [] };

    await page.goto(address, { waitUntil: "commit" });
    // The start picture shows once its image has been drawn; a child touches it at once.
    await page.waitForFunction(() => {
        const picture = document.querySelector("#start img");
        return picture?.complete && picture.naturalWidth > 0;
    }, null, { polling: 5 });
    await page.touchscreen.tap(screen.width / 2, screen.height / 2);
    await page.waitForFunction(() => window.pemberlinBench.logoFrame !== null, null, { timeout: 60000 }).catch(async () => {
        const state = await page.evaluate(() => ({
            started: window.pemberlin !== undefined,
            problem: document.querySelector("#problem:not([hidden]) p")?.textContent ?? "none",
            frames: window.pemberlinBench.frames.length,
            pending: window.pemberlin?.report().picturesPending,
        }));
        throw new Error(`the logo never showed: ${JSON.stringify(state)}; the page said: ${errors.join("; ")}`);
    });
    visit.moments = await page.evaluate(() => ({
        origin: performance.timeOrigin,
        startPicture: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
        firstGameFrame: window.pemberlinBench.firstGameFrame,
        logoFrame: window.pemberlinBench.logoFrame,
    }));
    visit.samples.push({ at: "logo", ...(await memoryOf(visit)) });
    return visit;
}

/// The page's frames from now until `seconds` have passed, or until `act` says that it is done. The page hands
/// over its frames every few seconds, so that what it keeps of them adds little to its memory; `sample`
/// runs as often.
async function framesFor(visit, seconds, act = async () => false, sample = async () => {}) {
    const take = () => visit.page.evaluate(() => window.pemberlinBench.frames.splice(0));
    await take();
    const frames = [];
    const end = Date.now() + seconds * 1000;
    let taken = Date.now();
    while (Date.now() < end && !(await act())) {
        if (Date.now() - taken > 5000) {
            taken = Date.now();
            frames.push(...(await take()));
            await sample();
        }
        await sleep(100);
    }
    frames.push(...(await take()));
    const intervals = frames.slice(1).map(([start], index) => start - frames[index][0]);
    return { starts: frames.map(([start]) => start), work: frames.map(([, took]) => took), intervals };
}

/// The frames of the busiest tenth of the looks at the scene: those that began before the next look after one
/// that saw as many things as the busiest tenth, or more.
function busiest(frames, looks) {
    const most = percentile(looks.map((look) => look.shown), 0.9);
    const busy = { starts: [], work: [], intervals: [], most };
    let look = -1;
    frames.starts.forEach((start, index) => {
        while (look + 1 < looks.length && looks[look + 1].at <= start) {
            ++look;
        }
        if (look >= 0 && looks[look].shown >= most) {
            busy.starts.push(start);
            busy.work.push(frames.work[index]);
            if (index > 0) {
                busy.intervals.push(frames.intervals[index - 1]);
            }
        }
    });
    return busy;
}

/// The browser's own pace on this machine: a canvas of the same size that WebGL 2 only clears, each frame.
async function baselinePace(seconds) {
    const browser = await openBrowser();
    try {
        const context = await browser.browser.newContext({ viewport: screen, deviceScaleFactor: 1 });
        const page = await context.newPage();
        await page.setContent('<canvas width="1024" height="768" style="position:fixed;inset:0"></canvas>');
        const starts = await page.evaluate((milliseconds) => new Promise((done) => {
            const gl = document.querySelector("canvas").getContext("webgl2");
            const times = [];
            const frame = (time) => {
                gl.clearColor(Math.random(), 0.5, 0.5, 1);
                gl.clear(gl.COLOR_BUFFER_BIT);
                times.push(time);
                if (time - times[0] < milliseconds) {
                    requestAnimationFrame(frame);
                } else {
                    done(times);
                }
            };
            requestAnimationFrame(frame);
        }), seconds * 1000);
        return { intervals: starts.slice(1).map((start, index) => start - starts[index]), memory: processMemory(browser.profile) };
    } finally {
        await browser.close();
    }
}

function describeProcesses({ renderer, gpu, all }) {
    const one = (p) => `${fixed(p?.resident)} MiB resident (${fixed(p?.share)} its share, at most ${fixed(p?.peak)})`;
    return `the page's renderer ${one(renderer)}, the GPU process ${one(gpu)}, all of Chromium's shares ${fixed(all)} MiB`;
}

function describeFrames(frames) {
    return `${frames.work.length} frames: the game's work median ${fixed(median(frames.work), 2)} ms, ` +
        `99th percentile ${fixed(percentile(frames.work, 0.99), 2)} ms, longest ${fixed(Math.max(...frames.work), 2)} ms; ` +
        `frame intervals median ${fixed(median(frames.intervals))} ms, 99th percentile ` +
        `${fixed(percentile(frames.intervals, 0.99))} ms, longest ${fixed(Math.max(...frames.intervals))} ms`;
}

/// Memory through the lessons, sampled every few seconds and as each lesson ended: the most of each measure,
/// the end, and the end of each game's last lesson.
function describeCourse(course) {
    if (course.length === 0) {
        return;
    }
    const measures = {
        "the renderer": (sample) => sample.renderer?.resident, "the GPU process": (sample) => sample.gpu?.resident,
        "all of Chromium's shares": (sample) => sample.all, "the module": (sample) => sample.wasm,
        "decoded sound": (sample) => sample.sound, "the JavaScript heap": (sample) => sample.heap,
    };
    const one = (sample) => Object.entries(measures).map(([name, of]) => `${name} ${fixed(of(sample))}`).join(", ");
    console.log(`memory through the lessons, ${course.length} samples, in MiB; at most: ` + Object.entries(measures).map(([name, of]) => {
        const most = course.reduce((best, sample) => ((of(sample) ?? 0) > (of(best) ?? 0) ? sample : best));
        return `${name} ${fixed(of(most))} (${most.ended ? "at the end of" : "in"} lesson ${most.during})`;
    }).join(", "));
    console.log(`  at the end: ${one(course.at(-1))}`);
    const lastOf = new Map(course.filter((sample) => sample.ended).map((sample) => [sample.game, sample]));
    for (const [game, sample] of lastOf) {
        console.log(`  at the end of the last lesson of ${game} (lesson ${sample.during}): ${one(sample)}`);
    }
}

async function measure() {
    const baseline = await baselinePace(quick ? 2 : 5);
    const server = await serveSite();
    const launches = [];
    let detail = null;
    try {
        for (let number = 0; number < visits; ++number) {
            const visit = await openVisit(server.address);
            try {
                const logoEnd = visit.moments.origin + visit.moments.logoFrame;
                const before = visit.network.responses.filter((response) => response.ended <= logoEnd);
                const bytes = (responses) => responses.reduce((total, r) => total + r.bytes, 0);
                launches.push({ ...visit.moments, bytesBefore: bytes(before),
                    pageBytesBefore: bytes(before.filter((response) => !response.byWorker)),
                    folders: [...filesOf(before, server.address)].reduce((sum, [file, responses]) => {
                        const folder = file.includes("/") ? file.slice(0, file.indexOf("/")) : "the page";
                        return { ...sum, [folder]: (sum[folder] ?? 0) + bytes(responses) };
                    }, {}),
                    filesBefore: filesOf(before, server.address).size });
                if (number < visits - 1) {
                    continue;
                }
                // The last visit goes on: the title card, then the lessons, until the site is kept whole.
                const title = await report(visit.page);
                const play = shown(title, /titlePlayButtonV2\.png$/);
                await framesFor(visit, 2); // the logo's fade into the title card
                const titleFrames = await framesFor(visit, watch.title);
                visit.samples.push({ at: "title card", ...(await memoryOf(visit)) });
                const tally = newTally(quick ? 1 : Infinity);
                const again = shown(await report(visit.page), /titlePlayButtonV2\.png$/) ?? play;
                await visit.page.touchscreen.tap(again.x, again.y);
                // Memory every few seconds, and as each lesson ends.
                let ended = 0;
                const course = [];
                const lessonFrames = await framesFor(visit, watch.lesson, async () => {
                    const done = await playLessons(visit.page, tally);
                    const over = tally.lessons.filter((lesson) => lesson.ended !== undefined);
                    if (over.length > ended) {
                        ended = over.length;
                        course.push({ ...(await memoryOf(visit)), during: ended, ended: true, game: over.at(-1).game });
                        console.log(`lesson ${ended}, ${over.at(-1).game}, won at ${fixed(over.at(-1).ended / 1000)} s of game time`);
                    }
                    return done;
                }, async () => course.push({ ...(await memoryOf(visit)), during: tally.lessons.length }));
                if (!quick && !tally.over) {
                    throw new Error(`the course did not end within ${watch.lesson / 60} minutes: ${tally.lessons.length} lessons ` +
                        `begun, the last of them ${tally.lessons.at(-1)?.game}`);
                }
                visit.samples.push({ at: "after the lessons", ...(await memoryOf(visit)) });
                const kept = await visit.page.evaluate(async () => {
                    const registration = await navigator.serviceWorker.ready;
                    return registration.active?.scriptURL ?? "";
                });
                await sleep(1000); // the last of the worker's answers are counted
                visit.samples.push({ at: "the site kept", ...(await memoryOf(visit)) });
                detail = { visit, titleFrames, lessonFrames, tally, course, kept, final: await report(visit.page),
                    files: filesOf(visit.network.responses, server.address) };
            } finally {
                if (number < visits - 1 || detail === null) {
                    await visit.browser.close();
                }
            }
        }
        print(launches, detail, server.address, baseline);
        await detail.visit.browser.close();
    } finally {
        server.stop();
    }
}

function print(launches, detail, address, baseline) {
    const { visit, titleFrames, lessonFrames, tally, files } = detail;
    console.log(`the machine: ${os.cpus().length} cores of ${os.cpus()[0].model}, ${fixed(os.totalmem() / 2 ** 30, 0)} GiB; ` +
        `load average ${os.loadavg().map((load) => fixed(load)).join(", ")}`);
    console.log(`the browser alone, a page whose canvas WebGL 2 clears each frame: intervals median ${fixed(median(baseline.intervals))} ms, ` +
        `99th percentile ${fixed(percentile(baseline.intervals, 0.99))} ms; ${describeProcesses(baseline.memory)}`);
    console.log(`${launches.length} visit(s) of a new browser at ${screen.width} x ${screen.height}, touched as soon as the start picture shows:`);
    const column = (name) => launches.map((launch) => launch[name]);
    console.log(`  start picture (first paint): median ${fixed(median(column("startPicture")))} ms [${column("startPicture").map((v) => fixed(v, 0)).join(", ")}]`);
    console.log(`  the game's first frame: median ${fixed(median(column("firstGameFrame")))} ms`);
    console.log(`  first frame of the logo, every picture it needs drawn: median ${fixed(median(column("logoFrame")))} ms [${column("logoFrame").map((v) => fixed(v, 0)).join(", ")}]`);
    console.log(`  downloaded before the logo's frame: median ${fixed(mebibytes(median(column("bytesBefore"))), 2)} MiB in ${median(column("filesBefore"))} files, ` +
        `of which the page's own ${fixed(mebibytes(median(column("pageBytesBefore"))), 2)} MiB and the rest the service worker's; ` +
        `by folder, in the last visit: ${Object.entries(launches.at(-1).folders).map(([folder, size]) => `${folder} ${fixed(mebibytes(size), 2)} MiB`).join(", ")}`);

    const all = [...files.values()].flat();
    const total = all.reduce((sum, response) => sum + response.bytes, 0);
    const byWorker = all.filter((response) => response.byWorker);
    const notModified = all.filter((response) => response.body === 0);
    console.log(`the whole visit: ${fixed(mebibytes(total), 2)} MiB in ${all.length} responses for ${files.size} files; ` +
        `${byWorker.length} of them the service worker's (${notModified.length} answered with no body: not modified); kept: ${detail.kept.replace(address, "")}`);
    const { twice, bothSizes, suffixes } = repeats(files);
    console.log(`  pictures fetched in the size(s): ${suffixes.map((s) => s || "plain").join(", ")}; both sizes of ${bothSizes.length} picture(s)${bothSizes.length ? `: ${bothSizes.slice(0, 5).join(", ")}` : ""}`);
    console.log(`  came whole more than once: ${twice.length ? twice.join(", ") : "nothing"}`);
    const failures = visit.network.failures.filter((failure) => failure.startsWith(address));
    console.log(`  failed requests of the site: ${failures.length ? failures.join("; ") : "none"}`);

    console.log(`title card, ${watch.title} s: ${describeFrames(titleFrames)}`);
    const games = [...new Set(tally.lessons.map((lesson) => lesson.game))];
    const count = (game) => tally.lessons.filter((lesson) => lesson.game === game).length;
    console.log(`lessons: ${tally.lessons.length} begun (${games.map((game) => `${game} ${count(game)}`).join(", ")}), ` +
        `${tally.over ? "the whole course, to a full toy box, " : ""}${tally.gifts} gifts opened, ${tally.touches} touches, ` +
        `up to ${tally.mostShown} things shown, ended on ${detail.final.state} at ${fixed(detail.final.now / 1000)} s of ` +
        `game time: ${describeFrames(lessonFrames)}`);
    const busy = busiest(lessonFrames, tally.looks);
    console.log(`  in the busiest tenth (${busy.most} things shown or more): ${describeFrames(busy)}`);
    for (const sample of visit.samples) {
        console.log(`memory at ${sample.at}: module ${fixed(sample.wasm)} MiB, JavaScript heap ${fixed(sample.heap)} MiB, ` +
            `decoded sound ${fixed(sample.sound)} MiB; ${describeProcesses(sample)}`);
    }
    describeCourse(detail.course);
    console.log(`page errors: ${visit.errors.length ? visit.errors.join("; ") : "none"}`);
}

await measure();
if (options.desktop !== undefined) {
    console.log("the desktop's benchmark on the same screen:");
    const desktop = spawnSync(options.desktop, ["--device", "tablet"], { stdio: "inherit" });
    process.exitCode = desktop.status ?? 1;
}

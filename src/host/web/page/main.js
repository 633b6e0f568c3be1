// The page: a still start picture until the first touch, which starts the game from its logo with sound, asks
// for full screen and landscape, and from then on hands the game its frames, touches and keys. Whatever keeps
// the game from starting shows as one picture and one line, never as a blank or half-started page.

import { hold, unlock, wake } from "./audio.js";
import { deviceOf } from "./device.js";
import { touched } from "./links.js";
import { loadGame } from "./loader.js";
import { keepOffline } from "./offline.js";
import { onDownloadFailure } from "./page.js";
import { keepForGood, onRefusal } from "./storage.js";

const lines = {
    webgl: "This browser cannot draw the game: it has no WebGL 2. A newer browser can.",
    download: "Part of the game could not be downloaded. Check the connection and reload the page.",
    broken: "The game stopped. Reload the page to play again.",
};

/// Lines for a parent that do not stop the game: they stand on the start picture and go a while after the game
/// has begun.
const notices = {
    none: "This browser keeps nothing for this page: the game plays, but its stars and toys will not be kept.",
    full: "The browser has no more room for this page, so some of what the game keeps could not be kept.",
    failed: "The browser could not keep some of what the game keeps: the game plays on, and tries again as it saves.",
};
const noticeTime = 10000;

const element = (id) => document.getElementById(id);
const canvas = element("game");
const state = {
    runtime: null, game: 0, problem: null, lastFrame: 0, frameTimes: [], facts: null, offline: null, noticeTimer: 0,
    waiting: false, // the game's clock is held for its fonts and hit masks, or for its pictures
    graphicsLost: false, // the drawing context was lost, and the browser has not yet given it back
    lostWatch: 0, // counts the watches for a context that never comes back
};

/// How long a page in view waits for the browser to give back a drawing context that it lost, in real time.
const restorePatience = 5000;

/// How long the page's size must hold still before the game is laid out anew, so that a turn or a dragged
/// window starts it once, not at every step.
const settling = 300;

/// How long the start picture stands untouched, once the game's module is there, before the worker is told to
/// keep the site: a touch in that time starts the game, whose files come first.
const untouchedTime = 3000;

/// Held upright, the page shows only the picture that asks to turn the device (index.html's own rule).
const upright = matchMedia("(orientation: portrait)");

function showProblem(kind, detail) {
    if (state.problem !== null) {
        return;
    }
    state.problem = kind;
    const cover = element("problem");
    cover.querySelector("p").textContent = lines[kind];
    cover.hidden = false;
    console.warn(`Pemberlin cannot go on (${kind})${detail ? `: ${detail}` : ""}`);
}

function showNotice(kind) {
    const notice = element("notice");
    notice.textContent = notices[kind];
    notice.hidden = false;
    if (state.game !== 0) {
        fadeNotice();
    }
}

function fadeNotice() {
    const notice = element("notice");
    clearTimeout(state.noticeTimer);
    state.noticeTimer = setTimeout(() => (notice.hidden = true), noticeTime);
}

function showAlert(title, message, button) {
    const box = element("alert");
    box.querySelector("h1").textContent = title;
    box.querySelector("p").textContent = message;
    const dismiss = box.querySelector("button");
    dismiss.textContent = button;
    dismiss.onclick = () => (box.hidden = true);
    box.hidden = false;
}

/// The screen in pixels, and the platform and model as far as the browser tells them.
async function deviceFacts() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(canvas.clientWidth * ratio);
    const height = Math.round(canvas.clientHeight * ratio);
    const insets = getComputedStyle(element("insets"));
    const inset = (side) => Math.round((parseFloat(insets[`padding${side}`]) || 0) * ratio);
    const [top, right, bottom, left] = ["Top", "Right", "Bottom", "Left"].map(inset);
    // Held upright, the notch at the top lies to the left once the device is turned on its side.
    const unsafe = width >= height ? { left, top, right, bottom } : { left: top, top: right, right: bottom, bottom: left };

    const hints = await navigator.userAgentData?.getHighEntropyValues(["model", "platformVersion"]).catch(() => null);
    const facts = deviceOf(navigator.userAgent, navigator.maxTouchPoints, hints);
    return { ...facts, pixelWidth: Math.min(width, height), pixelHeight: Math.max(width, height), unsafe };
}

/// The pictures' suffix ("" or "@2x") that the game uses on a screen of these facts, as the game itself picks it.
function pictureSuffix(runtime, { pixelWidth, pixelHeight }) {
    return textAt(runtime, runtime.exports.pemberlin_picture_suffix(pixelWidth, pixelHeight));
}

/// A text that the module keeps at `pointer`, up to its zero.
function textAt(runtime, pointer) {
    const bytes = runtime.bytes();
    let end = pointer;
    while (bytes[end] !== 0) {
        ++end;
    }
    return runtime.readString(pointer, end - pointer);
}

function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
}

function frame(time) {
    if (state.problem !== null) {
        return;
    }
    if (upright.matches || state.graphicsLost) {
        // Under the picture that asks to turn the device, or without its drawing, the game waits, as a hidden
        // page does.
        state.lastFrame = 0;
        requestAnimationFrame(frame);
        return;
    }
    const elapsed = state.lastFrame === 0 ? 1000 / 60 : time - state.lastFrame;
    state.lastFrame = time;
    fitCanvas();
    try {
        const begun = performance.now();
        const waiting = state.runtime.exports.pemberlin_frame(state.game, elapsed, canvas.width, canvas.height) !== 0;
        state.frameTimes.push(performance.now() - begun);
        if (waiting !== state.waiting) {
            state.waiting = waiting;
            holdSound();
        }
        if (state.frameTimes.length > 600) {
            state.frameTimes.shift();
        }
    } catch (error) {
        showProblem("broken", error);
        return;
    }
    requestAnimationFrame(frame);
}

/// While the game stands still, its sound waits with it.
const holdSound = () => hold(document.hidden || upright.matches || state.waiting || state.graphicsLost);

/// A phone's browser may take the drawing context away, in the background above all, and give it back later:
/// the game waits meanwhile and then goes on where it was. One that does not come back while the page is seen
/// stops the game.
function followTheGraphics() {
    const watch = () => {
        const mine = ++state.lostWatch;
        const giveUp = () => {
            if (mine === state.lostWatch && state.graphicsLost && !document.hidden) {
                showProblem("broken", "the browser did not give the graphics back");
            }
        };
        // The browser's own timer, which counts real time whatever the page's clock does.
        if (AbortSignal.timeout) {
            AbortSignal.timeout(restorePatience).addEventListener("abort", giveUp);
        } else {
            setTimeout(giveUp, restorePatience);
        }
    };
    canvas.addEventListener("webglcontextlost", (event) => {
        event.preventDefault(); // so that the browser may give it back
        state.graphicsLost = true;
        if (state.game !== 0) {
            state.runtime.exports.pemberlin_cancel_touch(state.game);
        }
        holdSound();
        watch();
    });
    document.addEventListener("visibilitychange", () => state.graphicsLost && !document.hidden && watch());
    canvas.addEventListener("webglcontextrestored", () => {
        state.graphicsLost = false;
        state.lastFrame = 0;
        try {
            if (state.game !== 0) {
                state.runtime.exports.pemberlin_graphics_restored(state.game);
            }
        } catch (error) {
            showProblem("broken", error);
        }
        holdSound();
    });
}

/// Touches, the mouse and keys, from the first touch on. The mouse is one more finger.
function listen() {
    const exports = state.runtime.exports;
    const phases = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
    const onPointer = (event) => {
        event.preventDefault();
        if (event.pointerType === "mouse" && event.button > 0) {
            return;
        }
        if (event.type === "pointerdown") {
            canvas.setPointerCapture?.(event.pointerId);
        }
        const box = canvas.getBoundingClientRect();
        const x = ((event.clientX - box.left) * canvas.width) / box.width;
        const y = ((event.clientY - box.top) * canvas.height) / box.height;
        const finger = event.pointerType === "mouse" ? -1 : event.pointerId;
        exports.pemberlin_touch(state.game, finger, phases[event.type], x, y);
        // A link that the touch asked for opens from the moment that the browser counts as a person's.
        if ((event.type === "pointerup" && event.pointerType !== "mouse") ||
            (event.type === "pointerdown" && event.pointerType === "mouse")) {
            touched();
            wake();
        }
    };
    for (const type of Object.keys(phases)) {
        canvas.addEventListener(type, onPointer, { passive: false });
    }
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());

    // The keys that the game has names for, by the desktop's names: these and the characters. Any other, such
    // as a parent's F5, is the browser's.
    const names = {
        Enter: "Return", " ": "Space", Escape: "Escape", Backspace: "Backspace", ArrowUp: "Up", ArrowDown: "Down",
        ArrowLeft: "Left", ArrowRight: "Right",
    };
    const onKey = (event) => {
        const name = names[event.key] ?? (event.key.length === 1 ? event.key.toUpperCase() : null);
        if (name === null || event.ctrlKey || event.metaKey || event.altKey || !element("alert").hidden) {
            return;
        }
        const pointer = state.runtime.writeString(name);
        exports.pemberlin_key(state.game, pointer, new TextEncoder().encode(name).length, event.type === "keydown" ? 1 : 0);
        event.preventDefault();
        if (event.type === "keydown") {
            touched();
            wake();
        }
    };
    addEventListener("keydown", onKey);
    addEventListener("keyup", onKey);

    const cancel = () => exports.pemberlin_cancel_touch(state.game);
    addEventListener("blur", cancel);
    upright.addEventListener("change", () => {
        if (upright.matches) {
            cancel(); // the picture covers the game
        }
        holdSound();
    });
    document.addEventListener("visibilitychange", () => {
        state.lastFrame = 0; // a hidden page stands still, and is not caught up
        if (document.hidden) {
            cancel();
        }
        holdSound();
    });
}

/// The facts that the game lays its screen out from at start-up, to tell whether a new size changes them.
const screenFacts = ({ pixelWidth, pixelHeight, unsafe }) => JSON.stringify([pixelWidth, pixelHeight, unsafe]);

/// A resize or a turn that changes the screen's facts starts the game again on them, as a new page would,
/// from its logo and on the same record, once it is back on its home screen; until then it goes on, fitted
/// into the canvas. A page held in portrait shows only the picture that asks to turn it, so it waits for
/// landscape: a turn there and back changes nothing.
function followTheScreen() {
    let timer = 0;
    const settled = async () => {
        if (state.problem !== null || upright.matches) {
            return;
        }
        fitCanvas();
        const facts = await deviceFacts();
        if (screenFacts(facts) === state.facts) {
            return;
        }
        state.facts = screenFacts(facts);
        try {
            state.runtime.exports.pemberlin_move_to(state.game, facts.pixelWidth, facts.pixelHeight,
                facts.unsafe.left, facts.unsafe.top, facts.unsafe.right, facts.unsafe.bottom);
        } catch (error) {
            showProblem("broken", error);
            return;
        }
        state.offline.uses(pictureSuffix(state.runtime, facts));
    };
    const later = () => {
        clearTimeout(timer);
        timer = setTimeout(settled, settling);
    };
    addEventListener("resize", later);
    // A phone turned over from one side to the other keeps its size, but its notch changes sides.
    screen.orientation?.addEventListener("change", later);
    addEventListener("orientationchange", later);
}

/// For the page's tests and the developers' console: `pemberlin.report()` tells the game's time, its screen,
/// the pictures still on their way and what the stage shows, in pixels of the canvas; `pemberlin.now()` only
/// the game's time; `pemberlin.draw()` draws the present moment again; `pemberlin.frameTimes()` hands over
/// the times of the frames since it was last asked.
function exposeForTests(runtime) {
    window.pemberlin = {
        report() {
            const pointer = runtime.exports.pemberlin_report(state.game);
            const text = textAt(runtime, pointer);
            runtime.exports.pemberlin_free(pointer);
            return JSON.parse(text);
        },
        draw: () => runtime.exports.pemberlin_draw(state.game),
        now: () => runtime.exports.pemberlin_now(state.game),
        /// How long the game took over each of the last frames, stepping and drawing, in milliseconds.
        frameTimes: () => state.frameTimes.splice(0),
        memoryBytes: () => runtime.exports.memory.buffer.byteLength,
    };
}

/// Full screen and landscape, where the browser allows them; a refusal of either changes nothing, and an app
/// on the home screen may keep its side without full screen.
async function fillScreen() {
    try {
        if (document.fullscreenElement === null && document.documentElement.requestFullscreen) {
            await document.documentElement.requestFullscreen({ navigationUI: "hide" });
        }
    } catch {
        // A browser that keeps its own bars: the game fits the screen it has.
    }
    try {
        await screen.orientation?.lock?.("landscape");
    } catch {
        // A desktop browser, or a phone that keeps its orientation: held upright, the page asks to be turned.
    }
    await twoFrames();
}

/// The screen settles into its new size a frame later.
const twoFrames = () => new Promise((settled) => requestAnimationFrame(() => requestAnimationFrame(settled)));

async function start(loading) {
    // Both must be asked within the touch's own handler, full screen first: the screen changes while the sound's
    // context is being made, which takes a while. Sound that the browser still holds back comes later.
    const screenFilled = fillScreen();
    unlock().catch(() => {});
    try {
        state.runtime = await loading;
    } catch (error) {
        showProblem(state.problem ?? "download", error);
        return;
    }
    await Promise.race([screenFilled, new Promise((soon) => setTimeout(soon, 700))]);
    if (state.problem !== null) {
        return;
    }
    if (!(await state.offline.start())) {
        return; // a new version of the site has taken over, and the page starts again on it
    }
    if (upright.matches) {
        // A touch on the picture that asks to turn the device starts the game once the screen lies on its side.
        await new Promise((turned) => {
            const onTurn = () => {
                if (!upright.matches) {
                    upright.removeEventListener("change", onTurn);
                    turned();
                }
            };
            upright.addEventListener("change", onTurn);
        });
        await twoFrames();
    }
    fitCanvas();
    const facts = await deviceFacts();
    const text = (value) => {
        const bytes = new TextEncoder().encode(value);
        return [state.runtime.writeBytes(bytes), bytes.length];
    };
    try {
        state.game = state.runtime.exports.pemberlin_start(...text(facts.model), ...text(facts.platformName),
            ...text(facts.platformVersion), facts.pixelWidth, facts.pixelHeight, facts.unsafe.left, facts.unsafe.top,
            facts.unsafe.right, facts.unsafe.bottom);
    } catch (error) {
        showProblem("broken", error);
        return;
    }
    state.offline.uses(pictureSuffix(state.runtime, facts));
    state.facts = screenFacts(facts);
    exposeForTests(state.runtime);
    listen();
    followTheScreen();
    element("start").classList.add("gone");
    if (!element("notice").hidden) {
        fadeNotice();
    }
    requestAnimationFrame(frame);
}

async function open() {
    // A browser lets a page make sound from a finger's lifting, or from a mouse button's press. A touch that
    // comes before the game has begun to load starts it all the same, and so does one on the picture that asks
    // to turn the device, which lies over the start picture on a phone held upright.
    let load;
    const loading = new Promise((begun) => (load = begun));
    const cover = element("start");
    const pictures = [cover, element("turn")];
    let isTouched = false;
    const begin = (event) => {
        event.preventDefault();
        if ((event.type === "pointerdown") === (event.pointerType === "mouse")) {
            for (const picture of pictures) {
                picture.removeEventListener("pointerdown", begin);
                picture.removeEventListener("pointerup", begin);
            }
            cover.style.pointerEvents = "none";
            isTouched = true;
            keepForGood();
            start(loading);
        }
    };
    for (const picture of pictures) {
        picture.addEventListener("pointerdown", begin);
        picture.addEventListener("pointerup", begin);
    }

    // Making the drawing context can hold the page up for a good part of a second, so the start picture is
    // painted first; the game's module and list of files are already on their way.
    await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted, 0)));
    const context = canvas.getContext("webgl2", {
        alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
        preserveDrawingBuffer: false, powerPreference: "high-performance",
    });
    if (context === null) {
        showProblem("webgl");
        return;
    }
    followTheGraphics();
    onDownloadFailure((path) => showProblem("download", path));
    onRefusal(showNotice);
    state.offline = keepOffline(() => showNotice("full"));

    // Everything loads while the start picture waits for its touch.
    const game = loadGame({ context, print: (line, isError) => (isError ? console.error : console.log)(line), showAlert });
    game.catch((error) => showProblem("download", error));
    load(game);
    // The worker keeps the site for this screen from the first visit on, touched or not. A page touched before
    // the start picture has stood a while tells it once its game has started, so that the logo's files come first.
    game.then(async (runtime) => {
        await new Promise((stood) => setTimeout(stood, untouchedTime));
        if (!isTouched) {
            state.offline.uses(pictureSuffix(runtime, await deviceFacts()));
        }
    }, () => {});
}

open();

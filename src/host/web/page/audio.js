// The game's 32 channels on Web Audio.
//
// Sounds stay compressed in memory, as the site sends them, and are decoded when they are to be heard into a
// cache of bounded size: all of them decoded at once would take well over 100 MB. What the game asks within
// one step is heard from the same sample, even when some of it must wait for its decoding. The page stays silent
// until `unlock` is called from its first touch, as browsers demand.

import { failed } from "./page.js";
import { site } from "./site.js";

const channelCount = 32;
const sampleRate = 44100;

/// Decoded sounds kept for later plays, in bytes of samples; all of them would take 117 MiB. The menu's two
/// layers of music take 36 MiB, and stay while they play, since they are held then anyway. A short sound
/// decodes in a millisecond or two, so one that was let go costs little when it is heard again.
const mostDecodedBytes = 32 << 20;

/// Sounds that arrive are decoded ahead only up to this much, the first of them being those that start-up
/// plays; the rest are decoded when they are first heard.
const mostDecodedAhead = 8 << 20;

/// Sound files downloaded at a time. Start-up asks for every sound of the game at once, and as many downloads
/// at once would hold up the pictures that the screen waits for, above all through the service worker, which
/// answers one request after another.
const downloadsAtOnce = 6;

/// Seconds between a step's end and the moment that its sounds begin, so that all begin on the same sample.
const lead = 0.015;

/// Seconds over which a change of volume is spread, and over which a sound that was cut off dies away, since a
/// jump would click.
const smoothing = 0.01;

const mixer = {
    context: null,                   // the AudioContext, from the first touch on
    held: false,                     // the page holds the sound while its game stands still
    decoder: new OfflineAudioContext(2, 1, sampleRate), // decodes before and after the touch alike
    files: null,                     // the site's files, once listed
    sounds: new Map(),               // the game's id to the path of its file
    compressed: new Map(),           // path to a promise of the file's bytes, or of null when it cannot be had
    queued: new Map(),               // path to the start of its download, of those that wait for their turn
    downloading: 0,                  // downloads begun and not yet over
    decoded: new Map(),              // path to {buffer, size}, the least recently heard first
    decodedBytes: 0,
    playing: new Map(),              // path to the number of voices that play it now
    awaited: new Map(),              // path to the number of voices that wait for its decoding to begin
    decoding: new Map(),             // path to a promise of its AudioBuffer, or of null
    warming: Promise.resolve(),      // the sounds decoded ahead of their first play, one after another
    channels: Array.from({ length: channelCount + 1 }, () => ({
        volume: 1,
        gain: null,                  // the channel's GainNode, once there is a context
        voice: null,                 // {source, gain} of what it plays
        asked: undefined,            // this step's replacement: {path, loops}, or null for silence
        generation: 0,               // counts replacements, so that a late start knows it has been overtaken
    })),
    volumesAsked: new Set(),         // channels whose volume changed in this step
};

/// Lets the page be heard. Call it from within the handler of a touch, a click or a key.
export function unlock() {
    if (mixer.context === null) {
        mixer.context = new AudioContext({ sampleRate, latencyHint: "interactive" });
        for (const channel of mixer.channels.slice(1)) {
            channel.gain = new GainNode(mixer.context, { gain: channel.volume });
            channel.gain.connect(mixer.context.destination);
        }
    }
    return mixer.context.resume();
}

/// Holds the sound while the game stands still, hidden or under the picture that asks to turn the device, and
/// lets it go on with the game: both keep the same time.
export function hold(isHeld) {
    mixer.held = isHeld;
    if (mixer.context !== null) {
        (isHeld ? mixer.context.suspend() : mixer.context.resume()).catch(() => {});
    }
}

/// Brings the sound back where the system took it away, as a phone's call does, unless the page holds it. Call it
/// from within the handler of a touch, a click or a key, the moments at which a browser lets sound begin.
export function wake() {
    if (mixer.context !== null && !mixer.held && mixer.context.state !== "running") {
        mixer.context.resume().catch(() => {});
    }
}

/// Figures for the benchmark: how much is held decoded and compressed.
export function memory() {
    return { decodedBytes: mixer.decodedBytes, decodedSounds: mixer.decoded.size, compressedFiles: mixer.compressed.size };
}

export function imports(runtime) {
    const arrived = (owner, id, bytes) => {
        const pointer = bytes === null ? 0 : runtime.writeBytes(bytes);
        runtime.exports.pemberlin_sound_arrived(owner, id, pointer, bytes === null ? -1 : bytes.length);
    };
    runtime.before(site().then(({ files }) => {
        mixer.files = files;
    }));
    return {
        /// 1 when the site has the file: its bytes then reach `pemberlin_sound_arrived`, later.
        load(owner, id, path, pathLength) {
            const name = runtime.readString(path, pathLength);
            if (!mixer.files?.has(name)) {
                return 0;
            }
            mixer.sounds.set(id, name);
            bytesOf(name).then((bytes) => {
                if (mixer.sounds.get(id) === name) {
                    arrived(owner, id, bytes);
                }
            });
            return 1;
        },
        release(id) {
            mixer.sounds.delete(id);
        },
        play(channel, id, loops) {
            mixer.channels[channel].asked = { path: mixer.sounds.get(id), loops };
        },
        stop(channel) {
            mixer.channels[channel].asked = null;
        },
        volume(channel, volume) {
            mixer.channels[channel].volume = Math.min(Math.max(volume, 0), 1);
            mixer.volumesAsked.add(channel);
        },
        commit,
    };
}

/// The file's bytes. Its download waits for its turn unless it is to be heard now: of those that wait, the one
/// asked for last goes first, since the game asks for the sounds of what it shows after those of start-up.
function bytesOf(path, isHeard = false) {
    if (!mixer.compressed.has(path)) {
        const turn = new Promise((begin) => mixer.queued.set(path, begin));
        // Asked for after the pictures of the screen, which the next frame needs sooner.
        const download = turn.then(() => fetch(path, { priority: "low" })).then(async (answer) => {
            if (!answer.ok) {
                throw new Error(`${path} answered ${answer.status}`);
            }
            const bytes = new Uint8Array(await answer.arrayBuffer());
            warm(path);
            return bytes;
        }).catch(async () => {
            // A sound of the game's own that cannot be had is a failed download, as a picture's is.
            if ((await site().catch(() => null))?.files.has(path)) {
                failed(path);
            }
            return null;
        });
        mixer.compressed.set(path, download);
        download.then(() => {
            --mixer.downloading;
            nextDownloads();
        });
    }
    if (isHeard && mixer.queued.has(path)) {
        beginDownload(path);
    }
    nextDownloads();
    return mixer.compressed.get(path);
}

function nextDownloads() {
    while (mixer.downloading < downloadsAtOnce && mixer.queued.size > 0) {
        beginDownload([...mixer.queued.keys()].at(-1));
    }
}

function beginDownload(path) {
    const begin = mixer.queued.get(path);
    mixer.queued.delete(path);
    ++mixer.downloading;
    begin();
}

/// The sound decoded, from the cache or newly; null when it cannot be decoded.
function decode(path) {
    const cached = mixer.decoded.get(path);
    if (cached !== undefined) {
        mixer.decoded.delete(path); // and back at the end, as the one heard last
        mixer.decoded.set(path, cached);
        return Promise.resolve(cached.buffer);
    }
    if (!mixer.decoding.has(path)) {
        mixer.decoding.set(path, bytesOf(path, true).then(async (bytes) => {
            // decodeAudioData takes the buffer that it is given away, so it is given a copy.
            const buffer = bytes === null ? null : await mixer.decoder.decodeAudioData(bytes.slice().buffer);
            keep(path, buffer);
            return buffer;
        }).catch(() => null).finally(() => mixer.decoding.delete(path)));
    }
    return mixer.decoding.get(path);
}

function keep(path, buffer) {
    if (buffer === null || mixer.decoded.has(path)) {
        return;
    }
    const size = buffer.length * buffer.numberOfChannels * 4;
    mixer.decoded.set(path, { buffer, size });
    mixer.decodedBytes += size;
    trim(path);
}

/// Lets the least recently heard go while the decoded sounds take more than they may, but none that plays, and
/// not `newest`. It runs again each time a sound stops, since what plays may hold the decoded sounds over their
/// bound for as long as it plays.
function trim(newest) {
    for (const [oldest, { size }] of mixer.decoded) {
        if (mixer.decodedBytes <= mostDecodedBytes) {
            break;
        }
        // One that a voice waits for would be held by it all the same, and decoded again when next heard.
        if (oldest !== newest && !mixer.playing.has(oldest) && !mixer.awaited.has(oldest)) {
            mixer.decoded.delete(oldest);
            mixer.decodedBytes -= size;
        }
    }
}

/// Decodes a sound that has just arrived while little is decoded, so that its first play starts on time.
function warm(path) {
    mixer.warming = mixer.warming.then(() => {
        if (mixer.decodedBytes < mostDecodedAhead) {
            return decode(path);
        }
    }).catch(() => {});
}

function commit() {
    const context = mixer.context;
    const when = context === null ? 0 : context.currentTime + lead;
    const starts = [];
    for (let number = 1; number <= channelCount; ++number) {
        const channel = mixer.channels[number];
        const replacement = channel.asked;
        channel.asked = undefined;
        if (context !== null && mixer.volumesAsked.has(number)) {
            setVolume(channel, when, replacement !== undefined);
        }
        if (replacement === undefined) {
            continue;
        }
        ++channel.generation;
        if (context !== null) {
            cutOff(channel, when);
            if (replacement !== null && replacement.path !== undefined) {
                starts.push({ channel, generation: channel.generation, ...replacement });
            }
        }
    }
    mixer.volumesAsked.clear();
    if (starts.length === 0) {
        return;
    }
    const ready = starts.map(({ path }) => mixer.decoded.get(path)?.buffer);
    if (ready.every((buffer) => buffer !== undefined)) {
        starts.forEach((start, i) => {
            decode(start.path); // marks it as the one heard last
            begin(start, ready[i], when);
        });
        return;
    }
    starts.forEach(({ path }) => count(mixer.awaited, path, 1));
    Promise.all(starts.map(({ path }) => decode(path))).then((buffers) => {
        starts.forEach(({ path }) => count(mixer.awaited, path, -1));
        const later = context.currentTime + lead;
        starts.forEach((start, i) => begin(start, buffers[i], later));
        trim(); // those overtaken while they waited are heard no more
    });
}

/// Counts voices by path, in a map that holds only those with some.
function count(voices, path, change) {
    const left = (voices.get(path) ?? 0) + change;
    left === 0 ? voices.delete(path) : voices.set(path, left);
}

function setVolume(channel, when, isNewSound) {
    const gain = channel.gain.gain;
    if (gain.cancelAndHoldAtTime !== undefined) {
        gain.cancelAndHoldAtTime(when);
    } else { // where the browser lacks it, the ramp starts from the volume heard now
        gain.cancelScheduledValues(when);
        gain.setValueAtTime(gain.value, when);
    }
    if (isNewSound) {
        gain.setValueAtTime(channel.volume, when);
    } else {
        gain.linearRampToValueAtTime(channel.volume, when + smoothing);
    }
}

function cutOff(channel, when) {
    const voice = channel.voice;
    channel.voice = null;
    if (voice !== null) {
        voice.gain.gain.setValueAtTime(1, when);
        voice.gain.gain.linearRampToValueAtTime(0, when + smoothing);
        voice.source.stop(when + smoothing);
    }
}

function begin({ channel, generation, path, loops }, buffer, when) {
    if (buffer === null || generation !== channel.generation) {
        return;
    }
    const context = mixer.context;
    const gain = new GainNode(context);
    const source = new AudioBufferSourceNode(context, { buffer, loop: loops !== 0 });
    source.connect(gain).connect(channel.gain);
    source.start(when);
    if (loops > 0) {
        source.stop(when + (loops + 1) * buffer.duration);
    }
    const voice = { source, gain };
    count(mixer.playing, path, 1);
    source.onended = () => {
        count(mixer.playing, path, -1);
        trim();
        gain.disconnect();
        if (channel.voice === voice) {
            channel.voice = null;
        }
    };
    channel.voice = voice;
}

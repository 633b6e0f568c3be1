// What the benchmark measures inside the page, added before any of the page's own scripts run. It changes
// nothing that the page does: it times each animation frame's work and the gaps between frames, notes the
// frame in which the game first drew its logo, keeps the module's memory so that its size can be read, and
// notes which sound files begin to play, as a child would hear them.
(() => {
    const clock = performance.now.bind(performance);
    const bench = {
        /// [when the frame began, how long its work took], in milliseconds of the page's clock, for each frame
        /// from the game's first on that the benchmark has not yet taken away.
        frames: [],
        firstGameFrame: null,
        /// The end of the first frame that drew the logo with every picture it needs.
        logoFrame: null,
        logoPending: null,
        memory: null,
        /// The files of the sounds begun, in the order they began: "Audio/touchThe.mp3".
        heard: [],
        wasmBytes: () => bench.memory?.buffer.byteLength ?? 0,
    };
    window.pemberlinBench = bench;

    const showsLogo = () => {
        const now = window.pemberlin.report();
        return now.picturesPending === 0 && now.scene.some((item) => /logo/i.test(item.image) && item.alpha > 0);
    };

    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
        const start = clock();
        callback(time);
        const end = clock();
        // The game's frames are those once its test interface is there; before then only the page waits
        // for the screen to settle.
        if (window.pemberlin === undefined) {
            return;
        }
        bench.frames.push([start, end - start]);
        bench.firstGameFrame ??= end;
        if (bench.logoFrame === null && showsLogo()) {
            bench.logoFrame = end;
        }
    });

    // A sound's file is known by its bytes: those fetched, then those decoded, then the decoded sound played.
    const fileOf = new Map();
    const soundOf = new WeakMap();
    const key = (buffer) => {
        const bytes = new Uint8Array(buffer);
        let sum = bytes.length;
        for (let index = 0; index < bytes.length; index += 97) {
            sum = (sum * 31 + bytes[index]) % 2147483647;
        }
        return sum;
    };
    const arrayBuffer = Response.prototype.arrayBuffer;
    Response.prototype.arrayBuffer = async function () {
        const buffer = await arrayBuffer.call(this);
        if (/\/Audio\//.test(this.url)) {
            fileOf.set(key(buffer), new URL(this.url).pathname.slice(1));
        }
        return buffer;
    };
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = async function (buffer, ...rest) {
        const file = fileOf.get(key(buffer));
        const sound = await decode.call(this, buffer, ...rest);
        if (file !== undefined) {
            soundOf.set(sound, file);
        }
        return sound;
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...given) {
        bench.heard.push(soundOf.get(this.buffer) ?? "");
        return start.apply(this, given);
    };

    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = async (...given) => {
        const made = await instantiate(...given);
        const instance = made instanceof WebAssembly.Instance ? made : made.instance;
        bench.memory = instance.exports.memory;
        return made;
    };
})();

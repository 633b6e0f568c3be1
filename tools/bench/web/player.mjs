// The benchmark's player: it plays the whole course in the page as the desktop's test player does, by touches
// alone, from what the page's report shows and the sound files that it begins. Each look at the page makes one
// move at most: the gift when it drops, a game's move, or Play and continue between lessons.

/// The screen that the player plays on: the stage fills it, at two pixels to a unit of the stage.
export const screen = { width: 1024, height: 768 };
const unit = screen.width / 512;

export const sleep = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));

/// How long the player may go without a lesson begun or won, a turn praised or a star, in milliseconds of real
/// time, before it says that it is stuck.
const patience = 120000;

/// The frontmost thing of the scene whose picture's path matches, well shown.
export function shown(now, pattern) {
    return now.scene.findLast((item) => pattern.test(item.image) && item.alpha > 0.9);
}

const bare = (file) => file.replace(/^.*\//, "").replace(/\.\w+$/, "");
const isWhite = (item) => item.tint.every((channel) => channel === 1);
const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
const onScreen = (item) => Math.abs(item.x - screen.width / 2) < (screen.width + item.width) / 2 &&
    Math.abs(item.y - screen.height / 2) < (screen.height + item.height) / 2;

/// The games by the names of the sounds that announce them.
export const gameNames = {
    letsCount2: "Let's Count", findTheNumber: "Find the Number", popIt: "Bubble Pop", cleanUp: "Pick 'em Up",
    puzzles: "Puzzle Fun", connectTheDots: "Connect the Dots", tallyUp: "Tally Up", peekABooGameChosen: "Peek a Boo",
    sequenceSolver: "What's Missing",
};

/// Where a finger tries a numeral, in turn, as parts of its box from its centre: the centre may be a hole in it,
/// as in a 4, whose strokes a child finds by touching again a little way off.
const tries = [[0, 0], [0.2, 0.05], [-0.15, 0.1], [0, 0.3], [0, -0.3], [0.25, -0.2], [-0.25, 0.25]];

const numberWords = ["one", "two", "threeX", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven4"];

/// The number that a sound says, by its bare name, in either voice.
function numberSaid(name) {
    const word = numberWords.findIndex((first) => name === first || name === `${first.replace(/X$/, "")}2`);
    return word < 0 ? null : word + 1;
}

/// The number asked for after the latest of the lead-ins, once it has been said.
function numberAsked(heard, leadIns) {
    const latest = heard.findLastIndex((name) => leadIns.includes(name));
    if (latest < 0) {
        return null;
    }
    return heard.slice(latest + 1).map(numberSaid).find((number) => number !== null) ?? null;
}

/// The numbers written in plain digits, back to front, with the two digits of 10 or 11 read together.
function writtenNumbers(now) {
    const numbers = [];
    let loneOne = null;
    for (const item of now.scene) {
        const digit = item.image.match(/\/(\d)Digit\.png$/);
        if (digit === null) {
            loneOne = null;
            continue;
        }
        const value = Number(digit[1]);
        if (value <= 1 && loneOne !== null && distance(loneOne, item) < item.width) {
            numbers[numbers.length - 1] = { value: 10 + value, x: (loneOne.x + item.x) / 2, y: (loneOne.y + item.y) / 2,
                left: Math.min(loneOne.x - loneOne.width / 2, item.x - item.width / 2), tint: item.tint };
            loneOne = null;
        } else {
            numbers.push({ value, x: item.x, y: item.y, left: item.x - item.width / 2, tint: item.tint });
            loneOne = value === 1 ? item : null;
        }
    }
    return numbers;
}

/// The large decorated numerals that show in full, of whichever set, back to front, each with its value.
function numeralsShown(now) {
    return now.scene.flatMap((item) => {
        const value = item.image.match(/\/(?:colorful|shark|penguin|aquarium)(\d+)\.png$/)?.[1];
        return value !== undefined && item.alpha > 0.99 ? [{ ...item, value: Number(value) }] : [];
    });
}

/// Where a finger tries a numeral, a little way off its centre after each touch.
function touchOn(numeral, tally) {
    const [across, down] = tries[tally.touches % tries.length];
    return { x: numeral.x + across * numeral.width, y: numeral.y + down * numeral.height };
}

/// The things that the child counts, by the bare names of their pictures.
const countables = ["underwear", "apple", "star", "block", "heart", "smallHeart", "beachBall", "triangle", "circle",
    "sock", "shirt", "skirt", "book", "butterfly", "duck", "pineapple", "toyCar", "car", "boat", "horseItem", "trumpet",
    "trainItem", "bear", "pear", "cherry", "plum", "cup", "egg", "iceCreamCone", "mitten", "watermelon", "strawberry",
    "raspberry", "orange", "lemon", "pepper", "yarn", "mouse", "fish", "candy"];

const isCountable = (item) => item.alpha > 0.99 && !/Particles\//.test(item.image) &&
    countables.includes(bare(item.image).replace(/\d+$/, ""));

/// The countable things that show in full: cherries, socks, blocks.
const itemsShown = (now) => now.scene.filter(isCountable);

/// Bubble Pop's containers, back to front, each with how many things it holds: a container is drawn right
/// before them.
function containersShown(now) {
    const containers = [];
    for (const item of now.scene) {
        if (/^Images\/pop/.test(item.image) && item.width > 80 * unit) {
            containers.push({ ...item, count: 0, hasArrived: item.x >= 0 && item.x <= screen.width && item.y >= 0 && item.y <= screen.height });
        } else if (containers.length > 0 && isCountable(item)) {
            containers.at(-1).count += 1;
        }
    }
    return containers;
}

/// Each game's next move, from what is shown and heard: a point to tap, one with `to` for a drag, or null for
/// none yet.
const moves = {
    /// The numeral asked for, once the question has been said: a question is open from its number word until
    /// the bubbles of its answer, or until a numeral is taught.
    findTheNumber(now, heard, tally) {
        const leadIns = ["touchThe", "canYouTouchThe", "nowTouchThe"];
        const asked = numberAsked(heard, leadIns);
        const latest = heard.findLast((name) => [...leadIns, "bubblesSmall", "thisIsA"].includes(name));
        if (asked === null || !latest?.endsWith("The")) {
            return null;
        }
        const numeral = numeralsShown(now).find((item) => item.value === asked);
        return numeral ? touchOn(numeral, tally) : null;
    },

    /// Each of the things to count that has not yet greyed.
    letsCount2(now) {
        return itemsShown(now).find(isWhite) ?? null;
    },

    /// The container that holds as many as the number asked, once it is in sight. The number is white while
    /// it is being counted out, before it is asked.
    popIt(now) {
        const numbers = writtenNumbers(now);
        if (numbers.length !== 1 || isWhite(numbers[0])) {
            return null;
        }
        return containersShown(now).find((container) => container.hasArrived && container.count === numbers[0].value) ?? null;
    },

    /// Pick 'em Up: a thing that is clear above the basket, carried into it until it holds the number in the
    /// thought bubble.
    cleanUp(now) {
        const basket = now.scene.findLast((item) => /\/basket[^/]*$/.test(item.image) && onScreen(item));
        if (basket === undefined) {
            return null;
        }
        const box = { left: basket.x - basket.width / 2, right: basket.x + basket.width / 2,
            top: basket.y - basket.height / 2, bottom: basket.y + basket.height / 2 };
        let asked = 0;
        let count = 0;
        for (const number of writtenNumbers(now)) {
            const inside = number.x >= box.left && number.x <= box.right && number.y >= box.top && number.y <= box.bottom;
            inside ? (count = number.value) : (asked = number.value);
        }
        const loose = itemsShown(now).find((item) => item.y + item.height / 2 <= box.top);
        if (count >= asked || loose === undefined) {
            return null;
        }
        return { x: loose.x, y: loose.y, to: { x: basket.x, y: basket.y } };
    },

    /// Puzzle Fun: a numeral carried to its slot. One still over its slot is about to be blown away, or has
    /// just been put back.
    puzzles(now) {
        for (const numeral of numeralsShown(now)) {
            const slot = now.scene.find((item) => bare(item.image) === `slot${numeral.value}` && onScreen(item));
            if (slot === undefined || distance(slot, numeral) < 10 * unit) {
                continue;
            }
            return { x: numeral.x, y: numeral.y, to: { x: slot.x, y: slot.y } };
        }
        return null;
    },

    /// The least of the dots' numbers not yet touched: a touched dot's number is white.
    connectTheDots(now) {
        const untouched = writtenNumbers(now).filter((number) => !isWhite(number));
        if (untouched.length === 0) {
            return null;
        }
        return untouched.reduce((least, number) => (number.value < least.value ? number : least));
    },

    /// The numeral of how many things show, once there are two to choose from.
    tallyUp(now, heard, tally) {
        const numerals = numeralsShown(now);
        if (numerals.length < 2) {
            return null; // they are still to come, or the right one is left alone
        }
        const right = numerals.find((numeral) => numeral.value === itemsShown(now).length);
        return right ? touchOn(right, tally) : null;
    },

    /// Peek a Boo: the number asked for, once it has come all the way out where the guide does not stand. The
    /// page does not tell how far out a number is, so one counts as out once its size has held from one look
    /// to the next.
    peekABooGameChosen(now, heard, tally) {
        const asked = numberAsked(heard, ["canYouFindThe"]);
        const clear = (screen.width / 2) - 50 * unit;
        const sizes = new Map();
        let target = null;
        for (const item of now.scene) {
            const number = item.image.match(/\/aquarium(\d+)\.png$/)?.[1];
            if (number === undefined || item.alpha < 0.99 || item.x < clear || item.x > screen.width) {
                continue;
            }
            sizes.set(number, item.width);
            if (Number(number) === asked && tally.peeking?.get(number) === item.width) {
                target = item;
            }
        }
        tally.peeking = sizes;
        return target;
    },

    /// What's Missing: the row of numbers with its gaps below, the choices above; a choice is carried to the
    /// first gap that one of them fills. A row that is all gaps starts with the smallest choice.
    sequenceSolver(now) {
        const middle = screen.height / 2;
        const row = [];
        const choices = [];
        for (const number of writtenNumbers(now)) {
            (number.y < middle + 5 * unit ? choices : row).push({ ...number, isGap: false });
        }
        for (const slot of now.scene.filter((item) => /\/sequence[^/]*Slot\.png$/.test(item.image))) {
            row.push({ x: slot.x, y: slot.y, isGap: true });
        }
        row.sort((a, b) => a.x - b.x);
        choices.sort((a, b) => a.left - b.left);
        const given = row.findIndex((place) => !place.isGap);
        let number = given >= 0 ? row[given].value - given : Math.min(...choices.map((choice) => choice.value));
        for (const place of row) {
            place.value = place.isGap ? number : place.value;
            ++number;
        }
        const gap = row.find((place) => place.isGap && choices.some((choice) => choice.value === place.value));
        if (gap === undefined) {
            return null;
        }
        const choice = choices.find((candidate) => candidate.value === gap.value);
        return { x: choice.x, y: choice.y, to: { x: gap.x, y: gap.y } };
    },
};

const look = (page) => page.evaluate(() =>
    ({ at: performance.now(), now: window.pemberlin.report(), heard: window.pemberlinBench.heard }));

/// A new tally of the course: what the player has done, and what it has seen.
export function newTally(most = Infinity) {
    return {
        /// The looks at the scene, each with when it was (the page's clock) and how many things showed.
        looks: [], mostShown: 0, touches: 0, gifts: 0, most,
        /// The lessons, each with its game's name and the game time at which it ended.
        lessons: [], inLesson: false, heardBefore: 0, giftOpened: false, over: false,
        progress: "", progressAt: Date.now(),
    };
}

/// Makes one move of the course, as the desktop's test player does: in a lesson it opens the gift when it
/// drops and otherwise makes the game's move; between lessons it presses continue in the toy box, or Play
/// on the title card. Returns true once `tally.most` lessons are over, or once the toy box has no silhouette
/// left after a lesson. Throws when nothing has moved on for two minutes, saying where.
export async function playLessons(page, tally) {
    const { at, now, heard: files } = await look(page);
    const heard = files.map(bare);
    tally.looks.push({ at, shown: now.scene.length });
    tally.mostShown = Math.max(tally.mostShown, now.scene.length);
    watchProgress(now, heard, tally);

    if (now.state !== "game") {
        if (tally.inLesson) {
            tally.inLesson = false;
            tally.lessons.at(-1).ended = now.now;
        }
        tally.heardBefore = heard.length; // the next lesson's announcement comes after
        if (!now.input || tally.lessons.length >= tally.most) {
            return tally.lessons.length >= tally.most;
        }
        if (now.state === "toyBox" && tally.lessons.length > 0 && !now.scene.some((item) => /Slot\.png$/.test(item.image))) {
            tally.over = true; // every toy has come
            return true;
        }
        const next = now.state === "toyBox" ? shown(now, /continueButtonV2\.png$/)
            : now.state === "title" ? shown(now, /title(Play|Continue)ButtonV2\.png$/) : undefined;
        if (next) {
            await page.touchscreen.tap(next.x, next.y);
            await sleep(1500);
        }
        return false;
    }

    const announced = heard.slice(tally.heardBefore).findLast((name) => name in gameNames);
    if (announced === undefined) {
        return false;
    }
    if (!tally.inLesson) {
        tally.inLesson = true;
        tally.giftOpened = false;
        tally.lessons.push({ game: gameNames[announced], began: now.now });
    }
    if (!now.input || shown(now, /starburst\.png$/)) {
        return false;
    }
    const gift = shown(now, /meterGiftLarge1\.png$/);
    if (gift) {
        await page.touchscreen.tap(gift.x, gift.y);
        tally.touches += 1;
        tally.gifts += tally.giftOpened ? 0 : 1;
        tally.giftOpened = true;
        return false;
    }
    const target = moves[announced](now, heard, tally);
    if (target?.to !== undefined) {
        // A drag, by the mouse, which the page takes as one more finger: held until what trails it catches up.
        // What is dragged stays put while the game will not let it go, and the drag is then a miss.
        const mouse = page.mouse;
        await mouse.move(target.x, target.y);
        await mouse.down();
        await mouse.move(target.to.x, target.to.y, { steps: 8 });
        await sleep(500);
        await mouse.up();
        tally.touches += 1;
    } else if (target !== null) {
        await page.touchscreen.tap(target.x, target.y);
        tally.touches += 1;
        await sleep(200); // a quick child's pause between two moves
    }
    return false;
}

/// Notes when the course last moved on: a lesson begun or over, a turn praised, a star or the gift.
function watchProgress(now, heard, tally) {
    const praised = heard.filter((name) => name === "clapping" || name === "dingDing").length;
    const stars = now.scene.filter((item) => /meterStar\.png$/.test(item.image)).length;
    const progress = `${now.state} ${tally.lessons.length} ${praised} ${stars} ${tally.gifts}`;
    if (progress !== tally.progress) {
        tally.progress = progress;
        tally.progressAt = Date.now();
        return;
    }
    if (Date.now() - tally.progressAt > patience) {
        const lesson = tally.lessons.at(-1);
        const where = now.state === "game" ? `lesson ${tally.lessons.length}, ${lesson?.game ?? "not yet announced"}` : now.state;
        const scene = now.scene.filter((item) => item.alpha > 0.5 && onScreen(item))
            .map((item) => `${item.image || JSON.stringify(item.text)} at ${Math.round(item.x)}, ${Math.round(item.y)}` +
                `${isWhite(item) ? "" : ` tinted ${item.tint.map((c) => c.toFixed(2)).join(" ")}`}`);
        throw new Error(`the player is stuck in ${where}: nothing has moved on for ${patience / 1000} s ` +
            `(the game's time ${(now.now / 1000).toFixed(1)} s, input ${now.input ? "on" : "off"}); ` +
            `it last heard ${heard.slice(-8).join(", ")}; the page shows:\n  ${scene.join("\n  ")}`);
    }
}

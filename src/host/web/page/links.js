// Links and the support mail. A browser lets a page open a tab or a mail program only while a person's touch
// counts: within the handler of a finger's lifting or a click, and in some browsers a little while after it.
// The game asks from its own steps, in an animation frame that not every browser counts, and its parental
// gate opens the promotion's link half a second after the last digit; so what the browser would refuse then
// waits for the next moment that the touch still counts.

/// How long a link that the game asked for waits for such a moment.
const patience = 1000;

/// After each touch, the moments at which a link asked for since is opened, in milliseconds: a timer set
/// within a touch's handler for at most a second carries the touch in the browsers that count no frame.
const followUps = [150, 300, 450, 600, 750, 900];

const held = { link: null, asked: 0 };

/// Opens at once if the browser still counts the last touch, else at the next moment that it does.
export function openLink(url) {
    held.link = url;
    held.asked = performance.now();
    if (navigator.userActivation?.isActive) {
        openHeld();
    }
}

/// To be called within the handler of a touch's lifting, a click or a key, once the game has had it.
export function touched() {
    openHeld();
    for (const delay of followUps) {
        setTimeout(openHeld, delay);
    }
}

function openHeld() {
    const url = held.link;
    if (url === null || performance.now() - held.asked > patience) {
        held.link = null;
        return;
    }
    if (url.startsWith("mailto:")) {
        location.href = url;
    } else {
        const tab = window.open(url, "_blank");
        if (tab === null) {
            return; // refused: the next moment may be allowed
        }
        tab.opener = null;
    }
    held.link = null;
}

// The device as far as the browser tells it: its model and its platform's name and version, in the words that
// the game's start-up takes them, from the user agent string and the client hints where the browser has them.

/// Words of an agent's brackets that name no device: security levels, languages, webviews, engine versions,
/// and the form factors and placeholder model that browsers send in place of the real one.
const noModel = /^(U|wv|Mobile|Tablet|K|rv:.*|[a-z]{2}(-[a-z]{2,4})?)$/i;

/// `agent` is navigator.userAgent, `touchPoints` navigator.maxTouchPoints, `hints` the browser's answer for
/// "model" and "platformVersion", or null.
export function deviceOf(agent, touchPoints = 0, hints = null) {
    // Safari's desktop mode on an iPad calls it a Mac; only a Mac that can be touched is one.
    const isIPad = /iPad/.test(agent) || (/Macintosh/.test(agent) && touchPoints > 1);
    if (isIPad || /iPhone|iPod/.test(agent)) {
        // "OS 17_2_1 like Mac OS X"; a Mac's agent has only the frozen "Mac OS X 10_15_7", and there Safari's
        // own version is the system's.
        const system = agent.match(/OS (\d+(?:_\d+)*) like Mac OS X/)?.[1].replaceAll("_", ".");
        const safari = agent.match(/Version\/(\d+(?:\.\d+)*)/)?.[1];
        return { model: isIPad ? "iPad" : "iPhone", platformName: "iPhone OS", platformVersion: system ?? safari ?? "" };
    }
    if (/Android/.test(agent)) {
        return { model: hints?.model || androidModel(agent), platformName: "Android",
            platformVersion: hints?.platformVersion || androidVersion(agent) };
    }
    const platformName = /Windows/.test(agent) ? "Win" : /Mac OS X/.test(agent) ? "Mac OS X"
        : /Linux|CrOS/.test(agent) ? "Linux" : "Web";
    return { model: "Browser", platformName, platformVersion: hints?.platformVersion || "" };
}

/// The words in the agent's first brackets, such as ["Linux", "Android 13", "SM-X700"].
const bracketed = (agent) => (agent.match(/\(([^)]*)\)/)?.[1] ?? "").split(";").map((word) => word.trim());

/// The model that follows the system's version, without the build's number: "Android" when the agent names
/// none, as Firefox's does and as Chrome's reduced agent hides it behind a "K".
function androidModel(agent) {
    const words = bracketed(agent);
    const after = words.findIndex((word) => /^Android\b/.test(word));
    const model = words.slice(after + 1).map((word) => word.replace(/\s*Build\/.*$/, "")).find((word) => word !== "" && !noModel.test(word));
    return model ?? "Android";
}

/// The system's version, unless the agent is Chrome's reduced one, whose "Android 10; K" is the same everywhere.
function androidVersion(agent) {
    const words = bracketed(agent);
    return words.includes("K") ? "" : agent.match(/Android (\d+(?:\.\d+)*)/)?.[1] ?? "";
}

// The list of the site's files, site.json, read once and shared by every module that asks for it.
//
// site.json is {"version": "...", "files": [{"path": "Audio/pop1.mp3", "size": 1234, "hash": "..."}, ...]};
// a map of path to {size, hash} in place of the list is read as well.

let listed = null;

/// A promise of {version, files: Map of path to {size, hash}}; it fails when the list cannot be had.
export function site() {
    listed ??= fetch("site.json").then(async (answer) => {
        if (!answer.ok) {
            throw new Error(`site.json answered ${answer.status}`);
        }
        return siteOf(await answer.json());
    });
    return listed;
}

export function siteOf(json) {
    const entries = Array.isArray(json.files)
        ? json.files.map((file) => [file.path, file])
        : Object.entries(json.files ?? {});
    return { version: String(json.version ?? ""), files: new Map(entries) };
}

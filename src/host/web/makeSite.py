#!/usr/bin/env python3
"""Puts the browser's site together: the page, the module and the resource folder, plain static files, with
site.json listing every file by its path, size and content hash, the pictures with their size too, and a
version that changes whenever any file does. The pictures' hit masks, small and all needed before the first
touch, travel together as hitMasks.json."""

import argparse
import base64
import hashlib
import json
import struct
from pathlib import Path


def picture_size(content: bytes):
    """The width and height of a PNG or a JPEG, or None."""
    if content.startswith(b"\x89PNG\r\n\x1a\n") and content[12:16] == b"IHDR":
        return struct.unpack(">II", content[16:24])
    if content.startswith(b"\xff\xd8"):
        offset = 2
        while offset + 9 <= len(content) and content[offset] == 0xFF:
            marker = content[offset + 1]
            if 0xC0 <= marker <= 0xC2:
                height, width = struct.unpack(">HH", content[offset + 5 : offset + 9])
                return width, height
            offset += 2 + struct.unpack(">H", content[offset + 2 : offset + 4])[0]
    return None


def shipped(page: Path, module: Path, resources: Path):
    """Each file of the site, by its path there, from where it comes, and the hit masks by their paths."""
    files = {"pemberlin.wasm": module}
    masks = {}
    for source in sorted(resources.rglob("*")):
        relative = source.relative_to(resources)
        if not source.is_file() or any(part.startswith(".") for part in relative.parts):
            continue
        if source.suffix == ".pbm":
            masks[relative.as_posix()] = source
        else:
            files[relative.as_posix()] = source
    for source in sorted(page.iterdir()):
        if source.is_file():
            files[source.name] = source
    return files, masks


def main():
    options = argparse.ArgumentParser(description=__doc__)
    for name in ("page", "module", "resources", "out"):
        options.add_argument(f"--{name}", type=Path, required=True)
    options.add_argument("--version", required=True)
    arguments = options.parse_args()

    out: Path = arguments.out
    files, masks = shipped(arguments.page, arguments.module, arguments.resources)
    bundle = {path: base64.b64encode(source.read_bytes()).decode() for path, source in masks.items()}
    contents = {path: source.read_bytes() for path, source in files.items()}
    contents["hitMasks.json"] = json.dumps(bundle, separators=(",", ":"), sort_keys=True).encode()
    listed = []
    everything = hashlib.sha256()
    for path, content in contents.items():
        target = out / path
        if not target.is_file() or target.read_bytes() != content:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
        digest = hashlib.sha256(content).hexdigest()[:20]
        everything.update(f"{path} {digest}\n".encode())
        entry = {"path": path, "size": len(content), "hash": digest}
        if size := picture_size(content):
            entry["width"], entry["height"] = size
        listed.append(entry)

    kept = set(contents) | {"site.json"}
    for stale in sorted(out.rglob("*"), reverse=True):
        relative = stale.relative_to(out).as_posix()
        if stale.is_file() and relative not in kept:
            stale.unlink()
        elif stale.is_dir() and not any(stale.iterdir()):
            stale.rmdir()

    version = f"{arguments.version}-{everything.hexdigest()[:12]}"
    site = json.dumps({"version": version, "files": listed}, separators=(",", ":"))
    (out / "site.json").write_text(site + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

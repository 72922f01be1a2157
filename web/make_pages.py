#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Writes the page that runs the game: `folder` for a static file server (the
page carries its script and style, and names the program, the pictures and
the font beside it; with the app manifest and the service worker that keeps
the site for offline play), `single` for one self-contained file that plays
from disk (every file inlined)."""
import argparse
import base64
import hashlib
import json
import mimetypes
from pathlib import Path

KINDS = {".gif": "image/gif", ".jpg": "image/jpeg", ".ico": "image/x-icon", ".ttf": "font/ttf"}


def data_url(path: Path) -> str:
    kind = KINDS.get(path.suffix) or mimetypes.guess_type(path.name)[0]
    return f"data:{kind};base64," + base64.b64encode(path.read_bytes()).decode("ascii")


def inline_script(text: str) -> str:
    return "<script>" + text.replace("</script", "<\\/script") + "</script>"


def first_frame_pictures(window: dict) -> list:
    """Each picture of the first frame with its double-density file."""
    return [(window["picture"], window["dense"])] + [
        (row["picture"], row["dense"]) for row in window["controls"] if row["firstFrame"] and row["picture"]]


def preloads(window: dict) -> str:
    """Links that start the first frame's pictures loading with the page, not
    once its window is laid out. Nothing else is asked for before that frame
    (a browser opens few connections to one server at a time): the font
    comes with the first layout that needs it, the program after the frame."""
    links = []
    for name, double in first_frame_pictures(window):
        links.append(f'<link rel="preload" as="image" href="pictures/{name}" '
                     f'imagesrcset="pictures/{name} 1x, pictures/{double} 2x">')
    return "\n".join(links) + "\n"


def program_after_first_frame(start_script: Path, program: Path, next_view: list) -> str:
    """The program loads, compiles and takes the window over once the page
    has drawn the title, so that it does not hold up the first frame; the
    next view's pictures come with it (page_start.js)."""
    files = {"program": program.name, "code": program.with_suffix(".wasm").name, "nextView": next_view,
             "worker": WORKER, "manifest": MANIFEST}
    return inline_script(start_script.read_text(encoding="utf-8") + f"miracorteStart.begin({json.dumps(files)});\n")


WORKER = "service_worker.js"
MANIFEST = "manifest.webmanifest"
DESK = "#3a6ea5"  # the page's colour round the window (window_page.css)


def manifest(window: dict, icons: list) -> str:
    """What a browser installs the page as: its own window, held on its side
    as the game's window is wider than high."""
    entries = []
    for icon in icons:
        size = icon.stem.rsplit("-", 1)[1]
        entries.append({"src": f"icons/{icon.name}", "sizes": f"{size}x{size}", "type": "image/png",
                        "purpose": "maskable" if "maskable" in icon.name else "any"})
    return json.dumps({
        "name": window["caption"],
        "short_name": window["caption"],
        "lang": "ja",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "landscape",
        "theme_color": DESK,
        "background_color": DESK,
        "icons": entries,
    }, ensure_ascii=False, indent=2) + "\n"


def site_files(site: Path) -> dict:
    """Every file the site serves but the worker itself, by path, with its
    SHA-256."""
    return {path.relative_to(site).as_posix(): hashlib.sha256(path.read_bytes()).hexdigest()
            for path in sorted(site.rglob("*")) if path.is_file() and path.name != WORKER}


def write_worker(template: Path, site: Path) -> None:
    files = site_files(site)
    version = hashlib.sha256("".join(f"{path} {digest}\n" for path, digest in files.items()).encode()).hexdigest()
    text = template.read_text(encoding="utf-8").replace("@VERSION@", version[:16])
    text = text.replace("@FILES@", json.dumps(files, indent=2))
    (site / WORKER).write_text(text, encoding="utf-8")


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["folder", "single"])
    parser.add_argument("--template", type=Path, required=True)
    parser.add_argument("--css", type=Path, required=True)
    parser.add_argument("--page-script", type=Path, required=True)
    parser.add_argument("--program", type=Path, required=True)
    parser.add_argument("--pictures", type=Path, required=True)
    parser.add_argument("--font", type=Path, required=True)
    parser.add_argument("--window", type=Path, required=True, help="the window as the page builds it")
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("--start-css", type=Path, required=True)
    parser.add_argument("--start-script", type=Path, help="folder: loads the program, reports its failures")
    parser.add_argument("--early-script", type=Path, help="folder: keeps presses until the program takes over")
    parser.add_argument("--worker", type=Path, help="folder: the service worker's template")
    parser.add_argument("--icons", type=Path, nargs="*", default=[], help="folder: the installed page's icons")
    parser.add_argument("--next-view", nargs="*", default=[], help="folder: pictures a press on the title shows")
    args = parser.parse_args()

    window_text = args.window.read_text(encoding="utf-8")
    window = json.loads(window_text)
    # The page draws the window from it as it opens; the program checks it
    # describes the same window before it takes it over.
    drawn_early = inline_script("globalThis.miracorteWindow = " + json.dumps(window_text) + ";")
    icon = "pictures/" + window["icon"]
    start_css = args.start_css.read_text(encoding="utf-8")
    if args.mode == "folder":
        parts = {
            "@ICON@": icon,
            "@STYLE@": f"<style>{args.css.read_text(encoding='utf-8')}{start_css}</style>",
            "@EARLY@": preloads(window),
            "@THEME@": f'<meta name="theme-color" content="{DESK}">',
            # Before the window is drawn: a press on the title is kept from
            # the moment it shows, though the page may still be coming.
            "@START@": inline_script(args.early_script.read_text(encoding="utf-8")),
            "@FILES@": drawn_early,
            "@PAGE_SCRIPT@": inline_script(args.page_script.read_text(encoding="utf-8")),
            "@PROGRAM@": program_after_first_frame(args.start_script, args.program, args.next_view),
        }
    else:
        files = {f"pictures/{p.name}": data_url(p) for p in sorted(args.pictures.iterdir())
                 if p.suffix in (".gif", ".jpg", ".ico")}
        css = args.css.read_text(encoding="utf-8").replace(
            'url("fonts/window-gothic.ttf")', f'url("{data_url(args.font)}")')
        parts = {
            "@ICON@": files[icon],
            "@STYLE@": f"<style>{css}{start_css}</style>",
            "@EARLY@": "",
            "@THEME@": "",
            "@START@": "",
            "@FILES@": inline_script("globalThis.miracorteFiles = " + json.dumps(files) + ";") + drawn_early,
            "@PAGE_SCRIPT@": inline_script(args.page_script.read_text(encoding="utf-8")),
            "@PROGRAM@": inline_script(args.program.read_text(encoding="utf-8")),
        }
    page = args.template.read_text(encoding="utf-8")
    for marker, text in parts.items():
        page = page.replace(marker, text)
    args.output.write_text(page, encoding="utf-8")
    if args.mode == "folder":
        site = args.output.parent
        (site / "icons").mkdir(exist_ok=True)
        for icon_file in args.icons:
            (site / "icons" / icon_file.name).write_bytes(icon_file.read_bytes())
        (site / MANIFEST).write_text(manifest(window, args.icons), encoding="utf-8")
        write_worker(args.worker, site)


if __name__ == "__main__":
    main()

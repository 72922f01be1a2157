#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""Writes the page that runs the game: `folder` for a static file server (the
page carries its script and style, and names the program, the pictures and
the font beside it), `single` for one self-contained file that plays from
disk (every file inlined)."""
import argparse
import base64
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


def program_after_first_frame(program: Path) -> str:
    """The program loads, compiles and takes the window over once the page
    has drawn the title, so that it does not hold up the first frame. Its
    code is fetched and compiled beside its script, not after it."""
    wasm = program.with_suffix(".wasm").name
    return inline_script("miracortePage.afterFirstFrame(() => {\n"
                         f"  const compiling = WebAssembly.compileStreaming(fetch('{wasm}'));\n"
                         "  globalThis.Module = { instantiateWasm(imports, receive) {\n"
                         "    compiling.then((module) => WebAssembly.instantiate(module, imports))\n"
                         "      .then((instance) => receive(instance));\n"
                         "    return {};\n"
                         "  } };\n"
                         "  const script = document.createElement('script');\n"
                         f"  script.src = '{program.name}';\n"
                         "  document.body.append(script);\n"
                         "});")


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
    args = parser.parse_args()

    window_text = args.window.read_text(encoding="utf-8")
    window = json.loads(window_text)
    # The page draws the window from it as it opens; the program checks it
    # describes the same window before it takes it over.
    drawn_early = inline_script("globalThis.miracorteWindow = " + json.dumps(window_text) + ";")
    icon = "pictures/" + window["icon"]
    if args.mode == "folder":
        parts = {
            "@ICON@": icon,
            "@STYLE@": f"<style>{args.css.read_text(encoding='utf-8')}</style>",
            "@EARLY@": preloads(window),
            "@FILES@": drawn_early,
            "@PAGE_SCRIPT@": inline_script(args.page_script.read_text(encoding="utf-8")),
            "@PROGRAM@": program_after_first_frame(args.program),
        }
    else:
        files = {f"pictures/{p.name}": data_url(p) for p in sorted(args.pictures.iterdir())
                 if p.suffix in (".gif", ".jpg", ".ico")}
        css = args.css.read_text(encoding="utf-8").replace(
            'url("fonts/window-gothic.ttf")', f'url("{data_url(args.font)}")')
        parts = {
            "@ICON@": files[icon],
            "@STYLE@": f"<style>{css}</style>",
            "@EARLY@": "",
            "@FILES@": inline_script("globalThis.miracorteFiles = " + json.dumps(files) + ";") + drawn_early,
            "@PAGE_SCRIPT@": inline_script(args.page_script.read_text(encoding="utf-8")),
            "@PROGRAM@": inline_script(args.program.read_text(encoding="utf-8")),
        }
    page = args.template.read_text(encoding="utf-8")
    for marker, text in parts.items():
        page = page.replace(marker, text)
    args.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()

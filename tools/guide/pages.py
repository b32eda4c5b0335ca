#!/usr/bin/env python3
"""The parts of the guide's pages that the plug-ins themselves make.

    pages.py [--check] [--only menus|examples] PLAYER [ARG ...]

PLAYER (with its ARGs, e.g. tools/wine-run build/test/bin/player.exe) plays
the scripts. Each page of docs/ holds two kinds of generated part between
markers, which this script fills in:

    <!-- menu: OBJECT KIND -->        a menu table: every event of that kind,
    ...                               from one `reference` script; each row
    <!-- end menu -->                 carries an anchor OBJECT-KIND-CODE
                                      (glimmet-action-4) that links can name

    <!-- example: SCENE -->           the scene tools/guide/scenes/SCENE.txt
    ...                               walked through: each line with the value
    <!-- end example -->              the object printed for it

The scenes play from a copy of tools/guide/scenes, where the pictures they
load lie and where the pictures they save land. With --check nothing is
written: what the plug-ins give now is compared with the pages, and any
difference is printed with exit status 1 (the guide would say what the
objects no longer do). --only limits the work to one kind of part. With the
examples, the pages' pictures are checked too: each has alt text and lies in
docs/images, and docs/ holds no picture that no page shows.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DOCS = os.path.join(ROOT, "docs")
SCENES = os.path.join(ROOT, "tools", "guide", "scenes")
PAGES = ["index.md", "sort.md", "glimmet.md", "draw.md", "viewer.md"]

# Object name in the markers, the plug-in's file name, the page that must
# hold its three menus.
OBJECTS = [("sort", "sort", "sort.md"), ("glimmet", "Vistane", "glimmet.md"), ("draw", "Quorvel", "draw.md")]
KINDS = ["conditions", "actions", "expressions"]

PARAMETER_KINDS = {
    1: "number",
    22: "number",
    23: "comparison",
    24: "colour",
    40: "file name",
}

PICTURE = re.compile(r"!\[([^\]]*)\]\(([^)\s]+)\)")
MENU = re.compile(r"(<!-- menu: (\w+) (\w+) -->\n)(.*?)(<!-- end menu -->)", re.S)
EXAMPLE = re.compile(r"(<!-- example: (\w+) -->\n)(.*?)(<!-- end example -->)", re.S)


def play(player, scripts, walk_through=False):
    """Plays the scripts {name: path} in one player process, from the scenes'
    folder copy: {name: [line, ...]}. A script that stops on a bad line
    stops the whole run, with the player's reason."""
    options = ["--walk-through"] if walk_through else []
    names = {os.path.basename(path): name for name, path in scripts.items()}
    run = subprocess.run(player + options + [scripts[name] for name in sorted(scripts)], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.stderr.write(run.stderr.decode("utf-8", "replace"))
        raise SystemExit(f"pages.py: the player stopped (exit status {run.returncode})")
    lines, current = {}, None
    for line in run.stdout.decode("utf-8").replace("\r\n", "\n").split("\n"):
        if line.startswith("== "):
            current = names[os.path.basename(line[3:].replace("\\", "/"))]
            lines[current] = []
        elif current:
            lines[current].append(line)
    if len(scripts) == 1:  # a single script's output has no "==" line
        lines = {next(iter(scripts)): run.stdout.decode("utf-8").replace("\r\n", "\n").split("\n")}
    return lines


# --- menus ----------------------------------------------------------------------


def references(player, folder):
    scripts = {}
    for name, dll, _ in OBJECTS:
        for kind in KINDS:
            path = os.path.join(folder, f"reference_{name}_{kind}.txt")
            with open(path, "w") as script:
                script.write(f"load p {dll}\nreference p {kind}\n")
            scripts[(name, kind)] = path
    return {key: [line for line in lines if line] for key, lines in play(player, scripts).items()}


def unaccelerated(text):
    """A menu text without the "&" that marks its access key."""
    return re.sub(r"&(.)", r"\1", text)


def cell(text):
    """A table cell's text: "|" would end the cell and a "$" may start
    mathematics on some renderers ("Brush style $(")."""
    return text.replace("|", "\\|").replace("$", "\\$")


def shown_sentence(text, kind):
    """The display string as the event list shows it: the object's name and
    each parameter in angle quotes, the flag characters taken away."""
    if kind == "expressions":
        return text
    if len(text) >= 2 and text[0] in "01" and text[1] in "01":
        names_object = text[0] == "1"
        text = text[2:]
        number = 0
        out = ""
        for piece_index, piece in enumerate(text.split("%s")):
            if piece_index > 0:
                if names_object and piece_index == 1:
                    out += "‹object›"
                else:
                    number += 1
                    out += f"‹{number}›"
            out += piece
        return out
    return re.sub(r"%([01])", lambda m: f"‹{int(m.group(1)) + 1}›", text)


def condition_returns(flags):
    if flags == 0x0220:
        return "true or false"
    if flags == 0x0020:
        return "a value the comparison tests"
    if flags == 0:
        return "raised by the object when it happens"
    return f"flags 0x{flags:04X}"


def anchor(name, kind, code):
    """The id of an event's row: stable as long as the event keeps its code."""
    return f"{name}-{kind[:-1]}-{code}"


def menu_table(name, kind, lines):
    heads = ["Menu", "Code", "Event editor shows", "Parameters"]
    if kind == "conditions":
        heads.append("Result")
    rows = ["| " + " | ".join(heads) + " |", "|" + "---|" * len(heads)]
    for line in lines:
        fields = line.split("\t")
        path, code = unaccelerated(fields[0]), fields[1]
        if code == "-1":
            rows.append(f"| {cell(path)} | – | (no event) | |" + (" |" if kind == "conditions" else ""))
            continue
        sentence, flags, parameters = fields[2], int(fields[3]), fields[4:]
        shown = shown_sentence(sentence, kind)
        if kind == "expressions":
            shown = sentence + ", ".join(f"‹{i + 1}›" for i in range(len(parameters))) + ")"
        described = []
        for number, parameter in enumerate(parameters, 1):
            parameter_kind, _, title = parameter.partition(" ")
            kind_name = PARAMETER_KINDS.get(int(parameter_kind), "kind " + parameter_kind)
            described.append(f"{number}. {unaccelerated(title)} ({kind_name})")
        code_cell = f'<a id="{anchor(name, kind, code)}"></a>{code}'
        row = [cell(path), code_cell, cell(shown), cell("<br>".join(described)) or "–"]
        if kind == "conditions":
            row.append(condition_returns(flags))
        rows.append("| " + " | ".join(row) + " |")
    return "\n".join(rows) + "\n"


# --- examples -------------------------------------------------------------------


def examples_named(texts):
    return sorted({m.group(2) for text in texts.values() for m in EXAMPLE.finditer(text)})


def walk_throughs(player, folder, names):
    scripts = {}
    for name in names:
        if not os.path.isfile(os.path.join(SCENES, name + ".txt")):
            raise SystemExit(f"pages.py: no scene tools/guide/scenes/{name}.txt for the example '{name}'")
        scripts[name] = os.path.join(folder, name + ".txt")
    return play(player, scripts, walk_through=True) if scripts else {}


def example_block(lines):
    """The walk-through as the page shows it: the scene's comments as comment
    lines again, every line moved to the left margin, in a code block."""
    shown = []
    for line in lines:
        if not line:
            shown.append("")
        elif line.startswith("  "):
            shown.append(line[2:])
        else:
            shown.append("# " + line)
    while shown and not shown[0]:
        shown.pop(0)
    while shown and not shown[-1]:
        shown.pop()
    return "```text\n" + "\n".join(shown) + "\n```\n"


# --- pictures ---------------------------------------------------------------------


def picture_faults(texts):
    """What is wrong with the pages' pictures: one without alt text, one
    that is not in docs/images, and a file there no page shows."""
    faults, shown = [], set()
    for page, text in texts.items():
        for alt, path in PICTURE.findall(text):
            shown.add(os.path.normpath(os.path.join(DOCS, path)))
            if not alt.strip():
                faults.append(f"docs/{page}: the picture {path} has no alt text")
            if not os.path.isfile(os.path.join(DOCS, path)):
                faults.append(f"docs/{page}: the picture {path} does not exist")
            elif not os.path.normpath(path).startswith("images" + os.sep):
                faults.append(f"docs/{page}: the picture {path} lies outside docs/images")
    for root, _, files in os.walk(DOCS):
        for name in files:
            path = os.path.normpath(os.path.join(root, name))
            if not name.endswith(".md") and path not in shown:
                faults.append(f"{os.path.relpath(path, ROOT)} is shown by no page")
    return sorted(faults)


# --- the pages ------------------------------------------------------------------


def fill_page(page, text, menus, examples):
    def fill_menu(match):
        key = (match.group(2), match.group(3))
        if key not in menus:
            raise SystemExit(f"{page}: no menu '{key[0]} {key[1]}'")
        return match.group(1) + menu_table(key[0], key[1], menus[key]) + match.group(5)

    def fill_example(match):
        return match.group(1) + example_block(examples[match.group(2)]) + match.group(4)

    if menus is not None:
        text = MENU.sub(fill_menu, text)
    if examples is not None:
        text = EXAMPLE.sub(fill_example, text)
    return text


def main(argv):
    check = "--check" in argv
    argv = [a for a in argv if a != "--check"]
    only = None
    if argv[:1] == ["--only"]:
        only, argv = argv[1], argv[2:]
        if only not in ("menus", "examples"):
            sys.stderr.write(__doc__)
            return 2
    player = argv
    if not player:
        sys.stderr.write(__doc__)
        return 2
    texts = {}
    for page in PAGES:
        with open(os.path.join(DOCS, page), encoding="utf-8") as f:
            texts[page] = f.read()

    drifted = False
    with tempfile.TemporaryDirectory() as folder:
        work = os.path.join(folder, "scenes")
        shutil.copytree(SCENES, work)
        menus = references(player, work) if only in (None, "menus") else None
        examples = walk_throughs(player, work, examples_named(texts)) if only in (None, "examples") else None

    if examples is not None:
        for fault in picture_faults(texts):
            print(fault)
            drifted = True
    if menus is not None:
        for name, _, page in OBJECTS:
            found = {(m.group(2), m.group(3)) for m in MENU.finditer(texts[page])}
            missing = [kind for kind in KINDS if (name, kind) not in found]
            if missing:
                print(f"{page}: no table for the {', '.join(missing)} of {name}")
                drifted = True
    for page in PAGES:
        old = texts[page]
        new = fill_page(page, old, menus, examples)
        if new == old:
            continue
        if check:
            drifted = True
            sys.stdout.writelines(
                difflib.unified_diff(old.splitlines(True), new.splitlines(True), "docs/" + page, "played now"))
        else:
            with open(os.path.join(DOCS, page), "w", encoding="utf-8") as f:
                f.write(new)
            print(f"docs/{page}: written")
    if check and drifted:
        print("the guide differs from what the plug-ins give now: run ./run docs")
    return 1 if drifted else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

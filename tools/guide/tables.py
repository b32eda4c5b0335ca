#!/usr/bin/env python3
"""The guide's menu tables, made from the plug-ins' own catalogues.

    tables.py [--check] PLAYER [ARG ...]

PLAYER (with its ARGs, e.g. tools/wine-run build/test/bin/player.exe) plays
one `reference` script per object and kind; each page of docs/ holds a
table between the markers

    <!-- menu: OBJECT KIND -->   (and <!-- menu: sort example -->)
    ...
    <!-- end menu -->

which this script fills in. With --check nothing is written: the tables the
plug-ins give now are compared with the pages, and any difference is printed
with exit status 1 (the guide would have drifted from what ships).
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DOCS = os.path.join(ROOT, "docs")

# Object name in the markers, the plug-in's file name, its page.
OBJECTS = [("sort", "sort", "sort.md"), ("glimmet", "Vistane", "glimmet.md"), ("draw", "Quorvel", "draw.md")]
KINDS = ["conditions", "actions", "expressions"]

PARAMETER_KINDS = {
    1: "number",
    22: "number",
    23: "comparison",
    24: "colour",
    40: "file name",
}

# The Sort page's worked example: these values sorted both ways, read back
# through the object's own expressions. Two equal values show how ties keep
# their order.
SORT_EXAMPLE = [5, 3, 9, 3, 1]

MARKER = re.compile(r"(<!-- menu: (\w+) (\w+) -->\n)(.*?)(<!-- end menu -->)", re.S)


def run_player(player):
    """Plays every reference script in one player process: {(object, kind): [line, ...]}."""
    with tempfile.TemporaryDirectory() as folder:
        scripts = {}
        for name, dll, _ in OBJECTS:
            for kind in KINDS:
                path = os.path.join(folder, f"{name}_{kind}.txt")
                with open(path, "w") as script:
                    script.write(f"load p {dll}\nreference p {kind}\n")
                scripts[os.path.basename(path)] = (name, kind)
        example = os.path.join(folder, "sort_example.txt")
        with open(example, "w") as script:
            script.write(sort_example_script())
        scripts[os.path.basename(example)] = ("sort", "example")
        paths = [os.path.join(folder, f) for f in sorted(scripts)]
        output = subprocess.run(player + paths, check=True, stdout=subprocess.PIPE).stdout.decode("utf-8")
    lines = {}
    current = None
    for line in output.replace("\r\n", "\n").split("\n"):
        if line.startswith("== "):
            current = scripts[os.path.basename(line[3:].replace("\\", "/"))]
            lines[current] = []
        elif line and current:
            lines[current].append(line)
    return lines


def unaccelerated(text):
    """A menu text without the "&" that marks its access key."""
    return re.sub(r"&(.)", r"\1", text)


def sort_example_script():
    n = len(SORT_EXAMPLE)
    lines = ["load s sort", f"create 1 s 0 0 i32@20={n}"]
    lines += [f"action 1 0 {i} {v}" for i, v in enumerate(SORT_EXAMPLE, 1)]
    lines += [f"expression 1 0 {i}" for i in range(1, n + 1)]
    for sort_code in (1, 6):  # increasing, decreasing
        lines.append(f"action 1 {sort_code} 1 {n}")
        lines += [f"expression 1 1 {i}" for i in range(1, n + 1)]
        lines += [f"expression 1 2 {i}" for i in range(1, n + 1)]
    return "\n".join(lines) + "\n"


def sort_example_table(lines):
    """The values the example script printed, as a table: what `create`, the
    "Set value" and the sort actions printed is skipped."""
    n = len(SORT_EXAMPLE)
    values = lines[1 + n:]
    rows = [("Value, `GetValue(` (the array)", values[0:n])]
    at = n
    for order in ("increasing", "decreasing"):
        at += 1  # the sort action's result
        rows.append((f"`GetSort(` after \"Sort array {order} order\" from 1 to {n}", values[at:at + n]))
        rows.append((f"`GetAddress(` (where each came from)", values[at + n:at + 2 * n]))
        at += 2 * n
    out = ["| Position | " + " | ".join(str(i) for i in range(1, n + 1)) + " |", "|---|" + "---|" * n]
    out += [f"| {name} | " + " | ".join(row) + " |" for name, row in rows]
    return "\n".join(out) + "\n"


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


def table(kind, lines):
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
            described.append(f"{number}. {unaccelerated(title)} ({PARAMETER_KINDS.get(int(parameter_kind), 'kind ' + parameter_kind)})")
        row = [cell(path), code, cell(shown), cell("<br>".join(described)) or "–"]
        if kind == "conditions":
            row.append(condition_returns(flags))
        rows.append("| " + " | ".join(row) + " |")
    return "\n".join(rows) + "\n"


def main(argv):
    check = argv[:1] == ["--check"]
    player = argv[1:] if check else argv
    if not player:
        sys.stderr.write(__doc__)
        return 2
    references = run_player(player)
    drifted = False
    for name, _, page in OBJECTS:
        path = os.path.join(DOCS, page)
        with open(path, encoding="utf-8") as f:
            old = f.read()

        def fill(match):
            key = (match.group(2), match.group(3))
            if key not in references:
                raise SystemExit(f"{page}: no menu '{key[0]} {key[1]}'")
            made = sort_example_table(references[key]) if key[1] == "example" else table(key[1], references[key])
            return match.group(1) + made + match.group(5)

        new = MARKER.sub(fill, old)
        found = {(m.group(2), m.group(3)) for m in MARKER.finditer(old)}
        missing = [kind for kind in KINDS if (name, kind) not in found]
        if missing:
            print(f"{page}: no table for the {', '.join(missing)} of {name}")
            drifted = True
        if new == old:
            continue
        if check:
            drifted = True
            sys.stdout.writelines(
                difflib.unified_diff(old.splitlines(True), new.splitlines(True), "docs/" + page, "generated now"))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print(f"docs/{page}: tables written")
    if check and drifted:
        print("the guide's tables differ from the plug-ins' catalogues: run ./run docs")
    return 1 if check and drifted else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

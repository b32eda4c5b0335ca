#!/usr/bin/env python3
"""check_bundle.py ZIP [MACHINE_PATH ...]

Checks a release zip as a user receives it:
  - one folder holds everything, with SHA256SUMS listing every other file
    once and each with its right sum;
  - LICENSE and THIRD-PARTY-NOTICES are there, the notices with the
    libjpeg-turbo and IJG texts and the acknowledgment the IJG licence asks
    for;
  - every deliverable is stripped (no .debug_ section) and names its debug
    file (.gnu_debuglink);
  - every link and picture of the guide's pages is a file of the bundle;
  - no file names a path of the build machine: none of MACHINE_PATH (the
    source and build folders, the home folder, ...) nor any of the usual
    roots of one (/home/, /tmp/, ...).
Prints each problem and exits 1; prints a summary line and exits 0.
"""
import hashlib
import os
import posixpath
import subprocess
import sys
import tempfile
import zipfile

from guide_html import local_path, references

DELIVERABLES = ["sort.dll", "Vistane.dll", "Quorvel.dll", "Tesmera.exe"]
NOTICE_TEXTS = [
    "This software is based in part on the work of the Independent JPEG Group.",
    "The IJG licence",
    "The Modified (3-clause) BSD licence",
    "Redistributions in binary form must reproduce the above copyright notice",
    "The MinGW-w64 runtime",
]
MACHINE_ROOTS = ["/home/", "/root/", "/tmp/", "/work/", "/build/", "/usr/", "/var/", "/opt/"]
OBJDUMP = "x86_64-w64-mingw32-objdump"


def section_names(data):
    """The section names of a PE file, as objdump reads them."""
    with tempfile.NamedTemporaryFile(suffix=".pe") as f:
        f.write(data)
        f.flush()
        dump = subprocess.run([OBJDUMP, "-h", f.name], capture_output=True, text=True, check=True).stdout
    rows = [line.split() for line in dump.splitlines()]
    return [row[1] for row in rows if len(row) >= 7 and row[0].isdigit()]


def read_bundle(zip_path):
    """{name inside the top folder: bytes}, and the problems of the layout."""
    problems = []
    with zipfile.ZipFile(zip_path) as archive:
        members = [i for i in archive.infolist() if not i.is_dir()]
        tops = {m.filename.split("/", 1)[0] for m in members}
        if len(tops) != 1 or any("/" not in m.filename for m in members):
            return {}, [f"{zip_path}: not one folder holding everything ({', '.join(sorted(tops))})"]
        files = {m.filename.split("/", 1)[1]: archive.read(m) for m in members}
    return files, problems


def check_sums(files):
    problems = []
    if "SHA256SUMS" not in files:
        return ["SHA256SUMS is missing"]
    listed = {}
    for line in files["SHA256SUMS"].decode("utf-8").splitlines():
        digest, _, name = line.partition("  ")
        if name in listed:
            problems.append(f"SHA256SUMS lists {name} twice")
        listed[name] = digest
    for name, digest in sorted(listed.items()):
        if name not in files:
            problems.append(f"SHA256SUMS lists {name}, which the bundle lacks")
        elif hashlib.sha256(files[name]).hexdigest() != digest:
            problems.append(f"{name}: its SHA-256 is not the one SHA256SUMS gives")
    for name in sorted(set(files) - set(listed) - {"SHA256SUMS"}):
        problems.append(f"{name} is not in SHA256SUMS")
    return problems


def check_notices(files):
    problems = [f"{name} is missing" for name in ("LICENSE", "THIRD-PARTY-NOTICES") if name not in files]
    notices = files.get("THIRD-PARTY-NOTICES", b"").decode("utf-8").replace("\r\n", "\n")
    for text in NOTICE_TEXTS:
        if "THIRD-PARTY-NOTICES" in files and text not in notices:
            problems.append(f"THIRD-PARTY-NOTICES lacks {text!r}")
    return problems


def check_deliverables(files):
    problems = []
    for name in DELIVERABLES:
        if name not in files:
            problems.append(f"{name} is missing")
            continue
        sections = section_names(files[name])
        debug = [s for s in sections if s.startswith(".debug")]
        if debug:
            problems.append(f"{name} carries debug information: {' '.join(debug)}")
        if ".gnu_debuglink" not in sections:
            problems.append(f"{name} names no debug file (.gnu_debuglink)")
    return problems


def check_guide(files):
    problems = []
    for page in sorted(n for n in files if n.startswith("guide/") and n.endswith(".html")):
        found = references(files[page].decode("utf-8"))
        for address in found.links + found.pictures:
            path = local_path(address)
            if path is None:
                continue
            target = posixpath.normpath(posixpath.join(posixpath.dirname(page), path))
            if target not in files:
                problems.append(f"{page}: {address} is not a file of the bundle")
    return problems


def check_paths(files, machine_paths):
    problems = []
    needles = [p.rstrip("/") + "/" for p in machine_paths if p.strip("/")] + MACHINE_ROOTS
    for name, data in sorted(files.items()):
        for needle in needles:
            for encoded in (needle.encode(), needle.encode("utf-16-le")):
                if encoded in data:
                    problems.append(f"{name} names a path of the build machine: {needle}")
                    break
            else:
                continue
            break
    return problems


def check(zip_path, machine_paths):
    files, problems = read_bundle(zip_path)
    if files:
        problems += check_sums(files) + check_notices(files) + check_deliverables(files)
        problems += check_guide(files) + check_paths(files, machine_paths)
    return files, problems


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    zip_path = sys.argv[1]
    files, problems = check(zip_path, [os.path.abspath(p) for p in sys.argv[2:]])
    for problem in problems:
        print(f"check-bundle: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"check-bundle: {os.path.basename(zip_path)}: {len(files)} files, each with its right sum; notices "
          f"present; deliverables stripped; guide links whole; no path of the build machine")
    return 0


if __name__ == "__main__":
    sys.exit(main())

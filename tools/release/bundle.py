#!/usr/bin/env python3
"""bundle.py PRODUCT_BIN SOURCE OUT VERSION EPOCH

Lays out a release of the deliverables in PRODUCT_BIN (stripped, with their
NAME.debug files and NAME.map linker maps beside them) as OUT/NAME-VERSION/
and OUT/NAME-VERSION.zip, and puts the debug files in OUT/debug/. SOURCE is
the source tree (the sample skin and page, docs/, LICENSE, release/). EPOCH
(seconds since 1970, the commit's time) dates every file of the bundle and
of the zip, so the same inputs give the same bytes.
"""
import datetime
import hashlib
import os
import shutil
import sys
import zipfile

from guide_html import GuideError, build_guide
from notices import NoticeError, third_party_notices

NAME = "frame-plugins"
DELIVERABLES = ["sort.dll", "Vistane.dll", "Quorvel.dll", "Tesmera.exe"]
# The files of the sample skin the viewer reads (not the script that makes
# the bitmaps).
SKIN_FILES = (".ini", ".bmp")
# Read on Windows, where the oldest editors want CR LF line ends.
TEXT_FILES = ["README.txt", "LICENSE", "THIRD-PARTY-NOTICES"]


def write_text(path, text):
    with open(path, "wb") as f:
        f.write(text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8"))


def bundle_files(root):
    """Every file under root, relative to it with "/", in order."""
    found = []
    for folder, _, files in os.walk(root):
        for name in files:
            found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def sha256_of(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def write_zip(folder, zip_path, epoch):
    """The folder as a zip: members in name order under the folder's name,
    each dated EPOCH (UTC, as the zip format keeps no zone), one mode, no
    extra fields."""
    stamp = datetime.datetime.fromtimestamp(max(epoch, 315532800), datetime.timezone.utc).timetuple()[:6]
    top = os.path.basename(folder)
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in bundle_files(folder):
            info = zipfile.ZipInfo(f"{top}/{name}", date_time=stamp)
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


def make_bundle(product_bin, source, out, version, epoch):
    folder = os.path.join(out, f"{NAME}-{version}")
    zip_path = folder + ".zip"
    debug = os.path.join(out, "debug")
    for old in (folder, debug):
        shutil.rmtree(old, ignore_errors=True)
    if os.path.exists(zip_path):
        os.remove(zip_path)
    os.makedirs(folder)
    os.makedirs(debug)

    maps = {}
    for name in DELIVERABLES:
        built = os.path.join(product_bin, name)
        shutil.copyfile(built, os.path.join(folder, name))
        shutil.copyfile(built + ".debug", os.path.join(debug, name + ".debug"))
        with open(os.path.join(product_bin, os.path.splitext(name)[0] + ".map"), encoding="utf-8") as f:
            maps[name] = f.read()

    sample = os.path.join(source, "viewer", "sample")
    os.makedirs(os.path.join(folder, "System"))
    for name in sorted(os.listdir(os.path.join(sample, "System"))):
        if name.lower().endswith(SKIN_FILES):
            shutil.copyfile(os.path.join(sample, "System", name), os.path.join(folder, "System", name))
    shutil.copytree(os.path.join(sample, "page"), os.path.join(folder, "page"))
    build_guide(os.path.join(source, "docs"), os.path.join(folder, "guide"))

    with open(os.path.join(source, "release", "README.txt"), encoding="utf-8") as f:
        write_text(os.path.join(folder, "README.txt"), f.read().replace("@VERSION@", version))
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        write_text(os.path.join(folder, "LICENSE"), f.read())
    write_text(os.path.join(folder, "THIRD-PARTY-NOTICES"), third_party_notices(maps, version))

    sums = "".join(f"{sha256_of(os.path.join(folder, name))}  {name}\n" for name in bundle_files(folder))
    with open(os.path.join(folder, "SHA256SUMS"), "w", encoding="utf-8", newline="\n") as f:
        f.write(sums)

    for name in bundle_files(folder):
        os.utime(os.path.join(folder, name), (epoch, epoch))
    write_zip(folder, zip_path, epoch)
    return folder, zip_path


def main():
    if len(sys.argv) != 6:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    product_bin, source, out, version, epoch = sys.argv[1:]
    try:
        folder, zip_path = make_bundle(product_bin, source, out, version, int(epoch))
    except (GuideError, NoticeError, OSError) as error:
        print(f"bundle: {error}", file=sys.stderr)
        return 1
    print(folder)
    print(zip_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())

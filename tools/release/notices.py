"""THIRD-PARTY-NOTICES of a release, chosen from the deliverables' linker maps.

Every input a deliverable's map shows linked in belongs to one component:
built here (a path inside the build, which the map names relatively) it is
ours, but for libjpeg; from the toolchain (an absolute path) it is GCC's
runtime or MinGW-w64's. Each component brings its notice; some MinGW-w64
members bring a notice of their own besides. A toolchain input no rule
covers, or a member whose licence we keep no text for, stops the release:
the notices must follow what is linked, not what we expect to be.
"""
import os
import re
import textwrap

from linker_map import linked_inputs

NOTICES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "release", "notices")

GCC_FILES = {"libgcc.a", "libgcc_eh.a", "libstdc++.a", "libsupc++.a", "crtbegin.o", "crtend.o"}

# (component, title, notice file)
LIBJPEG = ("libjpeg-turbo", "libjpeg-turbo (the JPEG decoder)", "libjpeg-turbo.txt")
GCC = ("gcc", "The GCC runtime libraries", "gcc-runtime.txt")
MINGW = ("mingw-w64", "The MinGW-w64 runtime", "mingw-w64.txt")

# MinGW-w64 members under a licence of their own: the member's source name
# (the archive member without its "lib32_libmingwex_a-" prefix) and the
# notice it asks for. None: we keep no text for that licence, so a release
# that links the member stops until its notice is added.
MEMBER_NOTICES = [
    (r"(dmisc|dtoa|g__fmt|g_dfmt|g_ffmt|g_xfmt|gdtoa|gethex|gmisc|hd_init|hexnan|misc|smisc|strtodg|strtof|strtopx"
     r"|sum|ulp|mingw_pformat)", "mingw-w64-gdtoa.txt"),
    (r"(qnan|strtodnrp)", "mingw-w64-gdtoa-extra.txt"),
    (r"(s_erf|sf_erf|e_fmodf?|e_powf?|e_remainderf?)", "mingw-w64-sun.txt"),
    (r"(basename|dirname|mingw_pformat|mingw_v?[fs]?n?printf)", "mingw-w64-printf.txt"),
    (r"(getopt|strtok_r|gmon|mcount|profil|gcrt0)", None),
]

# A Windows import library's stubs (libuser32s00123.o, its head and tail
# libuser32h.o and libuser32t.o, libmsvcrt_defs00057.o) hold no code of
# the runtime's: the notices count them rather than name them.
IMPORT_STUB = re.compile(r"^lib\w+?(s\d+|h|t)\.o$")


class NoticeError(Exception):
    pass


def source_name(member):
    """A runtime member's source name: lib32_libmingwex_a-gdtoa.o -> gdtoa."""
    return re.sub(r"^lib\d*_lib\w+?_a-", "", member).rsplit(".", 1)[0]


def component_of(linked):
    """The component of one linked input, None for ours."""
    base = os.path.basename(linked.path)
    if not os.path.isabs(linked.path):
        return LIBJPEG if base == "libjpeg.a" else None
    if base in GCC_FILES:
        return GCC
    if re.search(r"/\w+-w64-mingw32/lib/", linked.path + "/") or base in ("crt2.o", "dllcrt2.o"):
        return MINGW
    raise NoticeError(f"{linked.path}: linked in from the toolchain, and no notice covers it")


def member_notices(linked):
    """The notices of their own a MinGW-w64 member asks for."""
    if not linked.member:
        return []
    name = source_name(linked.member)
    found = []
    for pattern, notice in MEMBER_NOTICES:
        if re.fullmatch(pattern, name):
            if notice is None:
                raise NoticeError(f"{linked.name}: its licence asks for a notice we keep no text for")
            found.append(notice)
    return found


def parts_list(inputs):
    """What of a component went in: the archives with their members, an
    import library as a count of its stubs."""
    by_file = {}
    for linked in inputs:
        by_file.setdefault(os.path.basename(linked.path), set()).add(linked.member)
    lines = []
    for base in sorted(by_file):
        members = sorted(m for m in by_file[base] if m)
        code = [source_name(m) for m in members if not IMPORT_STUB.match(m)]
        stubs = len(members) - len(code)
        if not members:
            lines.append(base)
        elif not code:
            lines.append(f"{base}: {stubs} import stubs")
        else:
            lines.append(f"{base}: " + " ".join(code) + (f", and {stubs} import stubs" if stubs else ""))
    return "\n".join(wrapped(line, "    ") for line in lines)


def wrapped(text, indent=""):
    return textwrap.fill(text, 76, subsequent_indent=indent, break_on_hyphens=False, break_long_words=False)


def third_party_notices(maps, version):
    """The text of THIRD-PARTY-NOTICES for the deliverables whose maps are
    given ({deliverable name: map text})."""
    linked = {}  # component -> {deliverable: inputs}
    extra = {}  # notice -> set of member names
    for deliverable, map_text in sorted(maps.items()):
        for item in linked_inputs(map_text):
            component = component_of(item)
            if component is None:
                continue
            linked.setdefault(component, {}).setdefault(deliverable, set()).add(item)
            if component is MINGW:
                for notice in member_notices(item):
                    extra.setdefault(notice, set()).add(source_name(item.member))
    out = [f"Third-party notices for frame-plugins {version}", "",
           wrapped("The deliverables of this release have parts of the components below linked into them. "
                   "Their licences ask that these notices go with the files. Which parts each file holds was read "
                   "from its linker map."), ""]
    if LIBJPEG in linked:
        out += ["This software is based in part on the work of the Independent JPEG Group.", ""]
    for component in (LIBJPEG, MINGW, GCC):
        if component not in linked:
            continue
        _, title, notice = component
        out += ["", "=" * 76, title, "=" * 76, ""]
        for deliverable, inputs in sorted(linked[component].items()):
            out += [f"Linked into {deliverable}:", parts_list(inputs), ""]
        out += [read_notice(notice).rstrip("\n"), ""]
        if component is MINGW:
            for name in sorted(extra):
                out += ["-" * 76, wrapped(f"For {', '.join(sorted(extra[name]))}:"), "", read_notice(name).rstrip("\n"), ""]
    return "\n".join(out).rstrip("\n") + "\n"


def read_notice(name):
    with open(os.path.join(NOTICES, name), encoding="utf-8") as f:
        return f.read()

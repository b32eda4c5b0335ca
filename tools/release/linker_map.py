"""What a GNU ld map file says went into the linked file.

The memory map lists every input section the output kept, with its address,
its size and the file it came from: an object file, or an archive and its
member. An input counts as linked in when it gave the output at least one
byte outside the debug information; members the linker pulled in but whose
sections were all dropped do not count.
"""
import os
import re

# " .text  0x6b081000  0x2a4 /path/libx.a(member.o)", the three values on
# the section's line or, for a long section name, on the next one.
_SECTION = re.compile(r"^ (\.\S+)\s*\n?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*?)\s*$", re.M)
_MEMBER = re.compile(r"^(.*)\((.*)\)$")


class Input:
    """One linked input: `path` as the linker named it (folders normalised),
    `member` the archive member or None for a plain object file."""

    def __init__(self, path, member):
        self.path = path
        self.member = member

    @property
    def name(self):
        """The file name without its folder, with the member: libx.a(m.o)."""
        base = os.path.basename(self.path)
        return f"{base}({self.member})" if self.member else base

    def __eq__(self, other):
        return (self.path, self.member) == (other.path, other.member)

    def __hash__(self):
        return hash((self.path, self.member))

    def __repr__(self):
        return f"Input({self.path!r}, {self.member!r})"


def linked_inputs(map_text):
    """The inputs that gave the output bytes, from the map's memory map."""
    memory_map = map_text.split("Linker script and memory map", 1)
    if len(memory_map) != 2:
        raise ValueError("not a linker map: no memory map")
    found = set()
    for section, address, size, source in _SECTION.findall(memory_map[1]):
        if section.startswith(".debug") or int(size, 16) == 0 or int(address, 16) == 0:
            continue
        m = _MEMBER.match(source)
        path, member = (m.group(1), m.group(2)) if m else (source, None)
        found.add(Input(os.path.normpath(path), member))
    return found

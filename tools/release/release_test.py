"""Tests of the release tools: which notices the linker maps call for, the
guide's pages and links, the zip's bytes, and the bundle check's verdicts."""
import hashlib
import os
import shutil
import sys
import tempfile
import textwrap
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bundle  # noqa: E402
import check_bundle  # noqa: E402
import notices  # noqa: E402
from guide_html import GuideError, build_guide  # noqa: E402
from linker_map import Input, linked_inputs  # noqa: E402

MINGWEX = "/usr/lib/gcc/i686-w64-mingw32/12-win32/../../../../i686-w64-mingw32/lib/libmingwex.a"


def linker_map(*sections):
    """A map whose memory map holds the given (section, address, size, source)."""
    lines = ["Archive member included to satisfy reference by file (symbol)", "",
             "Linker script and memory map", ""]
    for section, address, size, source in sections:
        lines.append(f" {section:<14} 0x{address:08x} {size:#10x} {source}")
    return "\n".join(lines) + "\n"


class LinkedInputsTest(unittest.TestCase):
    def test_counts_only_inputs_that_gave_bytes_outside_debug_information(self):
        text = linker_map(
            (".text", 0x1000, 0x40, "../lib/libours.a(ours.cpp.obj)"),
            (".text$long_function_name", 0x1040, 0x10, MINGWEX + "(lib32_libmingwex_a-gdtoa.o)"),
            (".text", 0x1050, 0x0, MINGWEX + "(lib32_libmingwex_a-dropped.o)"),
            (".debug_info", 0x2000, 0x80, MINGWEX + "(lib32_libmingwex_a-debugonly.o)"),
            (".text", 0x0, 0x20, MINGWEX + "(lib32_libmingwex_a-discarded.o)"),
            (".text", 0x1060, 0x8, "/usr/i686-w64-mingw32/lib/dllcrt2.o"))
        self.assertEqual(linked_inputs(text), {
            Input("../lib/libours.a", "ours.cpp.obj"),
            Input("/usr/i686-w64-mingw32/lib/libmingwex.a", "lib32_libmingwex_a-gdtoa.o"),
            Input("/usr/i686-w64-mingw32/lib/dllcrt2.o", None)})

    def test_a_file_without_a_memory_map_is_refused(self):
        with self.assertRaises(ValueError):
            linked_inputs("Archive member included\n")


class NoticesTest(unittest.TestCase):
    def notices_for(self, *sources):
        sections = [(".text", 0x1000 + 0x10 * i, 0x10, s) for i, s in enumerate(sources)]
        return notices.third_party_notices({"X.dll": linker_map(*sections)}, "v1")

    def test_each_linked_component_brings_its_notice(self):
        cases = [
            # (linked source, texts the notices must hold, texts they must not)
            ("../lib/libours.a(a.cpp.obj)", [], ["libjpeg-turbo", "MinGW-w64", "GCC"]),
            ("../jpeg/lib/libjpeg.a(jdapimin.c.obj)",
             ["based in part on the work of the Independent JPEG Group", "The IJG licence",
              "Modified (3-clause) BSD", "libjpeg.a: jdapimin.c"], ["MinGW-w64"]),
            (MINGWEX + "(lib32_libmingwex_a-floor.o)", ["Zope Public License", "libmingwex.a: floor"],
             ["Lucent"]),
            (MINGWEX + "(lib32_libmingwex_a-gdtoa.o)", ["Zope Public License", "Lucent Technologies",
                                                         "For gdtoa:"], ["Keith Marshall"]),
            (MINGWEX + "(lib32_libmingwex_a-mingw_pformat.o)", ["Lucent Technologies", "Keith Marshall"], []),
            ("/usr/i686-w64-mingw32/lib/libuser32.a(libuser32s00012.o)", ["libuser32.a: 1 import stubs"], []),
            ("/usr/lib/gcc/i686-w64-mingw32/12-win32/libstdc++.a(eh_throw.o)",
             ["GCC RUNTIME LIBRARY EXCEPTION", "libstdc++.a: eh_throw"], ["MinGW-w64"]),
        ]
        for source, present, absent in cases:
            with self.subTest(source=source):
                text = self.notices_for(source)
                for wanted in present:
                    self.assertIn(wanted, text)
                for unwanted in absent:
                    self.assertNotIn(unwanted, text)

    def test_a_part_no_notice_covers_stops_the_release(self):
        for source in ("/opt/other/lib/libother.a(other.o)",
                       MINGWEX + "(lib32_libmingwex_a-getopt.o)"):
            with self.subTest(source=source), self.assertRaises(notices.NoticeError):
                self.notices_for(source)


class GuideTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.docs = os.path.join(self.work, "docs")
        os.makedirs(os.path.join(self.docs, "images"))
        os.makedirs(os.path.join(self.docs, "more"))
        with open(os.path.join(self.docs, "images", "p.png"), "wb") as f:
            f.write(b"picture")
        with open(os.path.join(self.docs, "images", "unused.png"), "wb") as f:
            f.write(b"unused")
        self.page("more/b.md", "# B\n\n[back](../index.md)\n")

    def tearDown(self):
        shutil.rmtree(self.work)

    def page(self, name, text):
        with open(os.path.join(self.docs, name), "w") as f:
            f.write(text)

    def test_pages_link_to_pages_and_show_their_pictures(self):
        self.page("index.md", "# Home\n\nSee [B](more/b.md#part) and [web](https://example.org/a.md).\n\n"
                              "![p](images/p.png)\n")
        out = os.path.join(self.work, "guide")
        self.assertEqual(build_guide(self.docs, out), ["images/p.png", "index.html", "more/b.html"])
        with open(os.path.join(out, "index.html")) as f:
            index = f.read()
        self.assertIn('href="more/b.html#part"', index)
        self.assertIn('href="https://example.org/a.md"', index)
        self.assertIn("<title>Home</title>", index)

    def test_a_link_or_picture_that_would_not_work_from_the_bundle_is_refused(self):
        for text in ("[out](../README.md)", "[gone](missing.md)", "![gone](images/missing.png)",
                     "![out](../outside.png)"):
            with self.subTest(text=text):
                self.page("index.md", f"# Home\n\n{text}\n")
                with self.assertRaises(GuideError):
                    build_guide(self.docs, os.path.join(self.work, "guide"))


class ZipTest(unittest.TestCase):
    def test_the_same_files_give_the_same_zip_wherever_and_whenever_they_lie(self):
        zips = []
        for where, mtime in (("one", 1000000000), ("two/deeper", 2000000000)):
            work = tempfile.mkdtemp()
            self.addCleanup(shutil.rmtree, work)
            folder = os.path.join(work, where, "frame-plugins-v1")
            for name, data in (("b.txt", b"b"), ("a/z.bin", b"z" * 100), ("README.txt", b"read me")):
                os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(data)
                os.utime(os.path.join(folder, name), (mtime, mtime))
            bundle.write_zip(folder, folder + ".zip", 1798765690)
            with open(folder + ".zip", "rb") as f:
                zips.append(f.read())
        self.assertEqual(zips[0], zips[1])
        with zipfile.ZipFile(os.path.join(work, "two/deeper/frame-plugins-v1.zip")) as archive:
            self.assertEqual(archive.namelist(), ["frame-plugins-v1/README.txt", "frame-plugins-v1/a/z.bin",
                                                  "frame-plugins-v1/b.txt"])
            self.assertEqual(archive.infolist()[0].date_time, (2027, 1, 1, 1, 8, 10))


class CheckBundleTest(unittest.TestCase):
    def files(self, **changes):
        files = {"README.txt": b"read me", "guide/index.html": b'<a href="sort.html">s</a><img src="p.png">',
                 "guide/sort.html": b"sort", "guide/p.png": b"png"}
        files.update(changes)
        files["SHA256SUMS"] = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n"
                                      for name, data in sorted(files.items()) if data is not None).encode()
        return {name: data for name, data in files.items() if data is not None}

    def test_sums(self):
        good = self.files()
        wrong = dict(good, **{"README.txt": b"changed"})
        unlisted = dict(good, **{"extra.txt": b"x"})
        missing = {n: d for n, d in good.items() if n != "guide/sort.html"}
        cases = [(good, []), (wrong, ["README.txt: its SHA-256"]), (unlisted, ["extra.txt is not in SHA256SUMS"]),
                 (missing, ["lists guide/sort.html, which the bundle lacks"]),
                 ({"README.txt": b"x"}, ["SHA256SUMS is missing"])]
        for files, expected in cases:
            with self.subTest(expected=expected):
                problems = check_bundle.check_sums(files)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, wanted in zip(problems, expected):
                    self.assertIn(wanted, problem)

    def test_guide_links_must_name_files_of_the_bundle(self):
        self.assertEqual(check_bundle.check_guide(self.files()), [])
        broken = self.files(**{"guide/sort.html": None})
        self.assertEqual(len(check_bundle.check_guide(broken)), 1)

    def test_a_path_of_the_build_machine_is_found_in_any_file_in_either_encoding(self):
        cases = [
            ({"a.dll": b"\0Z:/srv/tree/glimmet/x.cpp\0"}, ["/srv/tree"], 1),
            ({"a.dll": "C:/srv/tree/x".encode("utf-16-le")}, ["/srv/tree"], 1),
            ({"a.txt": b"see /home/someone/x"}, [], 1),
            ({"a.txt": b"frame-plugins/glimmet/x.cpp, /tree-like but no root"}, ["/srv/tree"], 0),
        ]
        for files, machine_paths, count in cases:
            with self.subTest(files=files):
                self.assertEqual(len(check_bundle.check_paths(files, machine_paths)), count)

    def test_notices_must_carry_the_texts_the_licences_ask_for(self):
        text = textwrap.dedent("""\
            This software is based in part on the work of the Independent JPEG Group.
            The IJG licence
            The Modified (3-clause) BSD licence
            Redistributions in binary form must reproduce the above copyright notice
            The MinGW-w64 runtime
            """).replace("\n", "\r\n").encode()
        self.assertEqual(check_bundle.check_notices({"LICENSE": b"mit", "THIRD-PARTY-NOTICES": text}), [])
        self.assertEqual(len(check_bundle.check_notices({"LICENSE": b"mit", "THIRD-PARTY-NOTICES": b"nothing"})),
                         len(check_bundle.NOTICE_TEXTS))
        self.assertEqual(check_bundle.check_notices({}), ["LICENSE is missing", "THIRD-PARTY-NOTICES is missing"])


if __name__ == "__main__":
    unittest.main()

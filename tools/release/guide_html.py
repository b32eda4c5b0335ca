"""The author's guide as offline HTML: every Markdown page of docs/ made into
an HTML page by pandoc, links between pages pointed at the HTML pages, and the
pictures the pages show copied beside them. A link or picture that would not
work from the bundle (a file outside the guide, a page that is not there)
stops the release."""
import glob
import html.parser
import os
import shutil
import subprocess
import urllib.parse

LINKS_FILTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "guide_links.lua")


class GuideError(Exception):
    pass


class _References(html.parser.HTMLParser):
    """The relative addresses a page links to and the pictures it shows."""

    def __init__(self):
        super().__init__()
        self.links, self.pictures = [], []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "a" and attrs.get("href"):
            self.links.append(attrs["href"])
        elif tag == "img" and attrs.get("src"):
            self.pictures.append(attrs["src"])


def local_path(address):
    """The file a relative address names, or None for an address elsewhere
    (a scheme, an anchor on the same page)."""
    parts = urllib.parse.urlsplit(address)
    if parts.scheme or parts.netloc or not parts.path:
        return None
    return urllib.parse.unquote(parts.path)


def references(page_html):
    parser = _References()
    parser.feed(page_html)
    return parser


def markdown_pages(docs):
    """Every Markdown page under docs, as paths relative to it, in order."""
    return sorted(os.path.relpath(p, docs) for p in glob.glob(os.path.join(docs, "**", "*.md"), recursive=True))


def build_guide(docs, out):
    """Writes the HTML guide of docs into out; returns the files written,
    relative to out."""
    pages = markdown_pages(docs)
    if not pages:
        raise GuideError(f"{docs}: no Markdown pages")
    written = set()
    html_pages = {os.path.splitext(p)[0] + ".html" for p in pages}
    for page in pages:
        target = os.path.splitext(page)[0] + ".html"
        os.makedirs(os.path.dirname(os.path.join(out, target)), exist_ok=True)
        result = subprocess.run(
            ["pandoc", "--from", "gfm", "--to", "html5", "--standalone", "--lua-filter", LINKS_FILTER,
             "--metadata", "lang=en", "--variable", "maxwidth=60em", os.path.join(docs, page)],
            capture_output=True, text=True)
        if result.returncode != 0:
            raise GuideError(f"pandoc failed on {page}: {result.stderr.strip()}")
        with open(os.path.join(out, target), "w", encoding="utf-8") as f:
            f.write(result.stdout)
        written.add(target)
        found = references(result.stdout)
        here = os.path.dirname(page)
        for address in found.links:
            path = local_path(address)
            if path is None:
                continue
            linked = os.path.normpath(os.path.join(here, path))
            if linked not in html_pages:
                raise GuideError(f"{page} links to {address}, which is not a page of the guide")
        for address in found.pictures:
            path = local_path(address)
            if path is None:
                raise GuideError(f"{page} shows {address}, which is not a picture of the guide")
            picture = os.path.normpath(os.path.join(here, path))
            if picture.startswith(".."):
                raise GuideError(f"{page} shows {address}, which lies outside the guide")
            source = os.path.join(docs, picture)
            if not os.path.isfile(source):
                raise GuideError(f"{page} shows {address}, which is missing")
            os.makedirs(os.path.dirname(os.path.join(out, picture)), exist_ok=True)
            shutil.copyfile(source, os.path.join(out, picture))
            written.add(picture)
    return sorted(written)

#!/usr/bin/python3
# Reads an OpenDocument presentation with odfpy (Debian's python3-odf) and
# prints what it holds as JSON: the title and creator, the pictures kept in
# the file, and per page its shapes (kind, text, runs with their bold,
# italic and underline, list levels, picture) and notes. A shape that holds
# text itself rather than in a text box keeps its kind and gets paragraphs.
import json
import sys

from odf import draw, presentation, style, text, teletype
from odf.namespaces import DRAWNS, TEXTNS
from odf.opendocument import load

doc = load(sys.argv[1])
styles = {}
for s in doc.automaticstyles.getElementsByType(style.Style):
    props = {}
    for p in s.getElementsByType(style.TextProperties):
        props.update({k[1]: v for k, v in p.attributes.items()})
    styles[s.getAttribute("name")] = props


def runs(paragraph):
    out = []
    for span in paragraph.getElementsByType(text.Span):
        props = styles.get(span.getAttribute("stylename"), {})
        out.append({"text": teletype.extractText(span),
                    "bold": props.get("font-weight") == "bold",
                    "italic": props.get("font-style") == "italic",
                    "underline": props.get("text-underline-style", "none") != "none"})
    return out


def paragraphs(box):
    out = []

    def walk(node, level):
        for child in node.childNodes:
            if child.qname == (TEXTNS, "p"):
                out.append({"text": teletype.extractText(child), "level": level, "runs": runs(child)})
            elif child.qname == (TEXTNS, "list"):
                for item in child.childNodes:
                    walk(item, level + 1)
    walk(box, -1)
    return out


pages = []
for page in doc.presentation.getElementsByType(draw.Page):
    shapes = []
    notes = []
    for child in page.childNodes:
        kind = child.qname[1] if child.qname[0] == DRAWNS else None
        if child.qname == (presentation.PRESENTATIONNS if hasattr(presentation, "PRESENTATIONNS")
                           else "", "notes") or child.qname[1] == "notes":
            for box in child.getElementsByType(draw.TextBox):
                notes += [teletype.extractText(p) for p in box.getElementsByType(text.P)]
            continue
        if kind is None:
            continue
        shape = {"kind": kind}
        boxes = child.getElementsByType(draw.TextBox)
        if boxes:
            shape["kind"] = "text"
            shape["paragraphs"] = paragraphs(boxes[0])
        elif any(c.qname in ((TEXTNS, "p"), (TEXTNS, "list")) for c in child.childNodes):
            # A shape with text of its own, as other editors write a text box.
            shape["paragraphs"] = paragraphs(child)
        images = child.getElementsByType(draw.Image)
        if images:
            shape["kind"] = "image"
            shape["href"] = images[0].getAttribute("href")
        shapes.append(shape)
    pages.append({"shapes": shapes, "notes": "\n".join(notes)})

meta = doc.meta
titles = [teletype.extractText(t) for t in meta.childNodes if t.qname[1] == "title"]
creators = [teletype.extractText(t) for t in meta.childNodes if t.qname[1] == "initial-creator"]
print(json.dumps({"title": titles[0] if titles else "",
                  "creator": creators[0] if creators else "",
                  "pictures": sorted(k for k in doc.Pictures.keys()),
                  "pages": pages}))

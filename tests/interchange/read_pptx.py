#!/usr/bin/python3
# Reads a PowerPoint presentation with Python's own zipfile and ElementTree
# (pptxgenjs, which writes the decks the import tests read, has no reader)
# and prints what it holds as JSON in read_odp.py's shape: the title and
# creator, the pictures kept in the file, and per slide its shapes (kind,
# text, runs with bold, italic and underline, list levels, picture) and notes.
import json
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"p": "http://schemas.openxmlformats.org/presentationml/2006/main",
      "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
      "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
      "dc": "http://purl.org/dc/elements/1.1/",
      "cp": "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"}
R_ID = "{%s}id" % NS["r"]

package = zipfile.ZipFile(sys.argv[1])


def part(name):
    return ET.fromstring(package.read(name))


def rels(name):
    folder, base = posixpath.split(name)
    path = posixpath.join(folder, "_rels", base + ".rels")
    out = {}
    if path in package.namelist():
        for r in part(path).findall("rel:Relationship", NS):
            out[r.get("Id")] = (r.get("Type").rsplit("/", 1)[1],
                                posixpath.normpath(posixpath.join(folder, r.get("Target"))))
    return out


def paragraphs(body):
    out = []
    for p in body.findall("a:p", NS):
        ppr = p.find("a:pPr", NS)
        listed = ppr is not None and (ppr.find("a:buChar", NS) is not None
                                      or ppr.find("a:buAutoNum", NS) is not None)
        runs = []
        for r in p.findall("a:r", NS):
            rpr = r.find("a:rPr", NS)
            get = (lambda k: rpr.get(k)) if rpr is not None else (lambda k: None)
            runs.append({"text": r.findtext("a:t", "", NS), "bold": get("b") == "1",
                         "italic": get("i") == "1", "underline": get("u") not in (None, "none")})
        out.append({"text": "".join(r["text"] for r in runs),
                    "level": int(ppr.get("lvl", "0")) if listed else -1, "runs": runs})
    return out


core = part("docProps/core.xml")
presentation = "ppt/presentation.xml"
top = rels(presentation)
pages = []
for sld in part(presentation).find("p:sldIdLst", NS):
    name = top[sld.get(R_ID)][1]
    slide_rels = rels(name)
    shapes = []
    for shape in part(name).find("p:cSld/p:spTree", NS):
        tag = shape.tag.split("}")[1]
        if tag == "sp":
            body = shape.find("p:txBody", NS)
            if body is not None and shape.find("p:nvSpPr/p:cNvSpPr", NS).get("txBox") == "1":
                shapes.append({"kind": "text", "paragraphs": paragraphs(body)})
            else:
                shapes.append({"kind": shape.find("p:spPr/a:prstGeom", NS).get("prst")})
        elif tag == "cxnSp":
            shapes.append({"kind": shape.find("p:spPr/a:prstGeom", NS).get("prst")})
        elif tag == "pic":
            embed = shape.find("p:blipFill/a:blip", NS).get("{%s}embed" % NS["r"])
            shapes.append({"kind": "image", "href": slide_rels[embed][1]})
    notes = ""
    for kind, target in slide_rels.values():
        if kind == "notesSlide":
            for sp in part(target).findall(".//p:sp", NS):
                if sp.find("p:nvSpPr/p:nvPr/p:ph", NS) is not None:
                    notes = "\n".join(p["text"] for p in paragraphs(sp.find("p:txBody", NS)))
    pages.append({"shapes": shapes, "notes": notes})

print(json.dumps({"title": core.findtext("dc:title", "", NS),
                  "creator": core.findtext("dc:creator", "", NS),
                  "pictures": sorted(n for n in package.namelist() if n.startswith("ppt/media/")),
                  "pages": pages}))

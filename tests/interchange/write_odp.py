#!/usr/bin/python3
# Writes small OpenDocument presentations with odfpy (Debian's python3-odf),
# a writer this project did not make, into the directory given:
#   rich.odp       text with runs, a link, lists at two levels, a numbered
#                  list, alignment, line spacing; each shape kind; one picture
#                  shown twice; notes; a fade; a coloured background; a group;
#                  a frame whose own style sets its text's size, colour and
#                  alignment; a rectangle turned a quarter; a chart and a star
#                  that are left out
#   fourthree.odp  a 4:3 page with a picture behind and a rectangle over all of it
import struct
import sys
import zlib

from odf.opendocument import OpenDocumentPresentation
from odf.style import (Style, MasterPage, PageLayout, PageLayoutProperties, GraphicProperties,
                       TextProperties, ParagraphProperties, DrawingPageProperties)
from odf import draw, text, presentation


def png(width, height, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def deck(width, height):
    doc = OpenDocumentPresentation()
    layout = PageLayout(name="PM1")
    layout.addElement(PageLayoutProperties(pagewidth=width, pageheight=height))
    doc.automaticstyles.addElement(layout)
    master = MasterPage(name="Default", pagelayoutname=layout)
    doc.masterstyles.addElement(master)
    return doc, master


def style(doc, name, family, *properties):
    s = Style(name=name, family=family)
    for p in properties:
        s.addElement(p)
    doc.automaticstyles.addElement(s)
    return s


def rich(path):
    doc, master = deck("28cm", "15.75cm")
    doc.meta.addElement(__import__("odf.dc", fromlist=["Title"]).Title(text="Quarterly review"))
    page_style = style(doc, "dp1", "drawing-page",
                       DrawingPageProperties(fill="solid", fillcolor="#112233", transitiontype="automatic",
                                             attributes={"type": "fade"}))
    bold = style(doc, "T1", "text", TextProperties(fontweight="bold", fontsize="20pt", color="#ff0000"))
    italic = style(doc, "T2", "text", TextProperties(fontstyle="italic", fontfamily="DejaVu Serif"))
    underline = style(doc, "T3", "text", TextProperties(textunderlinestyle="solid",
                                                        textlinethroughstyle="solid"))
    centred = style(doc, "P1", "paragraph", ParagraphProperties(textalign="center", lineheight="150%"))
    red = style(doc, "gr1", "graphic", GraphicProperties(fill="solid", fillcolor="#c00000",
                                                          stroke="solid", strokecolor="#0000ff"))
    green = style(doc, "gr2", "graphic", GraphicProperties(fill="solid", fillcolor="#00a000", stroke="none"))
    pen = style(doc, "gr3", "graphic", GraphicProperties(stroke="solid", strokecolor="#333333"))
    plain = style(doc, "gr4", "graphic", GraphicProperties(fill="none", stroke="none"))
    numbered = text.ListStyle(name="L2")
    numbered.addElement(text.ListLevelStyleNumber(level=1, numformat="1"))
    doc.automaticstyles.addElement(numbered)

    page = draw.Page(name="one", stylename=page_style, masterpagename=master)
    doc.presentation.addElement(page)
    frame = draw.Frame(stylename=plain, x="1cm", y="1cm", width="20cm", height="3cm")
    box = draw.TextBox()
    p = text.P(stylename=centred)
    p.addText("Hello ")
    p.addElement(text.Span(stylename=bold, text="bold"))
    p.addText(" and ")
    p.addElement(text.Span(stylename=italic, text="italic"))
    p.addText(" ")
    p.addElement(text.Span(stylename=underline, text="marked"))
    link = text.A(href="https://example.org/", text="site")
    p.addElement(link)
    box.addElement(p)
    bullets = text.List()
    item = text.ListItem()
    item.addElement(text.P(text="First point"))
    inner = text.List()
    inner_item = text.ListItem()
    inner_item.addElement(text.P(text="Detail"))
    inner.addElement(inner_item)
    item.addElement(inner)
    bullets.addElement(item)
    box.addElement(bullets)
    numbers = text.List(stylename=numbered)
    for words in ("Step one", "Step two"):
        it = text.ListItem()
        it.addElement(text.P(text=words))
        numbers.addElement(it)
    box.addElement(numbers)
    frame.addElement(box)
    page.addElement(frame)
    page.addElement(draw.Rect(stylename=red, x="1cm", y="5cm", width="4cm", height="2cm"))
    page.addElement(draw.Ellipse(stylename=green, x="6cm", y="5cm", width="4cm", height="2cm"))
    page.addElement(draw.Line(stylename=pen, x1="1cm", y1="8cm", x2="10cm", y2="8cm"))
    href = doc.addPicture("Pictures/dot.png", "image/png", png(4, 3, (0, 128, 255)))
    for x in ("12cm", "18cm"):
        picture = draw.Frame(x=x, y="5cm", width="4cm", height="3cm")
        picture.addElement(draw.Image(href=href))
        page.addElement(picture)
    notes = presentation.Notes()
    notes_frame = draw.Frame(x="2cm", y="2cm", width="10cm", height="5cm", attributes={"class": "notes"})
    notes_box = draw.TextBox()
    notes_box.addElement(text.P(text="Say hello"))
    notes_box.addElement(text.P(text="Then the numbers"))
    notes_frame.addElement(notes_box)
    notes.addElement(notes_frame)
    page.addElement(notes)

    page = draw.Page(name="two", masterpagename=master)
    doc.presentation.addElement(page)
    group = draw.G()
    group.addElement(draw.Rect(stylename=red, x="2cm", y="2cm", width="2cm", height="2cm"))
    group_text = draw.Frame(x="5cm", y="2cm", width="6cm", height="2cm")
    group_box = draw.TextBox()
    group_box.addElement(text.P(text="Grouped"))
    group_text.addElement(group_box)
    group.addElement(group_text)
    page.addElement(group)
    chart = draw.Frame(x="1cm", y="6cm", width="6cm", height="4cm", attributes={"class": "chart"})
    chart.addElement(draw.Object(href="./Object 1"))
    page.addElement(chart)
    big = style(doc, "gr5", "graphic", GraphicProperties(fill="none", stroke="none"),
                TextProperties(fontsize="30pt", color="#00ff00"), ParagraphProperties(textalign="end"))
    styled = draw.Frame(stylename=big, x="12cm", y="2cm", width="10cm", height="3cm")
    styled_box = draw.TextBox()
    styled_box.addElement(text.P(text="Big words"))
    styled.addElement(styled_box)
    page.addElement(styled)
    blue = style(doc, "gr6", "graphic", GraphicProperties(fill="solid", fillcolor="#0000aa", stroke="none"))
    page.addElement(draw.Rect(stylename=blue, width="4cm", height="2cm",
                              transform="rotate (1.5707963267949) translate (2cm 12cm)"))
    star = draw.CustomShape(stylename=red, x="8cm", y="6cm", width="3cm", height="3cm")
    star.addElement(draw.EnhancedGeometry(type="star5"))
    page.addElement(star)
    doc.save(path)


def fourthree(path):
    doc, master = deck("25.4cm", "19.05cm")
    fill = style(doc, "gr1", "graphic", GraphicProperties(fill="solid", fillcolor="#00ff00", stroke="none"))
    href = doc.addPicture("Pictures/behind.png", "image/png", png(8, 6, (200, 10, 10)))
    doc.styles.addElement(draw.FillImage(name="behind", href=href, type="simple", show="embed",
                                         actuate="onLoad"))
    behind = style(doc, "dp1", "drawing-page",
                   DrawingPageProperties(fill="bitmap", fillimagename="behind"))
    page = draw.Page(name="one", stylename=behind, masterpagename=master)
    doc.presentation.addElement(page)
    page.addElement(draw.Rect(stylename=fill, x="0cm", y="0cm", width="25.4cm", height="19.05cm"))
    doc.save(path)


rich(sys.argv[1] + "/rich.odp")
fourthree(sys.argv[1] + "/fourthree.odp")

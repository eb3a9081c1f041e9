// Writes small PowerPoint presentations with pptxgenjs, a writer this
// project did not make, into the directory given:
//   rich.pptx       text with runs, a link, bullets at two levels, numbering,
//                   alignment, line spacing; each shape kind, one turned; one picture
//                   shown twice; notes; a coloured background, and a picture
//                   background; a table and a chart that are left out
//   fourthree.pptx  a 4:3 deck with a rectangle over all of it
const PptxGenJS = require("pptxgenjs");
const zlib = require("zlib");
const dir = process.argv[2];

function png(width, height, rgb) {
  const crcTable = [];
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crcTable[n] = c >>> 0;
  }
  const crc = (buf) => {
    let c = 0xffffffff;
    for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (kind, data) => {
    const body = Buffer.concat([Buffer.from(kind), data]);
    const out = Buffer.alloc(8 + body.length);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), 4 + body.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array(width).fill(rgb).flat())]);
  const rows = Buffer.concat(Array(height).fill(row));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
                        chunk("IHDR", header), chunk("IDAT", zlib.deflateSync(rows)),
                        chunk("IEND", Buffer.alloc(0))]);
}

async function rich() {
  const pptx = new PptxGenJS();
  pptx.layout = "LAYOUT_WIDE"; // 13.33 x 7.5 inches
  pptx.title = "Quarterly review";
  const dot = "image/png;base64," + png(4, 3, [0, 128, 255]).toString("base64");
  const one = pptx.addSlide();
  one.background = { color: "112233" };
  one.transition = { type: "fade" };
  one.addText([
    { text: "Hello ", options: {} },
    { text: "bold", options: { bold: true, color: "FF0000", fontSize: 20 } },
    { text: " and ", options: {} },
    { text: "italic", options: { italic: true, fontFace: "DejaVu Serif" } },
    { text: " ", options: {} },
    { text: "marked", options: { underline: { style: "sng" }, strike: "sngStrike" } },
    { text: "site", options: { hyperlink: { url: "https://example.org/" }, breakLine: true } },
    { text: "First point", options: { bullet: true, breakLine: true } },
    { text: "Detail", options: { bullet: true, indentLevel: 1, breakLine: true } },
    { text: "Step one", options: { bullet: { type: "number" }, breakLine: true } },
    { text: "Step two", options: { bullet: { type: "number" } } },
  ], { x: 1, y: 0.5, w: 8, h: 2, align: "center", lineSpacingMultiple: 1.5, fontSize: 18 });
  one.addShape(pptx.ShapeType.rect, { x: 1, y: 3, w: 2, h: 1, fill: { color: "C00000" },
                                      line: { color: "0000FF" } });
  one.addShape(pptx.ShapeType.ellipse, { x: 4, y: 3, w: 2, h: 1, fill: { color: "00A000" },
                                         rotate: 30 });
  one.addShape(pptx.ShapeType.line, { x: 1, y: 5, w: 4, h: 0, line: { color: "333333", width: 2 } });
  one.addImage({ data: dot, x: 7, y: 3, w: 2, h: 1.5 });
  one.addImage({ data: dot, x: 10, y: 3, w: 2, h: 1.5 });
  one.addNotes("Say hello\nThen the numbers");
  const two = pptx.addSlide();
  two.background = { data: dot };
  two.addTable([[{ text: "a" }, { text: "b" }]], { x: 1, y: 1, w: 4 });
  two.addChart(pptx.ChartType.bar, [{ name: "s", labels: ["a", "b"], values: [1, 2] }],
               { x: 6, y: 1, w: 4, h: 3 });
  two.addText("Plain words", { x: 1, y: 4, w: 5, h: 1 });
  await pptx.writeFile({ fileName: dir + "/rich.pptx" });
}

async function fourthree() {
  const pptx = new PptxGenJS();
  pptx.layout = "LAYOUT_4x3"; // 10 x 7.5 inches
  const slide = pptx.addSlide();
  slide.addShape(pptx.ShapeType.rect, { x: 0, y: 0, w: 10, h: 7.5, fill: { color: "00FF00" } });
  await pptx.writeFile({ fileName: dir + "/fourthree.pptx" });
}

rich().then(fourthree).catch((e) => { console.error(e); process.exit(1); });

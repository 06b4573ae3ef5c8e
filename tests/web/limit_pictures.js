// A game whose empty cell is a picture at the limits: 4000 x 4000
// uncompressed (48 MB), then 4000 x 4000 run-length coded in under 1 KB.
// Each move reads it nine times, yet the cells show its corner and the
// Wuzzet keeps jumping at the pace.
'use strict';
const { fail, step, within, siteCopy, Game, cellsShowing, scenario } = require('./lib');
const fs = require('fs');
const path = require('path');

const side = 4000;

// Pixel (x, y) from the top left of each, as [red, green, blue].
const gradient = (x, y) => [(x * 5) & 255, (y * 7) & 255, (x + y) & 255];
const runs = (x, y) => (y >= 41 ? [0, 0, 0] : x < (y % 7) + 1 ? [255, 0, 0] : [0, 0, 255]);

function header(size, offset, bpp, compression, colours) {
  const b = Buffer.alloc(offset);
  b.write('BM', 0);
  b.writeUInt32LE(size, 2);
  b.writeUInt32LE(offset, 10);
  b.writeUInt32LE(40, 14);
  b.writeInt32LE(side, 18);
  b.writeInt32LE(side, 22);
  b.writeUInt16LE(1, 26);
  b.writeUInt16LE(bpp, 28);
  b.writeUInt32LE(compression, 30);
  b.writeUInt32LE(colours, 46);
  return b;
}

function uncompressed() {
  const row = side * 3, b = Buffer.alloc(54 + row * side);
  header(b.length, 54, 24, 0, 0).copy(b);
  for (let y = 0; y < side; ++y)
    for (let x = 0, at = 54 + row * (side - 1 - y); x < side; ++x, at += 3) {
      const [r, g, bl] = gradient(x, y);
      b[at] = bl;
      b[at + 1] = g;
      b[at + 2] = r;
    }
  return b;
}

// Red and blue; every row jumped over but the top 41, each a few red, then
// blue past the cell's edge.
function runLength() {
  const codes = [];
  for (let left = side - 41; left > 0; left -= 255) codes.push(0, 2, 0, Math.min(left, 255));
  for (let y = 40; y >= 0; --y) codes.push((y % 7) + 1, 0, 255, 1, 255, 1, 0, 0);
  codes.push(0, 1);
  const head = header(62 + codes.length, 62, 8, 1, 2);
  head.writeUInt32LE(0x00ff0000, 54);  // red, as blue, green, red, 0
  head.writeUInt32LE(0x000000ff, 58);  // blue
  return Buffer.concat([head, Buffer.from(codes)]);
}

scenario(async (browser, serve) => {
  for (const [kind, bytes, px] of [['uncompressed', uncompressed(), gradient], ['run-length', runLength(), runs]]) {
    step(`Go! with the ${kind} picture at the limits (${bytes.length} bytes) for the empty cell`);
    const dir = siteCopy();
    fs.writeFileSync(path.join(dir, 'nowuzzet.bmp'), bytes);
    const g = await Game.open(browser, await serve(dir));
    await g.started();
    await g.page.evaluate(() => {
      window.moves = [];
      const text = Page.text;
      Page.text = (id, t) => {
        if (Page.elements[id].dataset.name === 'Text1') window.moves.push(performance.now());
        text(id, t);
      };
    });
    await g.click(208, 36);
    await g.answer('Enter', 'Level 1');

    step('the cells show its corner, and the moves keep the pace of 1.4 s');
    const corner = { width: 41, height: 41, px };
    const shown = await within(async () => { const c = cellsShowing(await g.shot(), corner); return c.length >= 8 ? c : null; });
    if (!shown) fail(`${kind}: no eight cells show the picture's corner`);
    const moves = () => g.page.evaluate(() => window.moves.length);
    if (!await within(async () => (await moves()) >= 5, 8000)) fail(`${kind}: ${await moves()} moves in 8 s`);
    if (await g.state() !== 'running') fail(`${kind}: the game ended`);
    if (g.problems.length) fail(g.problems.join('\n'));
    console.log(`${kind}: corner in cells ${shown.join(' ')}, ${await moves()} moves`);
    await g.close();
    fs.rmSync(dir, { recursive: true });
  }
});

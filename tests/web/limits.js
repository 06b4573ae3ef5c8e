// The two pictures at the limits a picture file may reach, each declaring
// 4000 x 4000 pixels: one uncompressed at 24 bits a pixel, 48 MB; one
// run-length coded in under 1 KB.  Made where they are needed, never kept.
'use strict';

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

module.exports = { gradient, runs, uncompressed, runLength };

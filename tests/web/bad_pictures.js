// Every kind of bad picture file the site can hold, for one of the three
// pictures: on the site as the page starts, and in the page's own folder
// in the middle of a game.  Each must end in the run-time error (a box
// naming the file, the same on the console, the game ended), never a hang
// or a page error.  A good picture far larger than a cell shows clipped.
//   bad_pictures.js FILE    with FILE nowuzzet.bmp, wuzzet.bmp or win.bmp
'use strict';
const { SITE, PICTURES, fail, step, within, siteCopy, Game, readBmp, cellsShowing, scenario } = require('./lib');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const file = process.argv[2];
const good = fs.readFileSync(path.join(PICTURES, file));

// The bytes of each bad case; null: no such file.
const cases = {
  missing: null,
  empty: Buffer.alloc(0),
  header: good.subarray(0, 30),
  truncated: good.subarray(0, 100),
  rows: good.subarray(0, good.length - 300),  // the last rows cut away
  random: crypto.randomBytes(5000),
  png: fs.readFileSync(path.join(PICTURES, 'icons', 'globe-32.png')),
  huge: (() => {  // a header that claims 40000 x 40000 pixels
    const b = Buffer.from(good);
    b.writeInt32LE(40000, 18);
    b.writeInt32LE(40000, 22);
    return b;
  })(),
};

// A 24-bit picture of w x h, each pixel its own colour.
function largeBmp(w, h) {
  const stride = Math.ceil(w * 3 / 4) * 4, b = Buffer.alloc(54 + stride * h);
  b.write('BM', 0);
  b.writeUInt32LE(b.length, 2);
  b.writeUInt32LE(54, 10);
  b.writeUInt32LE(40, 14);
  b.writeInt32LE(w, 18);
  b.writeInt32LE(h, 22);
  b.writeUInt16LE(1, 26);
  b.writeUInt16LE(24, 28);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const at = 54 + stride * (h - 1 - y) + x * 3;
      b[at] = x & 255;
      b[at + 1] = y & 255;
      b[at + 2] = (x * 7 + y * 3) & 255;
    }
  return b;
}

async function startGame(g) {
  await g.click(208, 36);
  await g.answer('Enter', 'Level 1');
}

// Brings the game to the load of the file.
async function reachLoad(g) {
  if (file !== 'win.bmp') return;  // the next tick loads both others
  await g.dblclick(12, 266);
  await g.answer('y', 'Active Cheat?');
  await g.answer('Enter', 'finished');
  await g.answer('Enter', 'made');
}

async function expectError(g, what) {
  const box = await within(async () => {
    const b = await g.box();
    return b && b.prompt.includes(`"${file}"`) ? b : null;
  });
  if (!box) fail(`${what}: no error box naming ${file} (${JSON.stringify(await g.box())})`);
  if (!g.warnings.some((w) => w.includes(`"${file}"`))) fail(`${what}: the console does not name ${file}`);
  await g.answer('Enter', `${what}: the error`);
  if (!await within(async () => (await g.state()) === 'ended')) fail(`${what}: the game did not end`);
  const status = await g.page.evaluate(() => document.documentElement.dataset.status);
  if (status !== '1') fail(`${what}: ended with status ${status}`);
  const problems = g.problems.filter((p) => !(what.startsWith('missing') && p.includes('404')));
  if (problems.length) fail(`${what}: ${problems.join('\n')}`);
  console.log(`${what}: ${box.prompt}`);
  await g.close();
}

scenario(async (browser, serve) => {
  for (const [name, bytes] of Object.entries(cases)) {
    step(name);
    const dir = siteCopy();
    const url = await serve(dir);

    // Bad on the site from the start.
    if (bytes === null) fs.rmSync(path.join(dir, file));
    else fs.writeFileSync(path.join(dir, file), bytes);
    let g = await Game.open(browser, url, { missing: true });
    if (file !== 'nowuzzet.bmp') {
      await g.started();
      if (file === 'wuzzet.bmp') await startGame(g);
      await reachLoad(g);
    }
    await expectError(g, `${name} at start-up`);

    // Spoilt in the page's folder in the middle of a game.
    fs.writeFileSync(path.join(dir, file), good);
    g = await Game.open(browser, url);
    await g.started();
    await startGame(g);
    await g.page.evaluate((f, b) => {
      if (b === null) Page.files.delete(f);
      else Page.files.set(f, new Uint8Array(b));
    }, file, bytes === null ? null : Array.from(bytes));
    await reachLoad(g);
    await expectError(g, `${name} in play`);
    fs.rmSync(dir, { recursive: true });
  }

  step('a folder in its place, in play');
  let g = await Game.open(browser, await serve(SITE));
  await g.started();
  await startGame(g);
  await g.page.evaluate((f) => { Page.files.set(f, 'folder'); }, file);
  await reachLoad(g);
  await expectError(g, 'folder in play');

  step('a good picture far larger than a cell loads, shows clipped, and play goes on');
  const dir = siteCopy();
  const large = largeBmp(4000, 4000);
  fs.writeFileSync(path.join(dir, file), large);
  fs.writeFileSync(path.join(dir, 'large.bmp'), large);
  g = await Game.open(browser, await serve(dir));
  await g.started();
  await startGame(g);
  await reachLoad(g);
  const picture = readBmp(path.join(dir, 'large.bmp'));
  const cells = await within(async () => { const c = cellsShowing(await g.shot(), picture); return c.length ? c : null; });
  if (!cells) fail('large: no cell shows the large picture clipped');
  if (!await g.noBox()) fail('large: a box is open');
  if (await g.state() !== 'running') fail('large: the game ended');
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log(`large: shown clipped in cells ${cells.join(' ')}`);
  fs.rmSync(dir, { recursive: true });
});

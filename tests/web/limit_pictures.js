// A game whose empty cell is a picture at the limits: 4000 x 4000
// uncompressed (48 MB), then 4000 x 4000 run-length coded in under 1 KB.
// Each move reads it nine times, yet the cells show its corner and the
// Wuzzet keeps jumping.
'use strict';
const { fail, step, within, siteCopy, Game, cellsShowing, scenario } = require('./lib');
const { gradient, runs, uncompressed, runLength } = require('./limits');
const fs = require('fs');
const path = require('path');

scenario(async (browser, serve) => {
  for (const [kind, bytes, px] of [['uncompressed', uncompressed(), gradient], ['run-length', runLength(), runs]]) {
    step(`Go! with the ${kind} picture at the limits (${bytes.length} bytes) for the empty cell`);
    const dir = siteCopy();
    fs.writeFileSync(path.join(dir, 'nowuzzet.bmp'), bytes);
    const g = await Game.open(browser, await serve(dir));
    await g.started();
    // Every move counts one in the hidden Text1.
    const count = () => g.page.evaluate(() => Number(document.querySelector('[data-name="Text1"]').value));
    const before = await count();
    await g.click(208, 36);
    await g.answer('Enter', 'Level 1');

    step('the cells show its corner, and the Wuzzet keeps moving');
    const corner = { width: 41, height: 41, px };
    const shown = await within(async () => { const c = cellsShowing(await g.shot(), corner); return c.length >= 8 ? c : null; });
    if (!shown) fail(`${kind}: no eight cells show the picture's corner`);
    const moves = async () => (await count()) - before;
    // Counted as the program makes them; how fast is make bench's to measure.
    if (!await within(async () => (await moves()) >= 5, 60000)) fail(`${kind}: ${await moves()} moves in 60 s`);
    if (await g.state() !== 'running') fail(`${kind}: the game ended`);
    if (g.problems.length) fail(g.problems.join('\n'));
    console.log(`${kind}: corner in cells ${shown.join(' ')}, ${await moves()} moves`);
    await g.close();
    fs.rmSync(dir, { recursive: true });
  }
});

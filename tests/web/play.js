// One played game in the page: Go! by the keys, a hit on the Wuzzet, a
// miss that takes a heart, the cheat to the finish, the rules, and the
// end, after which nothing runs.
'use strict';
const { SITE, PICTURES, fail, step, sleep, within, Game, readBmp, pixel, cellIs, cellsShowing, cellX, cellY, scenario } = require('./lib');
const path = require('path');

const grey = '#c0c0c0';

// Whether a place of the client area is all one colour.
function areaIs(shot, x, y, w, h, colour) {
  for (let j = 0; j < h; ++j)
    for (let i = 0; i < w; ++i)
      if (pixel(shot, x + i, y + j) !== colour) return false;
  return true;
}

scenario(async (browser, serve) => {
  const url = await serve(SITE);
  const empty = readBmp(path.join(PICTURES, 'nowuzzet.bmp')), wuzzet = readBmp(path.join(PICTURES, 'wuzzet.bmp'));
  const win = readBmp(path.join(PICTURES, 'win.bmp'));
  // One pixel where the Wuzzet's picture differs from the empty cell's.
  let probe = null;
  for (let y = 5; y <= 35 && !probe; ++y)
    for (let x = 5; x <= 35 && !probe; ++x)
      if (wuzzet.px(x, y).join() !== empty.px(x, y).join()) probe = { x, y, colour: '#' + wuzzet.px(x, y).map((v) => v.toString(16).padStart(2, '0')).join('') };
  if (!probe) fail("the Wuzzet's picture looks like the empty cell");
  const g = await Game.open(browser, url);
  await g.started();
  const wuzzetCell = async () => {
    const s = await g.shot();
    for (let n = 1; n <= 9; ++n)
      if (pixel(s, 24 + 40 * ((n - 1) % 3) + probe.x, 16 + 40 * Math.floor((n - 1) / 3) + probe.y) === probe.colour) return n;
    return null;
  };

  step('Space on the focused Go! asks Level 1; then a hit on the Wuzzet: no box, its cell empties');
  await g.page.keyboard.press(' ');
  await g.answer('Escape', 'Level 1');
  let hit = null;
  for (let attempt = 0; attempt < 3 && !hit; ++attempt) {
    const n = await within(wuzzetCell);
    if (!n) fail('no Wuzzet after a tick');
    await g.click(cellX(n), cellY(n));
    await sleep(150);
    if (await g.noBox()) hit = n;
    else await g.answer('Enter', 'missed it!');  // it jumped between the look and the click
  }
  if (!hit) fail('three tries and no hit');
  if (!cellIs(await g.shot(), hit, empty)) fail('the hit cell still shows the Wuzzet');
  const score = await g.page.evaluate(() => document.querySelector('[data-name="txt_score"]').value);
  if (score !== '5000') fail(`the score reads ${score} after a hit`);

  step('a second click on the cell just hit misses, and a heart goes');
  if (areaIs(await g.shot(), 224, 216, 24, 16, grey)) fail('the third heart is already gone');
  // Apart from the hit by more than a double-click's time, which an engine
  // that counts the clicks itself would take for the second of a
  // double-click.
  await sleep(600);
  await g.click(cellX(hit), cellY(hit));
  await g.answer('Enter', 'missed it!');
  if (!await within(async () => areaIs(await g.shot(), 224, 216, 24, 16, grey))) fail('the third heart still shows');

  step('the cheat, answered Yes, finishes the game: win pictures in every cell');
  await g.dblclick(12, 266);
  await g.answer('y', 'Active Cheat?');
  await g.answer('Enter', 'You finished the game!!!');
  await g.answer('Enter', 'you made 400,000 points');
  await sleep(300);
  let s = await g.shot();
  if (cellsShowing(s, win).join(' ') !== '1 2 3 4 5 6 7 8 9') fail('not every cell shows the win picture');
  if (areaIs(s, 224, 216, 24, 16, grey)) fail('the hearts did not come back');

  step('Help tells seven rules, one box each; the window takes no click meanwhile');
  await g.click(60, 260);
  const first = await within(() => g.box());
  if (!first) fail('no rule box');
  await g.click(208, 36);  // Go!, under the box
  await sleep(200);
  if ((await g.box()).serial !== first.serial) fail('a click on the window reached it through the box');
  // The first answered by the mouse on its OK, the others by Enter.
  const ok = await g.page.evaluate(() => {
    const r = document.querySelector('[role="dialog"] button').getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await g.page.mouse.click(ok.x, ok.y);
  if (!await within(async () => ((await g.box()) || {}).serial !== first.serial)) fail('a click on OK left the box open');
  for (let rule = 2; rule <= 7; ++rule) await g.answer('Enter', `rule ${rule}`);
  await sleep(300);
  if (!await g.noBox()) fail('an eighth box');
  if ((await g.page.evaluate(() => document.querySelector('[data-name="go"]').textContent)) !== 'Go!') fail('Go! was pressed through the box');

  step('exit asks; No stays, Yes ends the game: the page says so and nothing runs');
  await g.click(204, 260);
  const ask = await g.answer('n', 'Leave Mr. Wuzzet Alone !? (No)');
  if (ask.buttons.join() !== 'Yes,No') fail(`the question offers ${ask.buttons}`);
  await sleep(300);
  if (await g.state() !== 'running') fail('No ended the game');
  await g.click(204, 260);
  await g.answer('y', 'Leave Mr. Wuzzet Alone !? (Yes)');
  if (!await within(async () => (await g.state()) === 'ended')) fail('Yes did not end the game');
  const notice = await g.page.evaluate(() => { const e = document.getElementById('ended'); return !e.hidden && e.textContent; });
  if (!/ended/.test(notice) || !/[Rr]eload/.test(notice)) fail(`the page says "${notice}"`);
  await g.click(208, 36);
  await sleep(300);
  if (!await g.noBox()) fail('Go! ran after the end');
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log(`play: hit cell ${hit}`);
});

// A newcomer's first game in the page: it opens idle, Go starts a game,
// the Wuzzet shows up after a tick, Stop brings back the idle window.
'use strict';
const { SITE, PICTURES, fail, step, sleep, Game, readBmp, cellsShowing, scenario } = require('./lib');
const path = require('path');

scenario(async (browser, serve) => {
  const url = await serve(SITE);
  const empty = readBmp(path.join(PICTURES, 'nowuzzet.bmp')), wuzzet = readBmp(path.join(PICTURES, 'wuzzet.bmp'));

  step('the window opens idle, 254 x 276, titled, with the globe');
  const g = await Game.open(browser, url);
  const r = await g.started();
  if (r.w !== 254 || r.h !== 276) fail(`client area ${r.w}x${r.h}`);
  const title = await g.page.evaluate(() => document.querySelector('#title h1').textContent);
  if (title !== '   Mr. Wuzzet') fail(`title "${title}"`);
  let s = await g.shot();
  if (cellsShowing(s, empty).length) fail('cells are shown while idle');
  if (!await g.noBox()) fail('a box is open at start');
  const focused = await g.page.evaluate(() => document.activeElement.dataset.name);
  if (focused !== 'go') fail(`the focus is on ${focused}, not go`);

  step('Go! asks Level 1, then the Wuzzet shows in one cell');
  await g.click(208, 36);
  await g.answer('Enter', 'Level 1');
  let n = null;
  for (let end = Date.now() + 10000; !n && Date.now() < end; await sleep(100)) {
    s = await g.shot();
    const cells = cellsShowing(s, wuzzet);
    if (cells.length === 1) n = cells[0];
  }
  if (!n) fail('no Wuzzet after a tick');
  if (cellsShowing(s, empty).length !== 8) fail('the other cells are not empty');

  step('Stop! tells game over and the score, then the window is idle again');
  await g.click(208, 36);
  await g.answer('Enter', 'game over');
  await g.answer('Enter', 'the score');
  await sleep(300);
  s = await g.shot();
  if (cellsShowing(s, empty).length) fail('cells still shown after Stop');
  if (await g.state() !== 'running') fail('the game ended');
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log(`spine: the Wuzzet was in cell ${n}`);
});

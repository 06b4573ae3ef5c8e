// The game's timer in the page: ticks come at the difficulty's pace, a
// busy page gives one tick after it and not a burst, a box holds them,
// and Stop! ends them.
'use strict';
const { SITE, fail, step, sleep, within, Game, cellX, cellY, scenario } = require('./lib');

scenario(async (browser, serve) => {
  const g = await Game.open(browser, await serve(SITE));
  await g.started();
  // Every move writes the hidden count: its times are the ticks'.
  await g.page.evaluate(() => {
    window.moves = [];
    const text = Page.text;
    Page.text = (id, t) => {
      if (Page.elements[id].dataset.name === 'Text1') window.moves.push(performance.now());
      text(id, t);
    };
  });
  const moves = () => g.page.evaluate(() => window.moves.length);
  const gaps = () => g.page.evaluate(() => window.moves.slice(1).map((t, i) => t - window.moves[i]));
  const clear = () => g.page.evaluate(() => { window.moves = []; });
  const play = async (difficulty) => {
    await g.page.click(`[data-name="${difficulty}"]`);
    await g.click(208, 36);
    await g.answer('Enter', `Level 1 (${difficulty})`);
    await clear();
    if (!await within(async () => (await moves()) >= 4, 30000)) fail(`${difficulty}: fewer than four ticks in 30 s`);
    const d = await gaps();
    return d.reduce((a, b) => a + b, 0) / d.length;
  };
  const stop = async () => {
    await g.click(208, 36);
    await g.answer('Enter', 'game over');
    await g.answer('Enter', 'the score');
  };

  step('the ticks come at the pace of the difficulty');
  const master = await play('master');
  await stop();
  const beginer = await play('beginer');
  if (!(master < beginer - 200)) fail(`master ticks every ${master.toFixed(0)} ms, beginer every ${beginer.toFixed(0)} ms`);

  step('a page busy for four paces gives one tick after it, not four');
  await clear();
  await g.page.evaluate(() => { const end = performance.now() + 6000; while (performance.now() < end); });
  // However late the tick comes on a busy machine, none comes with it.
  if (!await within(async () => (await moves()) >= 1, 30000)) fail('no tick after the stall');
  await sleep(300);
  if (await moves() !== 1) fail(`${await moves()} ticks came right after the stall`);

  step('a box holds the ticks; after it they come on');
  // Clicks on the cells till one misses: the box of the miss.
  let box = null;
  for (let cell = 1; cell <= 9 && !box; ++cell) {
    await g.click(cellX(cell), cellY(cell));
    await sleep(100);
    box = await g.box();
  }
  if (!box) fail('no miss in nine clicks');
  await clear();
  await sleep(4000);
  if (await moves() !== 0) fail(`${await moves()} ticks ran while the box was open`);
  await g.answer('Enter', 'missed it!');
  if (!await within(async () => (await moves()) >= 1, 4000)) fail('no tick after the box');

  step('Stop! ends the ticks');
  await stop();
  await clear();
  await sleep(3000);
  if (await moves() !== 0) fail(`${await moves()} ticks after Stop!`);
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log(`timer: master every ${master.toFixed(0)} ms, beginer every ${beginer.toFixed(0)} ms`);
});

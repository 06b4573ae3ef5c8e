// A newcomer's first game in the page: it opens idle, Go starts a game,
// the Wuzzet shows up after a tick, Stop brings back the idle window.
'use strict';
const { SITE, PICTURES, HELP, fail, step, sleep, within, Game, readBmp, pixel, cellsShowing, caption, notEmbossed, scenario } = require('./lib');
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
  // The classic look, where the design puts each thing.
  const look = [
    ['the window\'s face', 250, 270, '#c0c0c0'], ['the Level bar', 20, 180, '#008080'],
    ['the separator line', 100, 160, '#000000'], ['the frame\'s left line', 16, 80, '#000000'],
    ['inside the level box', 240, 182, '#ffffff'], ['the level box\'s sunken edge', 200, 168, '#808080'],
    ['Go!\'s lit edge', 200, 8, '#ffffff'], ['Go!\'s dark edge', 200, 64, '#000000'],
  ];
  // A browser on a busy machine may paint the window's first frame late:
  // shots are taken till it shows, for as long as anything may take.
  const unlike = () => look.find(([, x, y, colour]) => pixel(s, x, y) !== colour);
  await within(async () => { s = await g.shot(); return !unlike(); });
  if (unlike()) {
    const [what, x, y, colour] = unlike();
    fail(`${what} at ${x},${y} is ${pixel(s, x, y)}, not ${colour}`);
  }
  if (caption(s, HELP).darkest >= 0x80) fail('Help\'s caption is not black while idle');
  const focused = await g.page.evaluate(() => document.activeElement.dataset.name);
  if (focused !== 'go') fail(`the focus is on ${focused}, not go`);

  // A double click on the words of a title bar, or of a box, selects none
  // of them.
  const selects = async (at) => {
    const p = await g.page.evaluate((a) => {
      getSelection().removeAllRanges();
      const r = document.querySelector(a).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, at);
    await g.page.mouse.click(p.x, p.y, { count: 2 });
    return g.page.evaluate(() => getSelection().toString());
  };
  let picked = await selects('#title h1');
  if (picked) fail(`a double click on the title selects "${picked}"`);

  step('Go! asks Level 1, then the Wuzzet shows in one cell; Help is greyed meanwhile');
  await g.click(208, 36);
  await within(() => g.box());
  for (const [what, at] of [['title', '.caption'], ['prompt', 'p']]) {
    picked = await selects('[role="dialog"] ' + at);
    if (picked) fail(`a double click on the box's ${what} selects "${picked}"`);
  }
  await g.answer('Enter', 'Level 1');
  let n = null;
  for (let end = Date.now() + 10000; !n && Date.now() < end; await sleep(100)) {
    s = await g.shot();
    const cells = cellsShowing(s, wuzzet);
    if (cells.length === 1) n = cells[0];
  }
  if (!n) fail('no Wuzzet after a tick');
  if (cellsShowing(s, empty).length !== 8) fail('the other cells are not empty');
  const grey = notEmbossed(caption(s, HELP));
  if (grey) fail(`Help, disabled while the game runs: ${grey}`);

  step('Stop! tells game over and the score, then the window is idle again');
  await g.click(208, 36);
  await g.answer('Enter', 'game over');
  await g.answer('Enter', 'the score');
  await sleep(300);
  s = await g.shot();
  if (cellsShowing(s, empty).length) fail('cells still shown after Stop');
  if (await g.state() !== 'running') fail('the game ended');
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();

  step('a server that calls the code a mere stream of bytes still starts the game');
  const plain = await Game.open(browser, await serve(SITE, { '.wasm': 'application/octet-stream' }));
  await plain.started();
  if (!await plain.noBox()) fail('a box is open at start');
  if (plain.problems.length) fail(plain.problems.join('\n'));
  await plain.close();
  console.log(`spine: the Wuzzet was in cell ${n}`);
});

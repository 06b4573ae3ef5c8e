// The player's other hands on the page: the keys (Tab round the window,
// Space and Enter on the focused button, a box that keeps the keys while
// it is open), the locked boxes, a touch
// screen's taps, a dense screen's sharp pictures and greyed caption, and
// the close box.
'use strict';
const { SITE, PICTURES, HELP, fail, step, sleep, within, Game, readBmp, caption, notEmbossed, scenario } = require('./lib');
const path = require('path');

const focused = (g) => g.page.evaluate(() => document.activeElement.dataset.name || document.activeElement.id);
const value = (g, name) => g.page.evaluate((n) => document.querySelector(`[data-name="${n}"]`).value, name);

scenario(async (browser, serve) => {
  const url = await serve(SITE);

  step('Tab goes round the controls that take the focus, in the design\'s order');
  let g = await Game.open(browser, url);
  await g.started();
  const round = [];
  for (let i = 0; i < 9; ++i) {
    await g.page.keyboard.press('Tab');
    round.push(await focused(g));
  }
  const order = 'txt_level txt_score Command1 beginer advanced master Command2 Command3 go';
  if (round.join(' ') !== order) fail(`Tab goes ${round.join(' ')}`);
  await g.page.keyboard.down('Shift');
  await g.page.keyboard.press('Tab');
  await g.page.keyboard.up('Shift');
  if (await focused(g) !== 'Command3') fail(`Shift+Tab from go goes to ${await focused(g)}`);

  step('Space on a focused option button selects it; Enter on the focused Help tells a rule');
  for (let i = 0; i < 4; ++i) await g.page.keyboard.press('Tab');  // go, txt_level, txt_score, Help
  for (let i = 0; i < 3; ++i) await g.page.keyboard.press('Tab');  // beginer, advanced, master
  await g.page.keyboard.press('Space');
  const checked = await g.page.evaluate(() => Array.from(document.querySelectorAll('.option[aria-checked="true"]')).map((e) => e.dataset.name).join());
  if (checked !== 'master') fail(`Space on master leaves ${checked} selected`);
  await g.page.focus('[data-name="Command1"]');
  await g.page.keyboard.press('Enter');
  const rule = await g.answer('Escape', 'rule 1');
  if (!rule.prompt) fail('the rule box says nothing');
  await g.answer('Escape', 'rule 2');  // Escape answers each box; five more to go
  for (let i = 3; i <= 7; ++i) await g.answer('Enter', `rule ${i}`);

  step('a box keeps the keys while it is open, whatever is clicked behind it; the focus comes back after');
  await g.page.focus('[data-name="go"]');
  await g.page.keyboard.press('Enter');
  await within(() => g.box());
  for (const [x, y] of [[132, 260], [60, 100], [200, 201], [-20, -20]]) {  // Reset, the field, the score, the page
    await g.click(x, y);
    const inBox = await g.page.evaluate(() => !!document.activeElement.closest('[role="dialog"]'));
    if (!inBox) fail(`a click at ${x},${y} behind the box took its keys to ${await focused(g)}`);
  }
  await g.answer('Space', 'Level 1, after clicks behind it');
  if (await focused(g) !== 'go') fail(`after the box the focus is on ${await focused(g)}, not on Go!`);
  await g.page.keyboard.press('Enter');
  await g.answer('Space', 'game over');
  await g.answer('Space', 'the score');

  step('a locked box takes the focus and a selection, and no typing');
  await g.click(200, 201);  // txt_score
  if (await focused(g) !== 'txt_score') fail(`a click on the score box focuses ${await focused(g)}`);
  await g.page.keyboard.down('Control');
  await g.page.keyboard.press('KeyA');
  await g.page.keyboard.up('Control');
  const selected = await g.page.evaluate(() => { const e = document.activeElement; return e.value.slice(e.selectionStart, e.selectionEnd); });
  if (selected !== '0') fail(`the selection holds "${selected}"`);
  await g.page.keyboard.type('95000');
  await g.page.keyboard.press('Backspace');
  if (await value(g, 'txt_score') !== '0') fail(`typing made the score ${await value(g, 'txt_score')}`);
  if (!await g.noBox()) fail('typing into the score box ran the score watch');

  step('the close box ends the game at once, without a question');
  await g.page.click('#close');
  if (!await within(async () => (await g.state()) === 'ended')) fail('the close box did not end the game');
  if (!await g.noBox()) fail('the close box asked');
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();

  step('on a touch screen a tap is a click and a double tap a double-click');
  g = await Game.open(browser, url, { touch: true });
  await g.started();
  const tap = (x, y) => g.tap(x, y);
  await tap(208, 36);
  await g.answer('Enter', 'Level 1 (tapped)');
  await tap(208, 36);
  await g.answer('Enter', 'game over (tapped)');
  await g.answer('Enter', 'the score (tapped)');
  await sleep(600);
  await tap(12, 266);
  await sleep(60);
  await tap(12, 266);
  const cheat = await within(() => g.box());
  if (!cheat || !/Cheat/.test(cheat.prompt)) fail(`a double tap on the corner spot gives ${JSON.stringify(cheat)}`);
  await g.answer('n', 'Active Cheat? (tapped)');
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();

  step('on a screen of twice the density every picture pixel is a sharp 2 x 2 square, and Help greyed as on a plain one');
  g = await Game.open(browser, url, { scale: 2 });
  await g.started();
  await g.click(208, 36);
  await g.answer('Enter', 'Level 1');
  const empty = readBmp(path.join(PICTURES, 'nowuzzet.bmp'));
  const sharp = await within(async () => {
    const s = await g.shot();
    const d = s.png.data, w = s.png.width;
    // Cell 1's inner part, which shows the empty cell or the Wuzzet.
    for (const n of [1, 2, 3, 4, 5, 6, 7, 8, 9]) {
      const left = 24 + 40 * ((n - 1) % 3), top = 16 + 40 * Math.floor((n - 1) / 3);
      let ok = true;
      for (let y = 1; y < 40 && ok; ++y)
        for (let x = 1; x < 40 && ok; ++x) {
          const want = empty.px(x, y);
          for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
            const at = ((2 * (s.origin.y + top + y) + dy) * w + 2 * (s.origin.x + left + x) + dx) * 4;
            if (d[at] !== want[0] || d[at + 1] !== want[1] || d[at + 2] !== want[2]) { ok = false; break; }
          }
        }
      if (ok) return n;
    }
    return null;
  });
  if (!sharp) fail('no cell shows the empty cell as sharp 2 x 2 squares');
  const grey = notEmbossed(caption(await g.shot(), HELP));
  if (grey) fail(`Help, disabled while the game runs, at twice the density: ${grey}`);
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log(`input: sharp in cell ${sharp}`);
});

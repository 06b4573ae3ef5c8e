// The page under the strict policy it carries itself, served in its
// header too: no script but the site's files and the page's own, no style
// but the page's own, each named by its digest, and WebAssembly compiled.
// A whole game with its boxes draws, listens and ends with nothing refused.
'use strict';
const { SITE, PICTURES, fail, step, sleep, within, Game, readBmp, cellsShowing, scenario } = require('./lib');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// The policy for the page's own style and script as the site holds them.
const page = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
const digest = (tag) => {
  const own = page.match(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`));
  if (!own) fail(`the page has no <${tag}> of its own`);
  return `'sha256-${crypto.createHash('sha256').update(own[1]).digest('base64')}'`;
};
const POLICY = `default-src 'self'; script-src 'self' 'wasm-unsafe-eval' ${digest('script')}; style-src ${digest('style')}; img-src 'self'`;

scenario(async (browser, serve) => {
  const url = await serve(SITE, {}, { headers: { 'Content-Security-Policy': POLICY } });
  const wuzzet = readBmp(path.join(PICTURES, 'wuzzet.bmp'));

  step('the page carries the policy itself');
  const g = await Game.open(browser, url);
  const own = await g.page.evaluate(() => {
    const m = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
    return m && m.content;
  });
  if (own !== POLICY) fail(`the page's own policy is "${own}"`);

  step('served with it, the window opens in its look, with its option marks');
  const r = await g.started();
  if (!r.w || !r.h) fail('the window has no size');
  const marks = await g.page.evaluate(() =>
    Array.from(document.querySelectorAll('.option .mark')).map((m) => getComputedStyle(m).backgroundImage));
  if (!marks.length || marks.some((m) => !/^url\("[^"]*\/art\/option\w*@\dx\.png"\)$/.test(m))) fail(`the option marks are ${marks}`);
  const face = await g.page.evaluate(() => getComputedStyle(document.getElementById('Form1')).backgroundColor);
  if (face !== 'rgb(192, 192, 192)') fail(`the window's face is ${face}: its style was refused`);

  step('a game: Go!, the Level box, the Wuzzet drawn, Stop! and its two boxes');
  await g.click(208, 36);
  await g.answer('Enter', 'Level 1');
  if (!await within(async () => cellsShowing(await g.shot(), wuzzet).length === 1)) fail('no Wuzzet after a tick');
  await g.click(208, 36);
  await g.answer('Enter', 'game over');
  await g.answer('Enter', 'the score');
  await sleep(300);
  if (await g.state() !== 'running') fail('the game ended');

  step('exit, answered Yes, ends it');
  await g.click(204, 260);
  await g.answer('y', 'Leave Mr. Wuzzet Alone !?');
  if (!await within(async () => (await g.state()) === 'ended')) fail('Yes did not end the game');
  const refused = g.problems.filter((p) => /polic/i.test(p));
  if (refused.length) fail(refused.join('\n'));
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log('policy: nothing refused');
});

// The page held to the web's public audits, as a web engineer would hold
// it: axe-core finds no violation with the window idle, running and with
// a box open.
'use strict';
const { SITE, fail, step, within, Game, scenario } = require('./lib');
const fs = require('fs');

const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe's violations on the page as it stands, one line each.
async function violations(g) {
  await g.page.evaluate(axe);
  const found = await g.page.evaluate(async () => (await axe.run(document)).violations.map((v) =>
    `${v.id} (${v.impact}): ${v.help}; at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  return found;
}

scenario(async (browser, serve) => {
  const url = await serve(SITE);
  const g = await Game.open(browser, url);
  await g.started();
  const seen = [];
  const audit = async (what) => {
    const found = await violations(g);
    found.forEach((v) => seen.push(`${what}: ${v}`));
  };

  step('axe, the window idle');
  await audit('idle');

  step('axe, the game running');
  await g.click(208, 36);
  await g.answer('Enter', 'Level 1');
  const running = await within(() => g.page.evaluate(() => !!document.querySelector('.picture:not([hidden]) canvas[width="41"]')));
  if (!running) fail('no cell shows a picture');
  await audit('running');

  step('axe, a box open');
  await g.click(208, 36);
  if (!await within(() => g.box())) fail('Stop! opened no box');
  await audit('a box open');
  await g.answer('Enter', 'game over');
  await g.answer('Enter', 'the score');

  if (seen.length) fail(seen.join('\n'));
  if (g.problems.length) fail(g.problems.join('\n'));
  console.log('audits: axe finds nothing');
});

// The window on the screens players meet it on: a phone held upright and
// on its side, under touch emulation, where it fills the screen and a
// whole game is played by taps with nothing zoomed or scrolled; a sign
// while the pictures load; a start-up error box wholly in view at every
// size; a change of density followed.
'use strict';
const { SITE, fail, step, sleep, within, siteCopy, Game, scenario } = require('./lib');
const fs = require('fs');
const path = require('path');

const PHONE = { width: 390, height: 844, scale: 3, touch: true };
const SIDEWAYS = { width: 844, height: 390, scale: 3, touch: true };

// Where the page stands: the window's and the open box's rectangles, what
// scrolls, and the touch action over a grid of points across the viewport.
function layout(g) {
  return g.page.evaluate(() => {
    const rect = (el) => { const r = el.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
    const root = document.documentElement, box = document.querySelector('[role="dialog"]');
    const zoomable = [];
    for (let y = 2; y < innerHeight; y += 23)
      for (let x = 2; x < innerWidth; x += 23) {
        const el = document.elementFromPoint(x, y);
        if (el && getComputedStyle(el).touchAction !== 'manipulation') zoomable.push(`${x},${y} ${el.tagName}#${el.id}.${el.className}`);
      }
    return {
      viewport: { width: root.clientWidth, height: root.clientHeight },
      window: rect(document.getElementById('window')), client: rect(document.getElementById('Form1')),
      box: box && rect(box), scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
      zoomable: zoomable.slice(0, 3)
    };
  });
}

const inView = (r, v) => r.left >= 0 && r.top >= 0 && r.right <= v.width + 0.5 && r.bottom <= v.height + 0.5;

// The cell that shows the Wuzzet, read from the cells' own pixels, which
// differ from the empty cell's nowhere else.
function wuzzetCell(g) {
  return g.page.evaluate(() => {
    const data = (n) => { const c = document.querySelector(`[data-name="Picture${n}"] canvas`); return c.width ? c.getContext('2d').getImageData(0, 0, c.width, c.height).data.join() : ''; };
    const cells = [1, 2, 3, 4, 5, 6, 7, 8, 9].map(data), count = new Map();
    cells.forEach((c) => count.set(c, (count.get(c) || 0) + 1));
    const odd = cells.findIndex((c) => count.get(c) === 1);
    return odd >= 0 && cells.filter((c) => count.get(c) === 8).length === 8 ? odd + 1 : null;
  });
}

async function open(browser, url, screen, missing = false) {
  // The screen's size from the first layout on: a later one would move the
  // window under the places the scenario taps.
  return Game.open(browser, url, { ...screen, missing });
}

// Taps the open box's first button (its OK or Yes), or the one named.
async function tapAnswer(g, what, name) {
  const b = await within(() => g.box());
  if (!b) fail(`no box came (${what})`);
  const at = await g.page.evaluate((n) => {
    const buttons = Array.from(document.querySelectorAll('[role="dialog"] button'));
    const r = (buttons.find((x) => x.textContent === n) || buttons[0]).getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, name);
  await g.page.touchscreen.tap(at.x, at.y);
  if (!await within(async () => ((await g.box()) || {}).serial !== b.serial)) fail(`the box stayed open after a tap (${what})`);
  return b;
}

scenario(async (browser, serve) => {
  const url = await serve(SITE);

  step('on a phone held upright the window fills the width; a cell is about 60 px; nothing zooms or scrolls');
  let g = await open(browser, url, PHONE);
  await g.started();
  let l = await layout(g);
  const width = l.window.right - l.window.left, cell = (l.client.right - l.client.left) * 41 / 254;
  if (width < 0.97 * PHONE.width || !inView(l.window, l.viewport)) fail(`the window is ${JSON.stringify(l.window)} on a ${PHONE.width} px wide screen`);
  if (cell < 55 || cell > 65) fail(`a cell is ${cell.toFixed(1)} px`);
  if (l.scrolls) fail('the page scrolls');
  if (l.zoomable.length) fail(`a double tap zooms the page at ${l.zoomable.join('; ')}`);

  step('a whole game by taps: Go!, the Level box, a hit, a miss, the cheat to the finish');
  await g.tap(208, 36);
  const level = await within(() => g.box());
  l = await layout(g);
  if (!l.box || !inView(l.box, l.viewport)) fail(`the Level box is at ${JSON.stringify(l.box)}`);
  if (l.zoomable.length) fail(`with a box open a double tap zooms the page at ${l.zoomable.join('; ')}`);
  if (!/Level/.test(level.prompt)) fail(`Go! asks "${level.prompt}"`);
  await tapAnswer(g, 'Level 1');
  const score = () => g.page.evaluate(() => document.querySelector('[data-name="txt_score"]').value);
  let hit = null;
  for (let attempt = 0; attempt < 3 && !hit; ++attempt) {
    const n = await within(() => wuzzetCell(g));
    if (!n) fail('no Wuzzet after a tick');
    await g.tap(24 + 40 * ((n - 1) % 3) + 20, 16 + 40 * Math.floor((n - 1) / 3) + 20);
    // A hit shows in the score, a miss as its box: whichever comes first.
    const told = await within(async () => (await g.box()) ? 'box' : (await score()) !== '0' ? 'hit' : null);
    if (told === 'hit') hit = n;
    else await tapAnswer(g, 'missed it!');  // it jumped between the look and the tap
  }
  if (!hit) fail('three taps and no hit');
  if (await score() !== '5000') fail(`the score reads ${await score()} after a hit`);
  // Apart from the hit by more than a double tap's time, on a cell the
  // Wuzzet is not in.
  await sleep(600);
  const empty = ((await wuzzetCell(g)) % 9) + 1;
  await g.tap(24 + 40 * ((empty - 1) % 3) + 20, 16 + 40 * Math.floor((empty - 1) / 3) + 20);
  const miss = await tapAnswer(g, 'missed it!');
  if (!/miss/i.test(miss.prompt)) fail(`a tap on an empty cell says "${miss.prompt}"`);
  await g.tap(12, 266);
  await sleep(60);
  await g.tap(12, 266);
  await tapAnswer(g, 'Active Cheat?', 'Yes');
  const finished = await tapAnswer(g, 'finished');
  if (!/finished/.test(finished.prompt)) fail(`the cheat ends in "${finished.prompt}"`);
  await tapAnswer(g, 'made');
  await sleep(300);
  l = await layout(g);
  if (l.scrolls || l.window.left < 0 || l.window.top < 0) fail('the page scrolled or zoomed in the game');

  step('exit, tapped Yes: the word that the game has ended is in view');
  await g.tap(204, 260);
  await tapAnswer(g, 'Leave Mr. Wuzzet Alone !?', 'Yes');
  if (!await within(async () => (await g.state()) === 'ended')) fail('Yes did not end the game');
  const notice = await g.page.evaluate(() => {
    const r = document.getElementById('ended').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width };
  });
  if (!notice.width || !inView(notice, l.viewport)) fail(`the word of the end is at ${JSON.stringify(notice)}`);
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();

  step('on its side the window fills the height, whole and unscrolled');
  g = await open(browser, url, SIDEWAYS);
  await g.started();
  l = await layout(g);
  if (l.window.bottom - l.window.top < 0.97 * SIDEWAYS.height || !inView(l.window, l.viewport)) fail(`the window is ${JSON.stringify(l.window)} on a ${SIDEWAYS.height} px high screen`);
  if (l.scrolls) fail('the page scrolls');
  if (l.zoomable.length) fail(`a double tap zooms the page at ${l.zoomable.join('; ')}`);
  await g.close();

  step('on a slow line the window shows at its size with a sign until its pictures are in');
  let release;
  const held = new Promise((r) => { release = r; });
  // A site of its own, which no keeper holds yet: the keeper's fetches are
  // its own, beyond the page's held requests.
  g = await Game.open(browser, await serve(SITE), {
    before: async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith('.bmp') ? held.then(() => r.continue()) : r.continue()));
    }
  });
  const sign = () => g.page.evaluate(() => {
    const s = document.querySelector('#loading[role="status"]'), bar = s && s.querySelector('progress');
    const r = s && s.getBoundingClientRect();
    const seen = r && r.width > 0 && r.height > 0 && getComputedStyle(s).visibility === 'visible';
    return s && { text: s.textContent, shown: seen, width: r.width, height: r.height, done: bar && bar.value, of: bar && bar.max };
  });
  const waiting = await within(async () => { const s = await sign(); return s && s.done >= 1 && s; });
  if (!waiting || !/Loading/.test(waiting.text) || waiting.width !== 254 || waiting.height !== 276 || waiting.done >= waiting.of)
    fail(`while the pictures load the page shows ${JSON.stringify(waiting)}`);
  release();
  await g.started();
  const gone = await sign();
  if (gone && gone.shown) fail('the loading sign stays once the window is open');
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();

  step('a start-up error box is wholly in view, over the window, at every size');
  const spoilt = siteCopy();
  fs.rmSync(path.join(spoilt, 'nowuzzet.bmp'));
  const bad = await serve(spoilt);
  for (const screen of [PHONE, SIDEWAYS, { width: 500, height: 420, scale: 1 }, { width: 1280, height: 800, scale: 1 }, { width: 320, height: 240, scale: 1 }]) {
    g = await open(browser, bad, screen, true);
    const b = await within(() => g.box());
    if (!b || !b.prompt.includes('"nowuzzet.bmp"')) fail(`${screen.width} x ${screen.height}: no error box (${JSON.stringify(b)})`);
    await sleep(100);
    l = await layout(g);
    if (!inView(l.box, l.viewport)) fail(`${screen.width} x ${screen.height}: the error box is at ${JSON.stringify(l.box)}`);
    const middle = { x: (l.box.left + l.box.right) / 2, y: (l.box.top + l.box.bottom) / 2 };
    if (screen.width >= 500 && (middle.x < l.window.left || middle.x > l.window.right || middle.y < l.window.top || middle.y > l.window.bottom))
      fail(`${screen.width} x ${screen.height}: the error box is not over the window`);
    await g.close();
  }
  fs.rmSync(spoilt, { recursive: true });

  // Headless Chromium tells no change of density alone to the page's
  // media queries, so the window goes to a screen of another size too.
  step('the window moved to a screen of twice the density: drawn again in the renditions for it, at its size');
  g = await open(browser, url, { width: 600, height: 500, scale: 1 });
  const r1 = await g.started();
  // The renditions the title's globe, the start-up picture and the hearts show.
  const art = () => g.page.evaluate(() => ['#title .globe', '[data-name="startup"]', '[data-name="psila1"]'].map((at) =>
    (getComputedStyle(document.querySelector(at)).backgroundImage.match(/art\/(\w+@\dx)\.png/) || [])[1]).join(' '));
  const before = await art();
  await g.page.setViewport({ width: 640, height: 520, deviceScaleFactor: 2 });
  const after = await within(async () => { const a = await art(); return a !== before && a; });
  if (before !== 'globe@1x startup@1x heart@1x' || after !== 'globe@2x startup@2x heart@2x') fail(`at twice the density the art is ${after || await art()}, at the design's ${before}`);
  const r2 = await g.page.evaluate(() => document.getElementById('Form1').getBoundingClientRect().width);
  if (r2 !== r1.w) fail(`the window's client area is ${r2} px wide at twice the density, ${r1.w} before`);
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();
  console.log(`screens: a phone's cell is ${cell.toFixed(1)} px`);
});

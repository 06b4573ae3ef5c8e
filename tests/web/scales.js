// The window at every screen's scale, read from the screen's own pixels:
// on a phone or a tablet as large as the screen allows, at a whole number
// of its pixels to a design pixel wherever that still fills nine tenths of
// it; every cell on whole pixels of the screen, each of its pixels one of
// its picture's own colours, a design pixel a uniform square of them at a
// whole scale, and the window's face beside each edge, no blend of the two;
// the start-up picture, the hearts and the option marks drawn
// without smoothing, from the art made for the nearest scale.
//   scales.js [PART PARTS]   the screens of one of PARTS parts alike (the
//                            PART-th, from 0), so that parts run side by side
'use strict';
const { SITE, PICTURES, fail, step, sleep, within, browser, Game, readBmp, scenario } = require('./lib');
const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');

const SCREENS = [
  ['a small phone', { width: 320, height: 568, scale: 2, touch: true }],
  ['a phone', { width: 390, height: 844, scale: 3, touch: true }],
  ['a phone on its side', { width: 844, height: 390, scale: 3, touch: true }],
  ['a large phone', { width: 412, height: 915, scale: 2.625, touch: true }],
  ['a large phone, denser', { width: 412, height: 915, scale: 2.75, touch: true }],
  ['a dense phone', { width: 393, height: 851, scale: 3.5, touch: true }],
  ['a folded phone', { width: 280, height: 653, scale: 3, touch: true }],
  ['a tablet', { width: 768, height: 1024, scale: 2, touch: true }],
  ['a large tablet', { width: 1024, height: 1366, scale: 2, touch: true }],
  ['a desktop', { width: 1350, height: 940, scale: 1 }],
  ['a dense desktop', { width: 1350, height: 940, scale: 2 }],
];

const hex = (r, g, b) => '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
const win = readBmp(path.join(PICTURES, 'win.bmp'));
const coloursOf = (width, height, px) => {
  const all = new Set();
  for (let y = 0; y < height; ++y) for (let x = 0; x < width; ++x) all.add(px(x, y));
  return all;
};
const winColours = coloursOf(win.width, win.height, (x, y) => hex(...win.px(x, y)));
// The opaque colours of a rendition of the art, as the site has it.
const artColours = (file) => {
  const png = PNG.sync.read(fs.readFileSync(path.join(SITE, file)));
  return coloursOf(png.width, png.height, (x, y) => {
    const at = (y * png.width + x) * 4, d = png.data;
    return d[at + 3] === 255 ? hex(d[at], d[at + 1], d[at + 2]) : null;
  });
};

// The screen's pixels of a rectangle (in the screen's pixels) whose colours
// are not in `colours`: how many, and the first.
function foreign(shot, r, colours) {
  let n = 0, first = null;
  for (let y = r.top; y < r.bottom; ++y)
    for (let x = r.left; x < r.right; ++x) {
      const at = (y * shot.width + x) * 4, c = hex(shot.data[at], shot.data[at + 1], shot.data[at + 2]);
      if (!colours.has(c)) { ++n; first = first || `${c} at ${x},${y}`; }
    }
  return n ? `${n} pixels of other colours, the first ${first}` : null;
}

const [part, parts] = process.argv.length > 3 ? process.argv.slice(2, 4).map(Number) : [0, 1];
const mine = SCREENS.filter((_, i) => i % parts === part);

scenario(async (_, serve) => {
  const url = await serve(SITE);
  const sizes = [];
  // A browser for each density, as a screen of it has.
  const browsers = new Map();
  for (const [what, screen] of mine) {
    step(`${what}, ${screen.width} x ${screen.height} at ${screen.scale}`);
    if (!browsers.has(screen.scale)) browsers.set(screen.scale, await browser({ scale: screen.scale }));
    const g = await Game.open(browsers.get(screen.scale), url, { ...screen, native: true });
    await g.started();
    // The window's size as the page had it before its scales were whole:
    // the largest that fits a phone, a hair under.
    const facts = await g.page.evaluate(() => {
      const root = document.documentElement, style = getComputedStyle(root), win = document.getElementById('window').getBoundingClientRect();
      const design = (name) => parseFloat(style.getPropertyValue(name));
      const width = design('--client-width') + design('--frame-width'), height = design('--client-height') + design('--frame-height');
      const fit = Math.min(root.clientWidth / width, Math.min(root.clientHeight, innerHeight) / height) * 0.999;
      const art = (at) => (getComputedStyle(document.querySelector(at)).backgroundImage.match(/art\/\w+@\dx\.png/) || [])[0];
      const scheme = ['button-face', 'button-shadow', 'dark-shadow', 'window-background', 'button-highlight', 'window-text']
        .map((n) => style.getPropertyValue('--' + n).trim());
      return { dpr: devicePixelRatio, fit, width: win.width / width, phone: root.classList.contains('phone'), startup: art('[data-name="startup"]'), heart: art('[data-name="psila1"]'), scheme };
    });
    const ratio = facts.width * facts.dpr, today = (facts.phone ? facts.fit : 1) * facts.dpr;
    const whole = Math.floor(today);
    if (!!screen.touch !== facts.phone) fail(`${what}: taken for a ${facts.phone ? 'phone' : 'desktop'}`);
    if (whole >= 0.9 * today) {
      if (Math.abs(ratio - whole) > 0.01) fail(`${what}: ${ratio.toFixed(3)} of the screen's pixels to a design pixel, where ${whole} fills ${(whole / today * 100).toFixed(1)}%`);
    } else if (ratio < 0.995 * today || ratio > today + 0.01) {
      fail(`${what}: ${ratio.toFixed(3)} of the screen's pixels to a design pixel, not ${today.toFixed(3)} as large as the screen allows`);
    }
    const nearest = `@${Math.min(4, Math.max(1, Math.round(ratio)))}x.png`;
    if (!facts.startup.endsWith(nearest) || !facts.heart.endsWith(nearest)) fail(`${what}: the art is ${facts.startup} and ${facts.heart} at ${ratio.toFixed(2)}`);

    // The screen's pixels of an element, rounded out, and whether its
    // edges are on them.
    const rects = (at) => g.page.evaluate((a) => Array.from(document.querySelectorAll(a), (el) => {
      const r = el.getBoundingClientRect(), d = devicePixelRatio;
      return { left: r.left * d, top: r.top * d, right: r.right * d, bottom: r.bottom * d };
    }), at);
    const onPixels = (r) => ['left', 'top', 'right', 'bottom'].every((k) => Math.abs(r[k] - Math.round(r[k])) < 0.02);
    const inner = (r, by) => ({ left: Math.round(r.left) + by, top: Math.round(r.top) + by, right: Math.round(r.right) - by, bottom: Math.round(r.bottom) - by });
    const screenShot = async () => PNG.sync.read(await g.page.screenshot({ type: 'png', captureBeyondViewport: false }));

    let shot = await screenShot();
    const [startup] = await rects('[data-name="startup"]');
    const wrong = foreign(shot, inner(startup, 0), artColours(facts.startup));
    if (wrong) fail(`${what}: the start-up picture is smoothed: ${wrong}`);
    const hearts = artColours(facts.heart).add(facts.scheme[0]);
    // Inside the hearts' borders, a design pixel and one of the screen's.
    for (const r of await rects('[data-name^="psila"]')) {
      const w = foreign(shot, inner(r, Math.ceil(ratio) + 1), hearts);
      if (w) fail(`${what}: a heart is smoothed: ${w}`);
    }
    for (const r of await rects('.option .mark')) {
      const w = foreign(shot, inner(r, 0), new Set(facts.scheme));
      if (w) fail(`${what}: an option mark is smoothed: ${w}`);
    }

    // The cheat shows the finish in every cell, which stays.
    if (screen.touch) {
      await g.tap(12, 266);
      await sleep(60);
      await g.tap(12, 266);
    } else {
      await g.dblclick(12, 266);
    }
    await g.answer('y', 'Active Cheat?');
    await g.answer('Enter', 'You finished the game!!!');
    await g.answer('Enter', 'you made 400,000 points');
    await within(() => g.page.evaluate(() => document.querySelectorAll('.picture:not([hidden]) canvas[width="41"]').length === 9));
    shot = await screenShot();
    const cells = await rects('.picture');
    let uniform = 0, blocks = 0;
    const k = Math.round(ratio), integral = Math.abs(ratio - k) < 0.01;
    cells.forEach((r, i) => {
      if (!onPixels(r)) fail(`${what}: cell ${i + 1} is not on whole pixels of the screen: ${JSON.stringify(r)}`);
      const c = inner(r, 0);
      // What the cells made after it, which lie in front, leave of it.
      const front = cells.slice(i + 1).map((o) => inner(o, 0));
      const shown = (x, y) => !front.some((o) => x >= o.left && x < o.right && y >= o.top && y < o.bottom);
      for (let y = c.top; y < c.bottom; ++y)
        for (let x = c.left; x < c.right; ++x) {
          if (!shown(x, y)) continue;
          const at = (y * shot.width + x) * 4, got = hex(shot.data[at], shot.data[at + 1], shot.data[at + 2]);
          const want = integral ? hex(...win.px(Math.floor((x - c.left) / k), Math.floor((y - c.top) / k))) : null;
          if (want ? got !== want : !winColours.has(got)) fail(`${what}: cell ${i + 1} shows ${got} at ${x},${y}${want ? `, not ${want}` : ', none of its picture\'s colours'}`);
        }
      // Where it meets the window's face, the screen's pixels on either side
      // are the face's and the picture's own, none a blend of the two.
      const inCell = (x, y) => cells.some((o) => x >= Math.round(o.left) && x < Math.round(o.right) && y >= Math.round(o.top) && y < Math.round(o.bottom));
      const colour = (x, y) => { const at = (y * shot.width + x) * 4; return hex(shot.data[at], shot.data[at + 1], shot.data[at + 2]); };
      const edges = [];
      for (let y = c.top; y < c.bottom; ++y) edges.push([c.left - 1, y], [c.right, y]);
      for (let x = c.left; x < c.right; ++x) edges.push([x, c.top - 1], [x, c.bottom]);
      for (const [x, y] of edges)
        if (!inCell(x, y) && colour(x, y) !== facts.scheme[0]) fail(`${what}: beside cell ${i + 1}, ${x},${y} is ${colour(x, y)}, not the window's face`);
      // How many of its squares of k x k of the screen's pixels are uniform.
      for (let y = 0; y + k <= c.bottom - c.top; y += k)
        for (let x = 0; x + k <= c.right - c.left; x += k) {
          const first = (c.top + y) * shot.width + c.left + x;
          let same = true;
          for (let j = 0; j < k && same; ++j)
            for (let i = 0; i < k && same; ++i)
              same = shot.data.readUInt32LE(((c.top + y + j) * shot.width + c.left + x + i) * 4) === shot.data.readUInt32LE(first * 4);
          ++blocks;
          if (same) ++uniform;
        }
    });
    sizes.push(`${what} ${ratio.toFixed(2)}: ${uniform}/${blocks} uniform`);
    if (g.problems.length) fail(g.problems.join('\n'));
    await g.close();
  }
  for (const b of browsers.values()) await b.close();
  console.log('scales: ' + sizes.join('; '));
});

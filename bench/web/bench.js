// The page's figures for make bench, each beside its floor in the same
// run, as rows for bench/run.sh: the site's size, its load, first and
// again, the timer's precision, the cost of a move, with the game's
// pictures and with those at the limits, and a new player's first visit
// from two hosts (first_visit.js): its bytes with the keeper and without,
// its layout shifts, the loading sign on a slow line and Lighthouse's
// performance.
//   SITE   the built site; BENCH_SITE  the bench's (bench_page, bare.html)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, sleep, within } = require('../../tests/web/lib');
const { uncompressed, runLength } = require('../../tests/web/limits');
const visit = require('./first_visit');
const puppeteer = require('puppeteer-core');

const SITE = process.env.SITE, BENCH_SITE = process.env.BENCH_SITE;

function row(figure, game, floor, ratio, goal, met) {
  console.log(['row', figure, game, floor, ratio, goal, met ? 'yes' : 'NO'].join('\t'));
}
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kib = (bytes) => (bytes / 1024).toFixed(1);
const gz = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;

// The site gzipped, pictures aside: each part, then all of it.
function sizes() {
  const fonts = (dir) => fs.readdirSync(path.join(dir, 'fonts')).reduce((n, f) => n + gz(path.join(dir, 'fonts', f)), 0);
  const parts = ['index.html', 'start.js', 'mrwuzzet.js', 'mrwuzzet.wasm'].map((f) => [f, gz(path.join(SITE, f))])
    .concat([['fonts', fonts(SITE)], ['globe.ico', gz(path.join(SITE, 'globe.ico'))]]);
  const bare = gz(path.join(BENCH_SITE, 'bare.html')) + fonts(BENCH_SITE) + gz(path.join(BENCH_SITE, 'globe.ico'));
  let total = 0;
  for (const [name, bytes] of parts) {
    total += bytes;
    row(`web: ${name}, gzipped`, kib(bytes) + ' KiB', '-', '-', 'part of the site', true);
  }
  row('web: the site gzipped, pictures aside', kib(total) + ' KiB', kib(bare) + ' KiB (bare page)', (total / bare).toFixed(2), 'site <= 250 KiB', total <= 250 * 1024);
  // As the browser compiles it, before the host compresses it.
  const wasm = fs.statSync(path.join(SITE, 'mrwuzzet.wasm')).size;
  row('web: mrwuzzet.wasm', kib(wasm) + ' KiB', '-', '-', '< 160 KiB', wasm < 160 * 1024);
}

// From navigation to the first frame painted after the window is shown;
// the bare page: after its picture and texts are in.
const firstFrame = `
  window.__frame = new Promise((resolve) => {
    const done = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
    if (location.pathname.endsWith('bare.html'))
      addEventListener('load', () => document.fonts.ready.then(done));
    else
      new MutationObserver((_, o) => {
        if (document.documentElement.dataset.state === 'running') { o.disconnect(); done(); }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
  });`;

// Beside it, how long the page's main thread worked in that time, by
// DevTools' count of its tasks: on a machine shared with other work the
// wait for the processor stretches both, but this tells the page's own
// work from its waiting on the network.  At `slowdown` times the
// processor's pace too, as a phone's.
async function load(browser, site, bench) {
  for (const [slowdown, how, most] of [[1, '', 1.8], [4, ', at 4x CPU slowdown', null]]) {
    const game = { times: [], work: [] }, bare = { times: [], work: [] };
    for (let i = 0; i < 15; ++i)
      for (const [url, into] of [[site, game], [bench + 'bare.html', bare]]) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width: 400, height: 400 });
        await page.emulateCPUThrottling(slowdown);
        await page.evaluateOnNewDocument(firstFrame);
        const devtools = await page.createCDPSession();
        await devtools.send('Performance.enable');
        await page.goto(url);
        into.times.push(await page.evaluate(() => window.__frame));
        const { metrics } = await devtools.send('Performance.getMetrics');
        into.work.push(metrics.find((m) => m.name === 'TaskDuration').value * 1000);
        await context.close();
      }
    for (const [what, figure] of [['navigation to the idle window drawn', 'times'], ['the main thread busy until then', 'work']]) {
      const g = median(game[figure]), f = median(bare[figure]);
      const goal = figure === 'times' && most ? `ratio <= ${most}` : 'beside the row above';
      row(`web: ${what}${how}`, g.toFixed(1) + ' ms', f.toFixed(1) + ' ms (bare page)', (g / f).toFixed(2), goal, !(figure === 'times' && most) || g / f <= most);
    }
  }
}

// A repeat visit: the game's page from its keeper's copy beside the bare
// page from the browser's cache, in turn, each in a browser that has
// seen it once; then the game's with no network and no server.  The
// servers let the browser keep every file for an hour, so that the bare
// page's repeat asks nothing.
async function again(browser) {
  const repeat = async (context, url, offline, slowdown) => {
    const page = await context.newPage();
    await page.setViewport({ width: 400, height: 400 });
    await page.setOfflineMode(offline);
    await page.emulateCPUThrottling(slowdown);
    await page.evaluateOnNewDocument(firstFrame);
    await page.goto(url);
    const time = await page.evaluate(() => window.__frame);
    await page.close();
    return time;
  };
  const first = async (url, seen) => {
    const context = await browser.createBrowserContext(), page = await context.newPage();
    await page.goto(url);
    await seen(page);
    await page.close();
    return context;
  };

  const bare = await serve(BENCH_SITE, {}, { caching: 'max-age=3600' });
  const bareContext = await first(bare.url + 'bare.html', (page) => page.evaluate(() => document.fonts.ready));
  const game = await serve(SITE, {}, { caching: 'max-age=3600' });
  const context = await first(game.url, (page) => within(() => page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.active && r.active.state === 'activated');
  })));
  const results = [];
  for (const [slowdown, how, most] of [[1, '', 2.0], [4, ', at 4x CPU slowdown', null]]) {
    const g = [], f = [];
    for (let i = 0; i < 15; ++i) {
      f.push(await repeat(bareContext, bare.url + 'bare.html', false, slowdown));
      g.push(await repeat(context, game.url, false, slowdown));
    }
    results.push([`online${how}`, median(g), median(f), most]);
  }
  game.close();
  const offline = [];
  for (let i = 0; i < 15; ++i) offline.push(await repeat(context, game.url, true, 1));
  results.push(['offline', median(offline), results[0][2], null]);
  await context.close();
  await bareContext.close();
  bare.close();
  for (const [how, g, f, most] of results)
    row(`web: repeat visit from the keeper's copy, ${how}`, g.toFixed(1) + ' ms', f.toFixed(1) + ' ms (bare page, browser cache)',
      (g / f).toFixed(2), most ? `ratio <= ${most}` : 'beside the row above', !most || g / f <= most);
}

// A first visit from each host: the bytes the host sends with the keeper
// beside those without it; on the compressing host the layout shifts of
// five cold loads on a desktop and on a phone; on each the loading sign on
// the slow line and whether the start-up picture is drawn first there;
// and Lighthouse's performance, the median of three, on a phone and on a
// desktop.
async function firstVisit(browser) {
  const hosts = await visit.hosts(SITE);
  let lighthouseThere = true;
  try {
    require.resolve('lighthouse/cli/index.js');
  } catch {
    lighthouseThere = false;
  }
  try {
    for (const host of hosts) {
      const kept = await visit.visitBytes(browser, host, true), bare = await visit.visitBytes(browser, host, false);
      row(`web: a first visit's bytes from the ${host.name}, with the keeper`, kib(kept) + ' KiB', kib(bare) + ' KiB (without it)',
        (kept / bare).toFixed(2), 'ratio <= 1.2', kept / bare <= 1.2);
      if (host === hosts[0])
        for (const [what, view] of [['desktop, 1350 x 940', visit.DESKTOP], ['phone, 390 x 844', visit.PHONE], ['small phone, 320 x 568', visit.SMALL]]) {
          const s = await visit.shifts(browser, host.url, view);
          row(`web: layout shift in 5 cold loads, ${what}`, `${s.worst.toFixed(3)} at most`, `${s.shifted} of 5 loads shifted`, '-', 'no shift', s.worst === 0);
        }
      const sign = await visit.signSteps(browser, host.url);
      row(`web: the loading sign on the slow line, ${host.name}`, `${sign.steps.length - 1} steps (${sign.steps.join(' ')})`,
        `window open at ${(sign.opened / 1000).toFixed(1)} s`, '-', '>= 2 steps before it opens', sign.steps.length - 1 >= 2);
      const d = sign.drawn;
      row(`web: the start-up picture drawn on the slow line, ${host.name}`, d.startup ? `at ${(d.startup / 1000).toFixed(2)} s` : 'not seen',
        `the first other part in at ${(d.rest / 1000).toFixed(2)} s`, '-', 'drawn first', !!d.startup && d.startup <= d.rest);
      for (const [what, desktop] of [['mobile', false], ['desktop', true]]) {
        const figure = `web: Lighthouse performance, ${what}, ${host.name} (median of 3)`;
        const compressing = host === hosts[0];
        const goal = compressing ? (desktop ? 'score 100' : 'score 100, LCP <= 1.5 s') : (desktop ? 'beside the row above' : 'score >= 95');
        if (!lighthouseThere) {
          row(figure, 'skipped: lighthouse could not be installed from npm', '-', '-', goal, false);
          continue;
        }
        const r = await visit.performanceScore(host.url, desktop);
        const met = compressing ? r.score === 100 && (desktop || r.lcp <= 1500) : desktop || r.score >= 95;
        row(figure, `score ${r.score}`, r.text, '-', goal, met);
      }
    }
  } finally {
    hosts.forEach((h) => h.close());
  }
}

// The largest |interval - pace| of the game's moves at each pace, beside a
// page that only chains timeouts to it.
async function ticks(browser, bench) {
  const game = await browser.newPage(), floor = await browser.newPage();
  await game.goto(bench);
  await within(() => game.evaluate(() => document.documentElement.dataset.state === 'running'));
  await game.evaluate(() => {
    window.__moves = [];
    const text = Page.text;
    Page.text = (id, t) => {
      if (Page.elements[id].dataset.name === 'Text1') window.__moves.push(performance.now());
      text(id, t);
    };
  });
  // From another site, so that the browser runs it in a process of its
  // own, beside the game's and not in its way.
  await floor.goto(bench.replace('127.0.0.1', 'localhost') + 'bare.html');
  const intervals = 12;
  for (const pace of [400, 1000, 1400]) {
    await game.evaluate((p) => { window.__moves = []; Module._bench_pace(p); }, pace);
    await floor.evaluate((p, n) => {
      window.__wakes = [];
      const wake = () => { window.__wakes.push(performance.now()); if (window.__wakes.length <= n) setTimeout(wake, p); };
      setTimeout(wake, p);
    }, pace, intervals);
    await sleep(pace * (intervals + 1.5));
    await game.evaluate(() => Module._bench_pace(0));
    const worst = (times) => {
      let w = 0;
      for (let i = 1; i <= intervals && i < times.length; ++i) w = Math.max(w, Math.abs(times[i] - times[i - 1] - pace));
      return times.length > intervals ? w : Infinity;
    };
    const g = worst(await game.evaluate(() => window.__moves)), f = worst(await floor.evaluate(() => window.__wakes));
    row(`web: tick every ${pace} ms, ${intervals} intervals`, `dev max ${g.toFixed(2)} ms`, `dev max ${f.toFixed(2)} ms (timeouts)`, (g / f).toFixed(2), 'dev max <= 2 ms', g <= 2);
  }
  await game.close();
  await floor.close();
}

// One move (ten reads, nine cells drawn into their canvases), beside the
// browser decoding the same ten files; a frame between the samples.
async function move(browser, bench) {
  const page = await browser.newPage();
  await page.setViewport({ width: 400, height: 400 });
  await page.goto(bench);
  await within(() => page.evaluate(() => document.documentElement.dataset.state === 'running'));
  const [g, f] = await page.evaluate(async () => {
    const frame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
    const files = ['nowuzzet.bmp', 'nowuzzet.bmp', 'nowuzzet.bmp', 'nowuzzet.bmp', 'nowuzzet.bmp', 'nowuzzet.bmp',
      'nowuzzet.bmp', 'nowuzzet.bmp', 'nowuzzet.bmp', 'wuzzet.bmp'];
    const game = [], floor = [];
    for (let i = 0; i < 30; ++i) {
      await frame();
      let t = performance.now();
      Module._bench_tick();
      game.push(performance.now() - t);
      await frame();
      t = performance.now();
      for (const name of files) (await createImageBitmap(new Blob([Page.files.get(name)], { type: 'image/bmp' }))).close();
      floor.push(performance.now() - t);
    }
    const median = (v) => v.sort((a, b) => a - b)[v.length >> 1];
    return [median(game), median(floor)];
  });
  row('web: one move, 10 loads, 9 cells drawn', (g * 1000).toFixed(0) + ' us', (f * 1000).toFixed(0) + ' us (decode)', (g / f).toFixed(2), 'ratio <= 1.5', g / f <= 1.5);
  await page.close();
}

// A move with a picture at the limits for the empty cell, beside one with
// the game's own, taken in turn; and the longest the page's main thread
// is held by any of them.
async function limitMoves(browser, bench) {
  const folder = path.join(BENCH_SITE, 'limits');
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'rows.bmp'), uncompressed());
  fs.writeFileSync(path.join(folder, 'runs.bmp'), runLength());
  const page = await browser.newPage();
  await page.setViewport({ width: 400, height: 400 });
  await page.goto(bench);
  await within(() => page.evaluate(() => document.documentElement.dataset.state === 'running'));
  let longest = 0;
  for (const [kind, what] of [['rows', '48 MB 4000 x 4000 24-bit'], ['runs', '1 KB run-length 4000 x 4000']]) {
    const [g, f, most] = await page.evaluate(async (kind) => {
      const own = Page.files.get('nowuzzet.bmp'), limit = new Uint8Array(await (await fetch('limits/' + kind + '.bmp')).arrayBuffer());
      const frame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
      const tick = () => { const t = performance.now(); Module._bench_tick(); return performance.now() - t; };
      const limits = [], game = [];
      for (let i = 0; i < 30; ++i) {
        await frame();
        Page.files.set('nowuzzet.bmp', limit);
        limits.push(tick());
        Page.files.set('nowuzzet.bmp', own);
        await frame();
        game.push(tick());
      }
      const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];
      return [median(limits), median(game), Math.max(...limits)];
    }, kind);
    longest = Math.max(longest, most);
    row(`web: one move, a ${what} empty cell`, (g * 1000).toFixed(0) + ' us', (f * 1000).toFixed(0) + " us (the game's own)",
      (g - f >= 0 ? '+' : '') + (g - f).toFixed(2) + ' ms', '<= +2 ms', g - f <= 2);
  }
  row('web: the main thread held by a move at the limits, longest', longest.toFixed(1) + ' ms', '-', '-', '<= 50 ms', longest <= 50);
  await page.close();
  fs.rmSync(folder, { recursive: true });
}

(async () => {
  sizes();
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  const site = await serve(SITE), bench = await serve(BENCH_SITE);
  try {
    await load(browser, site.url, bench.url);
    await again(browser);
    await ticks(browser, bench.url);
    await move(browser, bench.url);
    await limitMoves(browser, bench.url);
    await firstVisit(browser);
  } finally {
    await browser.close();
    site.close();
    bench.close();
  }
})().catch((e) => { console.error(e.stack); process.exit(1); });

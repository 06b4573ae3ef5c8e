// The page as an app: its manifest and home-screen icons; the site kept
// by its keeper, so that a reload with no network plays; the pictures
// still the site's while it answers; a new version of the site taking
// over whole at the next visit, never under another page still loading;
// and a picture the network failed to
// bring told as such, not as a file the site lacks.
'use strict';
const { ENGINE, SITE, PICTURES, fail, step, within, siteCopy, serve, Game, readBmp, cellsShowing, scenario } = require('./lib');
const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');

const wuzzet = readBmp(path.join(PICTURES, 'wuzzet.bmp'));
const win = readBmp(path.join(PICTURES, 'win.bmp'));

// Go!, Level 1 answered, and the cell the Wuzzet shows in, as `picture`.
async function wuzzetShows(g, picture, what) {
  await g.click(208, 36);
  await g.answer('Enter', `Level 1 (${what})`);
  const cells = await within(async () => { const c = cellsShowing(await g.shot(), picture); return c.length === 1 ? c : null; });
  if (!cells) fail(`${what}: no cell shows the expected Wuzzet`);
}

// Once the keeper holds the site and answers for the page.
async function kept(g) {
  const ok = await within(() => g.page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.active && r.active.state === 'activated');
  }));
  if (!ok) fail('the keeper did not take the site');
}

// A game on the site at `url` once its keeper holds it.
async function keptGame(browser, url) {
  const g = await Game.open(browser, url);
  await g.started();
  await kept(g);
  return g;
}

// The network lost and the server gone, the page reloaded.
async function reloadedOffline(g, server) {
  await g.page.setOfflineMode(true);
  server.close();
  await g.page.reload();
  await g.started();
}

// Which version the page and the program's script are of, as loaded: the
// second marks each.
const version = (g) => g.page.evaluate(() =>
  `page ${document.lastChild.nodeValue === ' second ' ? 2 : 1}, script ${window.secondVersion ? 2 : 1}`);

scenario(async (browser) => {
  step('the manifest names the game, opens standalone in the site\'s folder, with its icons drawn at their sizes');
  const site = await serve(SITE);
  let g = await Game.open(browser, site.url);
  await g.started();
  const manifest = await g.page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return { href: link.href, json: await (await fetch(link.href)).json() };
  });
  const m = manifest.json;
  const want = { name: 'Mr. Wuzzet', display: 'standalone', start_url: './', scope: './' };
  for (const [key, value] of Object.entries(want))
    if (m[key] !== value) fail(`the manifest's ${key} is ${JSON.stringify(m[key])}, not ${JSON.stringify(value)}`);
  if (!m.short_name || m.short_name.length > 12) fail(`the short name "${m.short_name}"`);
  if (m.background_color !== '#008080' || !/^#[0-9a-f]{6}$/.test(m.theme_color)) fail(`the colours ${m.background_color} ${m.theme_color}`);
  // Chromium's own verdict, once the keeper holds the site: nothing keeps
  // the page from being installed.
  await kept(g);
  if (ENGINE === 'chromium') {
    const { installabilityErrors } = await (await g.page.createCDPSession()).send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) fail(`not installable: ${JSON.stringify(installabilityErrors)}`);
  }
  const touch = await g.page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]').href);
  const icons = m.icons.map((i) => ({ ...i, url: new URL(i.src, manifest.href).href })).concat([{ url: touch, sizes: '180x180', purpose: 'maskable' }]);
  for (const [size, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']])
    if (!m.icons.some((i) => i.sizes === size && i.purpose === purpose)) fail(`no ${purpose} icon of ${size}`);
  for (const icon of icons) {
    const bytes = await g.page.evaluate((u) => fetch(u).then((r) => r.arrayBuffer()).then((b) => Array.from(new Uint8Array(b))), icon.url);
    const png = PNG.sync.read(Buffer.from(bytes));
    if (`${png.width}x${png.height}` !== icon.sizes) fail(`${icon.url} is ${png.width}x${png.height}, not ${icon.sizes}`);
    const at = (x, y) => Array.from(png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 4));
    if (icon.purpose === 'maskable') {
      // Filled edge to edge, the globe inside the middle 80% a mask keeps.
      const corner = at(0, 0);
      if (corner.join() !== '0,128,128,255') fail(`${icon.url}: its corner is ${corner}, not the page's teal`);
      for (let y = 0; y < png.height; ++y)
        for (let x = 0; x < png.width; ++x) {
          const p = at(x, y), r = Math.hypot(x + 0.5 - png.width / 2, y + 0.5 - png.height / 2) / png.width;
          if (p[3] !== 255) fail(`${icon.url}: a clear pixel at ${x},${y}`);
          if (r > 0.4 && p.join() !== corner.join()) fail(`${icon.url}: the globe reaches ${x},${y}, outside what a mask keeps`);
        }
    } else if (at(0, 0)[3] !== 0 || at(png.width / 2, png.height / 2)[3] !== 255) {
      fail(`${icon.url}: not the globe on a clear ground`);
    }
  }

  step('once kept, a reload with no network and no server plays, its pictures from the last visit');
  const dir = siteCopy();
  const copy = await serve(dir);
  g = await keptGame(browser, copy.url);
  await reloadedOffline(g, copy);
  await wuzzetShows(g, wuzzet, 'offline');
  if (g.problems.length) fail(g.problems.join('\n'));
  await g.close();

  step('online, a picture replaced on the site changes the next game; offline the copy of that last visit plays');
  const again = await serve(dir, {}, { port: new URL(copy.url).port });
  fs.copyFileSync(path.join(PICTURES, 'win.bmp'), path.join(dir, 'wuzzet.bmp'));
  g = await Game.open(browser, again.url);
  await g.started();
  await wuzzetShows(g, win, 'the replaced picture, online');
  await reloadedOffline(g, again);
  await wuzzetShows(g, win, 'the replaced picture, offline');
  await g.close();
  fs.rmSync(dir, { recursive: true });

  step('a new version of the site is fetched whole on the next visit and takes over, unmixed, once that page is open');
  const v = siteCopy();
  const versioned = await serve(v);
  g = await keptGame(browser, versioned.url);
  await g.close();
  const keeper = fs.readFileSync(path.join(v, 'keeper.js'), 'utf8').replace(/mrwuzzet-[0-9a-f]+/, 'mrwuzzet-second');
  fs.writeFileSync(path.join(v, 'keeper.js'), keeper);
  fs.appendFileSync(path.join(v, 'index.html'), '<!-- second -->\n');
  fs.appendFileSync(path.join(v, 'mrwuzzet.js'), '\nvar secondVersion = true;\n');
  g = await Game.open(browser, versioned.url);
  await g.started();
  if (await version(g) !== 'page 1, script 1') fail(`the old version's page got files of the new one: ${await version(g)}`);
  const taken = await within(() => g.page.evaluate(async () => (await caches.keys()).join() === 'mrwuzzet-second'));
  if (!taken) {
    fail(`the new version did not take over: the caches are ${await g.page.evaluate(() => caches.keys())}, the keeper's versions ${
      await g.page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return ['installing', 'waiting', 'active'].map((k) => `${k} ${r[k] ? r[k].state : 'none'}`).join(', ');
      })}`);
  }
  // Whole, at the next visit: a reload of this page, and a new page.
  const whole = async (what) => {
    await g.started();
    if (await version(g) !== 'page 2, script 2') fail(`${what}: the new version did not take over whole (${await version(g)})`);
    await wuzzetShows(g, wuzzet, `the new version, ${what}`);
    if (g.problems.length) fail(g.problems.join('\n'));
  };
  await g.page.reload();
  await whole('reloaded');
  await g.close();
  g = await Game.open(browser, versioned.url);
  await whole('a new visit');

  step('with two pages open, a new version waits until neither is');
  const other = await Game.open(browser, versioned.url);
  await other.started();
  fs.writeFileSync(path.join(v, 'keeper.js'), keeper.replace('mrwuzzet-second', 'mrwuzzet-third'));
  fs.appendFileSync(path.join(v, 'index.html'), '<!-- third -->\n');
  await g.page.reload();
  await g.started();
  const waiting = await within(() => g.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting));
  if (!waiting) fail('the third version was not fetched');
  await g.page.reload();
  await g.started();
  if ((await g.page.content()).includes('<!-- third -->')) fail('the third version took over with two pages open');
  await other.close();
  await g.close();
  g = await Game.open(browser, versioned.url);
  await g.started();
  if (!(await g.page.content()).includes('<!-- third -->')) fail('the third version did not take over once both pages were closed');
  await g.close();
  versioned.close();
  fs.rmSync(v, { recursive: true });

  // Chromium's alone: a request answered or failed by the scenario.
  if (ENGINE === 'chromium') step('a picture the site lacks is "no such file"; one the network failed to bring is told so');
  for (const [what, answer, reason] of ENGINE !== 'chromium' ? [] : [['a 404', 'missing', 'no such file'], ['a lost connection', 'failed', 'it could not be fetched']]) {
    // A first visit, with no keeper yet.
    const visit = await browser.createBrowserContext();
    g = await Game.open(visit, 'about:blank', { missing: true });
    await g.page.setRequestInterception(true);
    g.page.on('request', (r) => {
      if (!r.url().endsWith('/nowuzzet.bmp')) r.continue();
      else if (answer === 'missing') r.respond({ status: 404, contentType: 'text/plain', body: 'not found' });
      else r.abort('connectionreset');
    });
    await g.page.goto(site.url);
    const box = await within(() => g.box());
    const prompt = `Cannot load the picture "nowuzzet.bmp" from the folder ${site.url}: ${reason}.`;
    if (!box || box.prompt !== prompt) fail(`${what}: the box says ${JSON.stringify(box && box.prompt)}, not ${JSON.stringify(prompt)}`);
    await visit.close();
  }
  site.close();
});

// A new player's first visit to the page, as make bench measures it, from
// two hosts: one that compresses and lets the browser keep each file for
// ten minutes with an ETag, as common static hosts answer, and Python's
// http.server, which does neither.  The bytes are counted on the server's
// side, by a relay in front of the host.
'use strict';
const { spawn } = require('child_process');
const net = require('net');
const { serve, sleep, within, lighthouse } = require('../../tests/web/lib');


// A relay to `port` that counts the bytes the host sends.
function counted(port) {
  let bytes = 0, last = Date.now();
  const sockets = new Set();
  const relay = net.createServer((client) => {
    const host = net.connect(port, '127.0.0.1');
    host.on('data', (d) => { bytes += d.length; last = Date.now(); });
    for (const s of [client, host]) {
      sockets.add(s);
      s.on('error', () => { client.destroy(); host.destroy(); });
      s.on('close', () => sockets.delete(s));
    }
    client.pipe(host);
    host.pipe(client);
  });
  return new Promise((resolve) => relay.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${relay.address().port}/`,
    bytes: () => bytes,
    reset: () => { bytes = 0; },
    // Once the host has sent nothing for `ms`.
    quiet: async (ms = 1500) => { while (Date.now() - last < ms) await sleep(100); },
    close: () => { relay.close(); sockets.forEach((s) => s.destroy()); }
  })));
}

// The two hosts of `dir`, each behind its relay: { name, url, bytes, ... }.
async function hosts(dir) {
  const compressing = await serve(dir, {}, { caching: 'max-age=600', gzip: true, etag: true });
  const python = await new Promise((resolve, reject) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const port = probe.address().port;
      probe.close(() => {
        const p = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir], { stdio: 'ignore' });
        p.on('error', reject);
        within(() => new Promise((ok) => net.connect(port, '127.0.0.1').on('connect', function () { this.destroy(); ok(true); }).on('error', () => ok(false))))
          .then((up) => up ? resolve({ port, close: () => p.kill() }) : reject(new Error('python3 -m http.server did not start')));
      });
    });
  });
  const a = await counted(new URL(compressing.url).port), b = await counted(python.port);
  return [
    { name: 'compressing host', ...a, close: () => { a.close(); compressing.close(); } },
    { name: 'python3 -m http.server', ...b, close: () => { b.close(); python.close(); } }
  ];
}

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1350, height: 940, deviceScaleFactor: 1 };
const SMALL = { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const running = (page) => within(() => page.evaluate(() => document.documentElement.dataset.state === 'running'), 60000);

// The bytes of a first visit on a phone, until the host falls quiet after
// the window opened (and, with the keeper, once it has taken the site).
async function visitBytes(browser, host, keeper) {
  const context = await browser.createBrowserContext(), page = await context.newPage();
  await page.setViewport(PHONE);
  // A browser without service workers: no keeper.
  if (!keeper) await page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
  await host.quiet(300);
  host.reset();
  await page.goto(host.url);
  if (!await running(page)) throw new Error(`${host.name}: the window did not open`);
  if (keeper && !await within(() => page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.active && r.active.state === 'activated');
  }), 30000)) throw new Error(`${host.name}: the keeper did not take the site`);
  await host.quiet();
  const bytes = host.bytes();
  await context.close();
  return bytes;
}

// The layout shifts of five loads with the browser's cache off: the
// largest sum of one load, and how many loads shifted at all.
async function shifts(browser, url, view) {
  const sums = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext(), page = await context.newPage();
    await page.setViewport(view);
    const devtools = await page.createCDPSession();
    await devtools.send('Network.setCacheDisabled', { cacheDisabled: true });
    await page.evaluateOnNewDocument(() => {
      window.__shift = 0;
      new PerformanceObserver((l) => l.getEntries().forEach((e) => { if (!e.hadRecentInput) window.__shift += e.value; }))
        .observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(url);
    if (!await running(page)) throw new Error('the window did not open');
    await sleep(700);
    sums.push(await page.evaluate(() => window.__shift));
    await context.close();
  }
  return { worst: Math.max(...sums), shifted: sums.filter((s) => s > 0).length };
}

// The loading sign on Lighthouse's slow phone line (150 ms, 1.6 Mbps down,
// 750 kbps up, the processor four times slower): the values it shows
// before the window opens.
async function signSteps(browser, url) {
  const context = await browser.createBrowserContext(), page = await context.newPage();
  await page.setViewport(PHONE);
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  await devtools.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
  await devtools.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.evaluateOnNewDocument(() => {
    window.__steps = [];
    // When the start-up picture is painted, as the browser tells it.
    new PerformanceObserver((list) => list.getEntries().forEach((e) => {
      if (/art\/startup@/.test(e.url) && !window.__startup) window.__startup = e.renderTime || e.loadTime;
    })).observe({ type: 'largest-contentful-paint', buffered: true });
    const look = () => {
      const bar = document.querySelector('#loading progress'), root = document.documentElement;
      if (root.dataset.state !== 'loading') return;
      const v = bar ? `${bar.value}/${bar.max}` : null;
      if (v && window.__steps[window.__steps.length - 1] !== v) window.__steps.push(v);
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  const t = Date.now();
  await page.goto(url);
  if (!await running(page)) throw new Error('the window did not open on the slow line');
  const opened = Date.now() - t, steps = await page.evaluate(() => window.__steps);
  // The start-up picture's paint beside the first of the other parts in:
  // the code, its script, the pictures and the rest of the art (the globe
  // is the title bar's, drawn with the page's frame before it).
  const drawn = await page.evaluate(() => ({
    startup: window.__startup,
    rest: Math.min(...performance.getEntriesByType('resource')
      .filter((e) => /mrwuzzet\.(wasm|js)$|\.bmp$|art\/(?!startup@|globe@)/.test(e.name)).map((e) => e.responseEnd)),
  }));
  await context.close();
  return { steps, opened, drawn };
}

// Lighthouse's performance, the median of three runs by score, with the
// run's LCP, TBT and CLS.
async function performanceScore(url, desktop) {
  const runs = [];
  for (let i = 0; i < 3; ++i) {
    const report = await lighthouse(url, ['performance'], { desktop });
    const a = (id) => report.audits[id];
    runs.push({ score: Math.round(report.categories.performance.score * 100), lcp: a('largest-contentful-paint').numericValue,
      text: ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift']
        .map((id) => `${id.split('-').map((w) => w[0].toUpperCase()).join('')} ${a(id).displayValue}`).join(', ') });
  }
  return runs.sort((x, y) => x.score - y.score)[1];
}

module.exports = { hosts, visitBytes, shifts, signSteps, performanceScore, PHONE, DESKTOP, SMALL };

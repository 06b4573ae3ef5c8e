// The player's hands and eyes on the page, for the scenarios: the site
// served from a folder on this machine, headless Chromium driven through
// the DevTools protocol with real input events, screenshots read for
// pixels, the boxes read from the page.
//   SITE      the built site (build-web/site)
//   PICTURES  the folder of the three good pictures
//   BROWSER   firefox for Firefox ESR in place of Chromium
'use strict';
const { execFile } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { PNG } = require('pngjs');
const puppeteer = require('puppeteer-core');

const WAIT = 10000;  // ms any one thing may take before the scenario fails
const ENGINE = process.env.BROWSER || 'chromium';
const SITE = process.env.SITE;
const PICTURES = process.env.PICTURES;

function fail(what) {
  const e = new Error(what);
  e.scenario = true;
  throw e;
}
function step(what) { console.log('-- ' + what); }
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Runs `test` until it answers truly, for at most WAIT ms.
async function within(test, ms = WAIT) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) return null;
    await sleep(50);
  }
}

// A copy of the site in a scratch folder, so that a scenario can spoil
// its pictures.
function siteCopy() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mrwuzzet-site-'));
  fs.cpSync(SITE, dir, { recursive: true });
  return dir;
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.bmp': 'image/bmp', '.ico': 'image/x-icon', '.woff2': 'font/woff2',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json'
};

// A static file server on 127.0.0.1, as any would serve the site; `as`
// gives some files another type, as some servers do.  `port` serves it
// again where a closed one did, as the same site; `caching` is what it
// lets the browser keep; `gzip` compresses what is not compressed yet,
// as most hosts do; `etag` names each file's bytes, and a request that
// names them again is answered 304 with no body; `headers` go with every
// answer.
function serve(dir, as = {}, { port = 0, caching = 'no-store', gzip = false, etag = false, headers = {} } = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    fs.readFile(file, (err, data) => {
      if (err || !file.startsWith(dir)) {
        res.writeHead(404, { 'Content-Type': 'text/plain' });
        res.end('not found');
        return;
      }
      const type = as[path.extname(file)] || types[path.extname(file)] || 'application/octet-stream';
      const head = { 'Content-Type': type, 'Cache-Control': caching, ...headers };
      if (etag) {
        head.ETag = '"' + crypto.createHash('sha1').update(data).digest('hex') + '"';
        if (req.headers['if-none-match'] === head.ETag) {
          res.writeHead(304, head);
          res.end();
          return;
        }
      }
      if (gzip && /gzip/.test(req.headers['accept-encoding'] || '') && !/woff2|png/.test(type)) {
        head['Content-Encoding'] = 'gzip';
        data = zlib.gzipSync(data);
      }
      res.writeHead(200, head);
      res.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => { server.close(); server.closeAllConnections(); } }));
  });
}

// Headless Chromium, Firefox ESR over WebDriver BiDi where BROWSER is
// firefox, with a home of its own for its profile, or WebKitGTK through
// WebDriver where it is webkit (webkit.js); each launch with a profile and
// a port of its own, so that tests run side by side.  `scale`: Chromium's
// screen of that density, as a phone's is, which lays the page out on the
// screen's own pixels where an emulated density lays it out on CSS pixels.
async function browser({ scale } = {}) {
  if (ENGINE === 'webkit') return require('./webkit').WebKit.launch();
  if (ENGINE === 'firefox') {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'mrwuzzet-firefox-'));
    const b = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true, env: { ...process.env, HOME: home },
    });
    b.on('disconnected', () => fs.rmSync(home, { recursive: true, force: true }));
    return b;
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Its pages keep the sizes they are given, a screenshot too.
    defaultViewport: scale ? null : undefined,
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--force-color-profile=srgb'].concat(scale ? [`--force-device-scale-factor=${scale}`] : []),
  });
}

// One game: a tab on the site, its console and failed requests watched;
// `options.before(page)` runs before the site is asked for.
class Game {
  static async open(b, url, options = {}) {
    const g = new Game();
    g.page = await b.newPage();
    g.problems = [];
    g.warnings = [];
    if (options.native) {
      // At the browser's own density.
      const devtools = await g.page.createCDPSession();
      await devtools.send('Emulation.setDeviceMetricsOverride', { width: options.width, height: options.height, deviceScaleFactor: 0, mobile: !!options.touch });
      if (options.touch) await devtools.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    } else {
      await g.page.setViewport({ width: options.width || 400, height: options.height || 400, deviceScaleFactor: options.scale || 1, hasTouch: !!options.touch, isMobile: !!options.touch });
    }
    g.page.on('console', (m) => {
      if (m.type() === 'error') g.problems.push('console: ' + m.text());
      if (m.type() === 'warn' || m.type() === 'warning') g.warnings.push(m.text());
    });
    // Firefox reports the program's end, a rejection the page handles
    // (its unhandledrejection prevented), as an uncaught exception.
    const handled = (e) => ENGINE === 'firefox' && e.message === 'uncaught exception: Object';
    g.page.on('pageerror', (e) => { if (!handled(e)) g.problems.push('page error: ' + e.message); });
    // Whatever the page's policy refuses is a fault of the page.
    await g.page.evaluateOnNewDocument(() => addEventListener('securitypolicyviolation', (e) =>
      console.error(`policy refused ${e.blockedURI || 'inline'} (${e.effectiveDirective})`)));
    g.page.on('requestfailed', (r) => g.problems.push('request failed: ' + r.url()));
    g.page.on('response', (r) => { if (r.status() >= 400 && !options.missing) g.problems.push(`${r.status()}: ${r.url()}`); });
    if (options.before) await options.before(g.page);
    await g.page.goto(url);
    return g;
  }

  // Waits for the window to be shown; notes where its client area is,
  // and its zoom: the CSS pixels of a design pixel (the page's --px).
  async started() {
    const ok = await within(() => this.page.evaluate(() => document.documentElement.dataset.state !== 'loading'));
    if (!ok) fail('the page did not start the game');
    const r = await this.page.evaluate(() => {
      const f = document.getElementById('Form1'), b = f.getBoundingClientRect();
      const zoom = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--px'));
      return { x: b.x, y: b.y, w: b.width, h: b.height, zoom };
    });
    this.origin = r;
    await sleep(100);  // the first frame painted
    return r;
  }

  state() { return this.page.evaluate(() => document.documentElement.dataset.state); }

  // The page's point of the client area's pixel x, y: its middle.
  at(x, y) {
    const o = this.origin, z = o.zoom;
    return { x: o.x + (x + 0.5) * z - 0.5, y: o.y + (y + 0.5) * z - 0.5 };
  }
  async click(x, y) { const p = this.at(x, y); await this.page.mouse.click(p.x, p.y); }
  async tap(x, y) { const p = this.at(x, y); await this.page.touchscreen.tap(p.x, p.y); }
  // Two clicks in one go, which the platform counts as a double-click:
  // Firefox counts none across two separate commands.
  async dblclick(x, y) { const p = this.at(x, y); await this.page.mouse.click(p.x, p.y, { count: 2 }); }

  // The open box, or null: its title, prompt and buttons.
  box() {
    return this.page.evaluate(() => {
      const d = document.querySelector('[role="dialog"]');
      if (!d) return null;
      const label = document.getElementById(d.getAttribute('aria-labelledby'));
      return {
        serial: d.dataset.serial, title: label && label.textContent, prompt: d.querySelector('p').textContent, modal: d.getAttribute('aria-modal'),
        buttons: Array.from(d.querySelectorAll('button')).map((b) => b.textContent)
      };
    });
  }

  // Waits for a box and answers it with a key: Enter, Escape, y, n.
  async answer(key, what) {
    const b = await within(() => this.box());
    if (!b) fail(`no message box came (${what})`);
    if (b.title !== 'MrWuzzet' || b.modal !== 'true') fail(`the box for ${what} is titled "${b.title}", modal ${b.modal}`);
    await this.page.keyboard.press(key);
    const gone = await within(async () => {
      const now = await this.box();
      return !now || now.serial !== b.serial;
    });
    if (!gone) fail(`the box stayed open (${what})`);
    return b;
  }

  async noBox() { return !(await this.box()); }

  // A screenshot of the page, as pixels.
  async shot() {
    const png = PNG.sync.read(await this.page.screenshot({ type: 'png' }));
    const scale = png.width / (await this.page.evaluate(() => window.innerWidth));
    return { png, scale, origin: this.origin };
  }

  async close() { await this.page.close(); }
}

// A picture file's pixels: the uncompressed 24-bit BMPs of the game.
function readBmp(file) {
  const b = fs.readFileSync(file);
  const offset = b.readUInt32LE(10), w = b.readInt32LE(18), h = b.readInt32LE(22), bpp = b.readUInt16LE(28);
  if (bpp !== 24) fail(`${file}: ${bpp} bits a pixel`);
  const stride = Math.ceil(w * 3 / 4) * 4, rows = Math.abs(h);
  const px = (x, y) => {
    const at = offset + stride * (h > 0 ? rows - 1 - y : y) + x * 3;
    return [b[at + 2], b[at + 1], b[at]];
  };
  return { width: w, height: rows, px };
}

// The colour of a pixel of the client area in a shot, as "#rrggbb"; in a
// zoomed window, the screen's pixel at its middle.
function pixel(shot, x, y) {
  const s = shot.scale, o = shot.origin, z = o.zoom;
  const px = z === 1 ? Math.round((o.x + x) * s) : Math.floor((o.x + (x + 0.5) * z) * s);
  const py = z === 1 ? Math.round((o.y + y) * s) : Math.floor((o.y + (y + 0.5) * z) * s);
  const at = (py * shot.png.width + px) * 4, d = shot.png.data;
  return '#' + [d[at], d[at + 1], d[at + 2]].map((v) => v.toString(16).padStart(2, '0')).join('');
}

// Whether cell n (1 to 9) shows the picture: its inner 39 x 39 pixels,
// which no neighbour overlaps, equal the file's.
function cellIs(shot, n, picture) {
  const left = 24 + 40 * ((n - 1) % 3), top = 16 + 40 * Math.floor((n - 1) / 3);
  for (let y = 1; y < 40; ++y)
    for (let x = 1; x < 40; ++x) {
      const [r, g, b] = picture.px(x, y);
      const want = '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
      if (pixel(shot, left + x, top + y) !== want) return false;
    }
  return true;
}

function cellsShowing(shot, picture) {
  const out = [];
  for (let n = 1; n <= 9; ++n) if (cellIs(shot, n, picture)) out.push(n);
  return out;
}

// A button's caption inside its bevel, in a shot: the darkest channel of
// its pixels, its lit (near-white) pixels, and how many of those have the
// caption's dark ones a pixel up and to the left.  `place`: the button's
// left, top, width and height.
function caption(shot, [left, top, width, height]) {
  const s = shot.scale, d = shot.png.data, w = shot.png.width;
  const v = (px, py) => { const at = (py * w + px) * 4; return Math.min(d[at], d[at + 1], d[at + 2]); };
  const c = { darkest: 255, lit: 0, litBelowRight: 0 };
  for (let py = Math.round((shot.origin.y + top + 3) * s); py < Math.round((shot.origin.y + top + height - 3) * s); ++py)
    for (let px = Math.round((shot.origin.x + left + 3) * s); px < Math.round((shot.origin.x + left + width - 3) * s); ++px) {
      c.darkest = Math.min(c.darkest, v(px, py));
      if (v(px, py) < 0xe0) continue;
      c.lit++;
      if (v(px - s, py - s) < 0xb0) c.litBelowRight++;
    }
  return c;
}

// Why a caption is not the classic scheme's disabled one, or null: the
// text in grey over itself in white, a pixel right and down.  The edges
// of the letters blend, so a few lit pixels may lie elsewhere.
function notEmbossed(c) {
  if (c.darkest < 0x80) return `a pixel of it is ${c.darkest}, darker than the grey`;
  if (c.lit < 10) return `it has ${c.lit} white pixels`;
  if (c.litBelowRight < 0.9 * c.lit) return `${c.lit - c.litBelowRight} of its ${c.lit} white pixels are not right and below the grey`;
  return null;
}

const HELP = [32, 248, 57, 25];  // the Help button's place

// The middle of cell n.
const cellX = (n) => 24 + 40 * ((n - 1) % 3) + 20;
const cellY = (n) => 16 + 40 * Math.floor((n - 1) / 3) + 20;

// Runs a scenario: a browser and a server for it, problems told, both
// stopped at the end.
async function scenario(body) {
  let b, status = 0;
  const servers = [];
  try {
    b = await browser();
    await body(b, async (dir, as, headers) => {
      const s = await serve(dir, as, { headers });
      servers.push(s);
      return s.url;
    });
  } catch (e) {
    console.error('FAIL: ' + (e.scenario ? e.message : e.stack));
    status = 1;
  } finally {
    if (b) await b.close();
    servers.forEach((s) => s.close());
  }
  process.exit(status);
}

// Lighthouse's report of the page at url, for the categories named; on a
// phone (its mobile emulation) unless desktop.  It starts its own Chromium.
function lighthouse(url, categories, { desktop = false } = {}) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'mrwuzzet-lighthouse-')), 'report.json');
  const args = [require.resolve('lighthouse/cli/index.js'), url, `--only-categories=${categories.join(',')}`,
    '--output=json', `--output-path=${out}`, '--quiet', '--chrome-flags=--headless=new --no-sandbox --disable-gpu'];
  if (desktop) args.push('--preset=desktop');
  const env = { ...process.env, CHROME_PATH: process.env.CHROMIUM || '/usr/bin/chromium' };
  return new Promise((resolve, reject) => {
    execFile(process.execPath, args, { env, timeout: 300000 }, (err, stdout, stderr) => {
      if (err) return reject(new Error(`lighthouse: ${err.message}\n${stderr}`));
      const report = JSON.parse(fs.readFileSync(out, 'utf8'));
      fs.rmSync(path.dirname(out), { recursive: true });
      resolve(report);
    });
  });
}

module.exports = {
  WAIT, ENGINE, SITE, PICTURES, HELP, fail, step, sleep, within, siteCopy, serve, browser, Game, readBmp, pixel, cellIs, cellsShowing, caption, notEmbossed,
  cellX, cellY, scenario, lighthouse
};

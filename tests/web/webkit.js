// WebKitGTK, the engine of every iPhone's browser, through its W3C
// WebDriver server (Debian's webkit2gtk-driver), driven as puppeteer
// drives the other two: a browser whose pages are windows of one session,
// so that they share the site's keeper and caches, with real input
// through WebDriver's actions.  Only what the scenarios ask of a page:
// WebDriver tells no console, no failed request and no page error.
'use strict';
const { spawn } = require('child_process');
const net = require('net');

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const KEYS = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004' };

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

class WebKit {
  static async launch() {
    const w = new WebKit();
    const port = await freePort();
    w.driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    w.base = `http://127.0.0.1:${port}`;
    const end = Date.now() + 10000;
    for (;;) {
      try {
        await fetch(w.base + '/status');
        break;
      } catch (e) {
        if (Date.now() > end) throw new Error('WebKitWebDriver did not start');
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    const session = await w.call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } }
    });
    w.session = `/session/${session.sessionId}`;
    // The session ends with its last window: that one is kept spare.
    w.spare = await w.call('GET', w.session + '/window');
    w.current = w.spare;
    w.open = 0;
    return w;
  }

  async call(method, path, body) {
    const r = await fetch(this.base + path, { method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
    const answer = await r.json();
    if (answer.value && answer.value.error) throw new Error(`WebDriver ${path}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  }

  // A page: a window of the session, a new one where the spare is taken.
  async newPage() {
    // A new window is asked of one still open.
    if (!this.spare && !this.current) await this.to((await this.call('GET', this.session + '/window/handles'))[0]);
    const handle = this.spare || (await this.call('POST', this.session + '/window/new', { type: 'window' })).handle;
    this.spare = null;
    this.open += 1;
    return new Page(this, handle);
  }

  // The window `handle` takes the commands.
  async to(handle) {
    if (this.current === handle) return;
    await this.call('POST', this.session + '/window', { handle });
    this.current = handle;
  }

  async close() {
    await this.call('DELETE', this.session).catch(() => {});
    this.driver.kill();
  }
}

class Page {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.mouse = {
      click: (x, y, { count = 1 } = {}) => this.actions([{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]
          .concat(...Array.from({ length: count }, () => [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]))
      }])
    };
    this.keyboard = {
      press: (key) => this.actions([{
        type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: KEYS[key] || key }, { type: 'keyUp', value: KEYS[key] || key }]
      }])
    };
  }

  async command(method, path, body) {
    await this.browser.to(this.handle);
    return this.browser.call(method, this.browser.session + path, body);
  }

  actions(sources) { return this.command('POST', '/actions', { actions: sources }); }

  // The window sized so that its page is `width` x `height`.
  async setViewport({ width, height }) {
    let rect = await this.command('POST', '/window/rect', { width, height });
    const inside = await this.evaluate(() => [innerWidth, innerHeight]);
    rect = await this.command('POST', '/window/rect', { width: 2 * width - inside[0], height: 2 * height - inside[1] });
    return rect;
  }

  goto(url) { return this.command('POST', '/url', { url }); }
  reload() { return this.command('POST', '/refresh', {}); }
  async close() {
    if (--this.browser.open > 0 || this.browser.spare) {
      await this.command('DELETE', '/window');
      this.browser.current = null;
    } else {
      await this.goto('about:blank');
      this.browser.spare = this.handle;
    }
  }

  // `fn` run in the page with `args`, its promise awaited; what it gives
  // back as JSON.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(...arguments[0])).then((v) => done({ v }), (e) => done({ e: String(e && e.stack || e) }));`;
    const r = await this.command('POST', '/execute/async', { script, args: [args] });
    if (r.e) throw new Error(`in the page: ${r.e}`);
    return r.v;
  }

  async content() { return this.evaluate(() => new XMLSerializer().serializeToString(document)); }

  async screenshot() { return Buffer.from(await this.command('GET', '/screenshot'), 'base64'); }

  // What WebDriver cannot do, or does not tell.
  on() {}
  async evaluateOnNewDocument() {}
  async setOfflineMode() {}
}

module.exports = { WebKit };

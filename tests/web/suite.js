// The conformance suite every backend passes, on the page: its tests run
// in the game's page (suite/), this answers the page's asks for the
// player's mouse and keys as real input, for screenshots of the window and
// for a test run again in a page of its own up to the program's end, and
// reads the outcome from the suite's own report.
//   suite.js FILTER [SCALE]    the tests FILTER names (GoogleTest's filter),
//                              on a screen of SCALE device pixels a pixel
'use strict';
const { fail, sleep, within, scenario } = require('./lib');
const { PNG } = require('pngjs');

const filter = process.argv[2] || '*';
const scale = +(process.argv[3] || 1);
const TIMEOUT = 600000;  // ms for the whole run: a box nobody answers hangs

// The desktop's rule of what a double-click is: a second press within
// half a second, a few pixels from the first.
const doubleClickMs = 500, doubleClickSpan = 4;

// The suite's page on `tests`; `watching`: one test, to the program's
// end.  Resolves to the page's outcome: the suite's status, or where it
// ended, the end's status; and its console, standard error apart.
async function run(browser, url, tests, watching) {
  const page = await browser.newPage();
  await page.setViewport({ width: 600, height: 500, deviceScaleFactor: scale });
  const problems = [], lines = [], errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console: ' + m.text());
    else if (m.type() === 'warn' || m.type() === 'warning') errors.push(m.text());
    else if (!watching) console.log(m.text());
    lines.push(m.text());
  });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));

  const mouse = page.mouse;
  let last = { at: -Infinity, x: 0, y: 0, count: 0 };
  const down = async (x, y) => {
    const now = Date.now();
    const again = now - last.at < doubleClickMs && Math.abs(x - last.x) <= doubleClickSpan && Math.abs(y - last.y) <= doubleClickSpan;
    last = { at: now, x, y, count: again ? last.count + 1 : 1 };
    await mouse.move(x, y);
    await mouse.down({ clickCount: last.count });
  };
  const up = async (x, y) => {
    await mouse.move(x, y);
    await mouse.up({ clickCount: last.count });
  };
  await page.exposeFunction('suiteInput', async (r) => {
    switch (r.op) {
      case 'click': await down(r.x, r.y); await up(r.x, r.y); break;
      case 'double_click':
        await down(r.x, r.y);
        await up(r.x, r.y);
        await sleep(80);
        await down(r.x, r.y);
        await up(r.x, r.y);
        break;
      case 'press': await down(r.x, r.y); break;
      case 'release': await up(r.x, r.y); break;
      case 'key':
        if (r.shift) await page.keyboard.down('Shift');
        await page.keyboard.press(r.key);
        if (r.shift) await page.keyboard.up('Shift');
        break;
      // A key pressed again while it is down repeats.
      case 'hold':
        for (let i = 0; i < 3; ++i) await page.keyboard.down(r.key);
        await page.keyboard.up(r.key);
        break;
      case 'close': await page.click('#close'); break;
      case 'shoot': {
        const png = PNG.sync.read(await (await page.$('#Form1')).screenshot({ type: 'png' }));
        const rgb = Buffer.alloc(png.width * png.height * 3);
        for (let i = 0; i < png.width * png.height; ++i) png.data.copy(rgb, 3 * i, 4 * i, 4 * i + 3);
        return { width: png.width, height: png.height, scale, rgb: rgb.toString('base64') };
      }
      case 'end': {
        const end = await run(browser, url, r.test, true);
        return { ended: end.ended, status: end.status, errors: end.errors.map((e) => e + '\n').join('') };
      }
      default: fail(`the page asked for ${r.op}`);
    }
    return null;
  });
  let status = null;
  await page.exposeFunction('suiteDone', (s) => { status = s; });

  await page.goto(url + '?filter=' + encodeURIComponent(tests) + (watching ? '&end' : ''));
  const state = () => page.evaluate(() => document.documentElement.dataset.state);
  if (!await within(async () => status !== null || problems.length || (await state()) === 'ended', TIMEOUT))
    fail(`the suite did not finish in ${TIMEOUT / 1000} s`);
  if (problems.length) fail(problems.join('\n'));
  const ended = (await state()) === 'ended';
  if (ended) status = +(await page.evaluate(() => document.documentElement.dataset.status));
  await page.close();
  return { ended, status, lines, errors };
}

scenario(async (browser, serve) => {
  const url = await serve(process.env.SUITE_SITE);
  const { ended, status, lines } = await run(browser, url, filter, false);
  if (ended) fail(`the suite's page ended (${status})`);
  if (!lines.some((l) => /^\[ {2}PASSED {2}\] [1-9]/.test(l) || /^\[ {2}SKIPPED \] [1-9]/.test(l))) fail(`no test ran for ${filter}`);
  if (status !== 0) fail(`the suite failed (${status})`);
});

// The mouse as the platform delivers it, and what each kind of control
// makes of it, on the page: the table every backend's window is held to
// (tests/backends/deliveries.h), through real input events; and a release
// away from the pressed control is no click.
'use strict';
const { fail, step, sleep, Game, scenario } = require('./lib');
const fs = require('fs');
const path = require('path');

const table = fs.readFileSync(path.join(__dirname, '..', 'backends', 'deliveries.h'), 'utf8');
const rows = [...table.matchAll(/\{"(\w+)", "(\w+)", Gesture::(\w+), (true|false), (\d+), (\d+)\}/g)]
  .map(([, test, control, gesture, enabled, clicks, dblclicks]) => ({ test, control, gesture, enabled: enabled === 'true', clicks: +clicks, dblclicks: +dblclicks }));

scenario(async (browser, serve) => {
  if (rows.length < 10) fail(`only ${rows.length} rows read from deliveries.h`);
  const url = await serve(process.env.DELIVERIES_SITE);
  const open = async () => {
    const g = await Game.open(browser, url);
    await g.started();
    return g;
  };
  // The middle of the part of a control that lies inside the client area.
  const middle = (g, name) => g.page.evaluate((n) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    const r = document.querySelector(`[data-name="${n}"]`).getBoundingClientRect();
    const bottom = Math.min(r.bottom, form.bottom);
    return { x: (r.left + r.right) / 2 - form.left, y: (r.top + bottom) / 2 - form.top };
  }, name);
  const counts = (g, name) => g.page.evaluate((n) => (window.deliveries || {})[n] || { clicks: 0, dblclicks: 0 }, name);

  for (const d of rows) {
    step(d.test);
    const g = await open();
    if (!d.enabled)
      await g.page.evaluate((n) => {
        const bytes = lengthBytesUTF8(n) + 1, at = _malloc(bytes);
        stringToUTF8(n, at, bytes);
        Page.call('deliveries_enable', at, 0);
        _free(at);
      }, d.control);
    const p = await middle(g, d.control);
    if (d.gesture === 'click') await g.click(p.x, p.y);
    else await g.dblclick(p.x, p.y);
    await sleep(100);
    const c = await counts(g, d.control);
    if (c.clicks !== d.clicks || c.dblclicks !== d.dblclicks)
      fail(`${d.test}: ${c.clicks} clicks and ${c.dblclicks} double-clicks, not ${d.clicks} and ${d.dblclicks}`);
    if (g.problems.length) fail(g.problems.join('\n'));
    await g.close();
  }

  step('a press on one control released over another is no click');
  const g = await open();
  for (const [from, to] of [['Picture5', 'Picture1'], ['Label3', 'Label4']]) {
    const a = await middle(g, from), b = await middle(g, to);
    await g.page.mouse.move(g.origin.x + a.x, g.origin.y + a.y);
    await g.page.mouse.down();
    await g.page.mouse.move(g.origin.x + b.x, g.origin.y + b.y);
    await g.page.mouse.up();
  }
  await sleep(100);
  for (const name of ['Picture5', 'Picture1', 'Label3', 'Label4'])
    if ((await counts(g, name)).clicks) fail(`${name} took a click`);
  console.log(`deliveries: ${rows.length} rows`);
});

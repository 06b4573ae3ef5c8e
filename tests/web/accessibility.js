// The page as a screen reader reads it, from Chromium's accessibility
// tree: the window a group named by its title, the options radios in one
// radio group named by the labels beside them and disabled while a game
// runs, the boxes read-only texts named by their caption bars, the cells
// pictures named by their row and column, the lives left beside "Lifes";
// nothing the player never reads, and no button but the command buttons.
'use strict';
const { SITE, fail, step, within, Game, scenario } = require('./lib');

// The tree under the window, as a reader walks it: the nodes it reads,
// each with its role, name, description and states; ignored ones and
// their plain text left out.
async function tree(g) {
  const cdp = await g.page.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const value = (n, key) => n[key] && n[key].value;
  const prop = (n, key) => { const p = (n.properties || []).find((q) => q.name === key); return p && p.value.value; };
  const read = (n) => ({
    role: value(n, 'role'), name: (value(n, 'name') || '').trim(), value: String(value(n, 'value') || ''),
    valuetext: prop(n, 'valuetext') || '',
    disabled: !!prop(n, 'disabled'), checked: prop(n, 'checked'), readonly: !!prop(n, 'readonly'),
    focusable: !!prop(n, 'focusable'),
    children: []
  });
  const walk = (n, into) => {
    for (const id of n.childIds || []) {
      const c = byId.get(id);
      if (!c) continue;
      const role = value(c, 'role');
      if (c.ignored || ['generic', 'none', 'StaticText', 'InlineTextBox'].includes(role)) walk(c, into);
      else { const r = read(c); into.push(r); walk(c, r.children); }
    }
  };
  const root = nodes.find((n) => value(n, 'role') === 'group' && (value(n, 'name') || '').trim() === 'Mr. Wuzzet');
  if (!root) fail('no group named by the window\'s title');
  const out = read(root);
  walk(root, out.children);
  return out;
}

const said = (n) => `${n.role} "${n.name}"`;
const CELLS = [1, 2, 3].flatMap((r) => [1, 2, 3].map((c) => `Row ${r}, column ${c}`));
const OPTIONS = ['Beginer', 'Advanced', 'Master'];

// The window's tree as the table gives it: idle, the cells hidden; while
// a game runs, the cells shown and the options and Help greyed.
function check(window, { running, chosen, lives }) {
  const want = [
    ...(running ? CELLS.map((c) => `image "${c}"`) : []),
    `button "${running ? 'Stop!' : 'Go!'}"`, 'textbox "Level"', 'textbox "Score"', 'meter "Lifes"', 'button "Help"',
    'radiogroup ""', 'button "exit"', 'button "Reset"'
  ];
  const got = window.children.map(said);
  if (got.join('\n') !== want.join('\n')) fail(`the window reads:\n  ${got.join('\n  ')}\nnot:\n  ${want.join('\n  ')}`);
  const at = (what) => window.children.find((n) => said(n) === what);
  for (const box of ['Level', 'Score'])
    if (!at(`textbox "${box}"`).readonly) fail(`the ${box} box is not read-only`);
  if (at('button "Help"').disabled !== running) fail(`Help is ${running ? 'enabled' : 'disabled'}`);
  const lifes = at('meter "Lifes"');
  if (lifes.value !== String(lives)) fail(`"Lifes" tells ${lifes.value} ("${lifes.valuetext}"), not ${lives}`);
  const radios = at('radiogroup ""').children;
  if (radios.map(said).join() !== OPTIONS.map((o) => `radio "${o}"`).join())
    fail(`the radio group holds ${radios.map(said).join(', ')}`);
  for (const r of radios) {
    if ((r.checked === 'true') !== (r.name === chosen)) fail(`"${r.name}" is checked ${r.checked}, with ${chosen} chosen`);
    if (r.disabled !== running) fail(`"${r.name}" is ${r.disabled ? 'disabled' : 'enabled'} ${running ? 'while a game runs' : 'idle'}`);
  }
  const all = [];
  const every = (n) => { all.push(n); n.children.forEach(every); };
  every(window);
  for (const hidden of ['beginer', 'advanced', 'master', 'Picture1', 'Text1'])
    if (all.some((n) => n.name === hidden)) fail(`the tree names "${hidden}", which the player never reads`);
  if (running && all.filter((n) => n.role === 'image').some((n) => !n.focusable))
    fail('a cell shown takes no focus');
}

scenario(async (browser, serve) => {
  const url = await serve(SITE);
  const g = await Game.open(browser, url);
  await g.started();

  step('idle: the window, its buttons, read-only boxes, the lives, the options in a radio group');
  check(await tree(g), { running: false, chosen: 'Beginer', lives: 3 });

  step('" Master" clicked: one radio checked, the others cleared');
  await g.click(176, 136);
  const marked = await within(async () => (await tree(g)).children.find((n) => n.role === 'radiogroup')
    .children.find((r) => r.name === 'Master').checked === 'true');
  if (!marked) fail('"Master" is not checked after its click');
  check(await tree(g), { running: false, chosen: 'Master', lives: 3 });

  step('a game runs: the cells named by their places, the radios disabled');
  await g.click(208, 36);
  await g.answer('Enter', 'Level 1');
  check(await tree(g), { running: true, chosen: 'Master', lives: 3 });

  step('a miss: "Lifes" tells one life fewer');
  // Before the first move no cell holds the Wuzzet; after it, one of two
  // cells tried does not.
  for (const cell of [[44, 36], [124, 116]]) {
    await g.click(...cell);
    if (await within(() => g.box(), 1000)) break;
  }
  await g.answer('Enter', 'missed it!');
  check(await tree(g), { running: true, chosen: 'Master', lives: 2 });

  if (g.problems.length) fail(g.problems.join('\n'));
  console.log('accessibility: the tree reads as the table gives it');
});

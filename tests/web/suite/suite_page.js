// The suite's side of the game's page (web_driver.cpp calls it): the
// window read from the page's elements, the player's input and the
// screenshots asked of the runner (suite.js), which exposes suiteInput and
// suiteDone to the page.  Built ahead of the program's code, after page.js.
var Suite = {
  answers: [],

  // A string the program frees.
  string: function (s) {
    var bytes = lengthBytesUTF8(s) + 1, at = _malloc(bytes);
    stringToUTF8(s, at, bytes);
    return at;
  },

  form: function () { return document.getElementById('Form1'); },
  // By the design's name, as "Label1(2)" for one of an array.
  element: function (name) {
    var el = Suite.form().querySelector('[data-name="' + name + '"]');
    if (!el) throw new Error('no element for ' + name);
    return el;
  },

  // In the client area's pixels: at a pixel's middle on the page.
  at: function (x, y) {
    var r = Suite.form().getBoundingClientRect();
    return { x: r.left + x + 0.5, y: r.top + y + 0.5 };
  },
  input: async function (json) {
    var request = JSON.parse(json);
    if ('x' in request) Object.assign(request, Suite.at(request.x, request.y));
    await window.suiteInput(request);
    // The input ended the program: nothing of it runs on.
    if (Page.ended) await new Promise(function () {});
  },
  // The client area's pixels as the screen shows them: width, height and
  // scale into `size`, the RGB bytes returned.
  shoot: async function (size) {
    var shot = await window.suiteInput({ op: 'shoot' });
    var bytes = atob(shot.rgb), at = _malloc(bytes.length);
    for (var i = 0; i < bytes.length; ++i) HEAPU8[at + i] = bytes.charCodeAt(i);
    HEAP32[size >> 2] = shot.width;
    HEAP32[(size >> 2) + 1] = shot.height;
    HEAP32[(size >> 2) + 2] = shot.scale;
    return at;
  },

  // Visible 1, enabled 2, checked 4.
  flags: function (name) {
    var el = Suite.element(name);
    return (el.getClientRects().length ? 1 : 0) | (el.disabled || el.classList.contains('disabled') ? 0 : 2) |
      (el.getAttribute('aria-checked') === 'true' ? 4 : 0);
  },
  text: function (name) {
    var el = Suite.element(name);
    if (el.tagName === 'INPUT') return el.value;
    if (el.classList.contains('option')) return el.lastChild.textContent;
    return el.textContent;
  },
  // The words in the element's font, "width height" in CSS pixels, then
  // the room its box leaves them inside its border and padding.
  words: function (name) {
    var el = Suite.element(name), style = getComputedStyle(el);
    var context = document.createElement('canvas').getContext('2d');
    context.font = style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    var m = context.measureText(Suite.text(name));
    var inside = function (a, b) { return parseFloat(style[a]) + parseFloat(style[b]); };
    return [Math.ceil(m.width), Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent),
      Math.floor(el.clientWidth - inside('paddingLeft', 'paddingRight')),
      Math.floor(el.clientHeight - inside('paddingTop', 'paddingBottom'))].join(' ');
  },
  selected: function (name) {
    var el = Suite.element(name);
    return el.tagName === 'INPUT' ? el.selectionEnd - el.selectionStart : 0;
  },
  // "" for the window's own surface.
  cursor: function (name) { return getComputedStyle(name ? Suite.element(name) : Suite.form()).cursor; },
  focusOn: function (name) { Suite.element(name).focus(); return 0; },
  focus: function () {
    var el = document.activeElement;
    return el && Suite.form().contains(el) && el.dataset.name ? el.dataset.name : 'nothing';
  },
  // The control in front at a pixel, or "".
  controlAt: function (x, y) {
    var p = Suite.at(x, y), el = document.elementFromPoint(p.x, p.y);
    el = el && el.closest('[data-name]');
    return el && Suite.form().contains(el) ? el.dataset.name : '';
  },
  windowShown: function () { return !Suite.form().hidden && Suite.form().getClientRects().length ? 1 : 0; },
  title: function () { return document.querySelector('#title h1').textContent; },
  // The frame: no edge to size it by, a title and a close box; the icon in
  // its title bar; the boxes it has.
  frameFixed: function () {
    return getComputedStyle(document.getElementById('window')).resize === 'none' &&
      document.querySelector('#title h1') && document.getElementById('close') ? 1 : 0;
  },
  frameIcon: function () {
    var globe = document.querySelector('#title .globe');
    return globe && getComputedStyle(globe).backgroundImage.startsWith('url(') ? 1 : 0;
  },
  frameBoxes: function () { return document.querySelectorAll('#title button').length; },
  clientWidth: function () { return Suite.form().getBoundingClientRect().width; },
  clientHeight: function () { return Suite.form().getBoundingClientRect().height; },
  // The sizes in the page's icon file, read from its directory.
  iconSizes: async function () {
    var icon = document.querySelector('link[rel="icon"]').href;
    var d = new DataView(await (await fetch(icon)).arrayBuffer()), sizes = [];
    for (var i = 0; i < d.getUint16(4, true); ++i) sizes.push(d.getUint8(6 + 16 * i) || 256);
    return sizes.join(' ');
  },

  // The box as the page shows it.
  openBox: function (request) {
    var serial = Page.boxes + 1;
    Page.box(request).then(function (answer) { Suite.answers[serial] = answer; });
    return serial;
  },
  dialog: function () { return document.querySelector('[role="dialog"]'); },
  boxTitle: function () { return document.getElementById(Suite.dialog().getAttribute('aria-labelledby')).textContent; },
  boxText: function () { return Suite.dialog().querySelector('p').textContent; },
  boxButtons: function () {
    return Array.prototype.map.call(Suite.dialog().querySelectorAll('button'), function (b) { return b.textContent; }).join('\n');
  },
  boxIcon: function () { return Suite.dialog().querySelector('.stop') ? 1 : 0; },
  // In the window's frame, over its client area.
  boxOverWindow: function () {
    var d = Suite.dialog(), b = d.getBoundingClientRect(), f = Suite.form().getBoundingClientRect();
    var x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    return document.getElementById('window').contains(d) && x > f.left && x < f.right && y > f.top && y < f.bottom ? 1 : 0;
  },
  // Nothing of the window takes the mouse: its corners and its middle lie
  // under the box's layer.
  windowBlocked: function () {
    var f = Suite.form().getBoundingClientRect();
    var points = [[f.left + 1, f.top + 1], [f.right - 1, f.top + 1], [f.left + 1, f.bottom - 1], [f.right - 1, f.bottom - 1],
      [(f.left + f.right) / 2, (f.top + f.bottom) / 2]];
    return points.every(function (p) { return !Suite.form().contains(document.elementFromPoint(p[0], p[1])); }) ? 1 : 0;
  },

  // The page bare again for the next test's window: the page outlives
  // every window, which a game's page never sees go.
  clear: function () {
    Page.wakes.forEach(clearTimeout);
    Page.wakes = [];
    Suite.woken = [];
    Page.elements = [];
    Suite.form().replaceChildren();
    Suite.form().hidden = true;
  },

  // A nap of the driver's waits: a timer's wake-up that comes meanwhile
  // ends it, and is kept for the driver to pass on as the nap returns.
  woken: [],
  napping: null,
  nap: function (ms) {
    return new Promise(function (resolve) {
      var timeout = setTimeout(function () { Suite.napping = null; resolve(); }, ms);
      Suite.napping = function (id) {
        Suite.woken.push(id);
        clearTimeout(timeout);
        Suite.napping = null;
        resolve();
      };
    });
  },

  done: function (status) { window.suiteDone(status); }
};

// While the driver naps, a timer's wake-up is the nap's to pass on.
(Module['preRun'] = Module['preRun'] || []).push(function () {
  var call = Page.call;
  Page.call = function (name, id) {
    if (Page.ended || Page.waiting) return 0;
    if (name === 'web_wake' && Suite.napping) return Suite.napping(id), 0;
    return call.apply(null, arguments);
  };
});

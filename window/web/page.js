// The page's side of the game's window: one element per control in
// #Form1, the player's input handed to the game, the message box, the
// timer's wake-ups, the site's pictures the program reads, and the end.
// The game's rules live in the program; this only draws and listens.
// Built into mrwuzzet.js ahead of the program's own code, so it sees
// Module.
var Page = {
  elements: [],
  ended: false,
  waiting: false,   // a box is open: the program waits on it
  boxes: 0,         // boxes opened so far
  wakes: [],
  form: null,
  asked: null,      // the box the program asks for next (page.cpp)

  // Every call into the program passes here: none while a box is open or
  // after the end, so that input to the window is blocked meanwhile.  The
  // program's end unwinds its stack as an exception, taken quietly here.
  call: function (name) {
    if (Page.ended || Page.waiting) return 0;
    try {
      return Module['_' + name].apply(null, Array.prototype.slice.call(arguments, 1));
    } catch (e) {
      if (!(e instanceof ExitStatus)) throw e;
    }
    return 0;
  },

  // kind: as the program numbers them (see page.h); the element comes
  // whole, with its style, shown and enabled, into #Form1.  flags: 1
  // editable, 2 it takes the focus, 4 out of the tools' tree, 8 one of
  // the option group; art: the name of its picture; caption: the element
  // of the label that names it, or -1; focus: where it shows the focus, x,
  // y, width and height inside it; role and label: what an assistive tool
  // reads, where the element's own role or words are not it; most: the
  // most a meter counts.  The focus, the tab order and the keys are the
  // program's.
  make: function (id, kind, name, left, top, width, height, css, flags, art, caption, focus, role, label, most) {
    var tag = ['button', 'div', 'input', 'div', 'div', 'div', 'div'][kind];
    var el = document.createElement(tag);
    el.className = ['button', 'option', 'text', 'picture', 'label', 'image', 'line'][kind];
    el.dataset.name = name;
    el.dataset.id = id;
    el.id = 'control-' + id;
    el.style.cssText = css;
    Page.place(el, [0, 0], [left, top, width, height]);
    el.focusable = !!(flags & 2);
    if (el.focusable) el.tabIndex = 0;
    if (focus[2] > 0) Page.focusFrame(el, focus);
    if (caption >= 0) el.setAttribute('aria-labelledby', 'control-' + caption);
    if (role) el.setAttribute('role', role);
    if (label) el.setAttribute('aria-label', label);
    if (role === 'meter') {
      el.setAttribute('aria-valuemin', 0);
      el.setAttribute('aria-valuemax', most);
      el.setAttribute('aria-valuenow', most);
    }
    if (flags & 4) el.setAttribute('aria-hidden', 'true');
    if (flags & 8) Page.group(el);
    if (kind === 0) {
      el.type = 'button';
      el.caption = el.appendChild(document.createTextNode(''));
    }
    if (kind === 1) {
      el.setAttribute('aria-checked', 'false');
      var mark = document.createElement('span');
      mark.className = 'mark';
      Page.place(mark, [left, top], [null, top + 2, 12, 12]);
      el.appendChild(mark);
      el.appendChild(document.createElement('span'));
    }
    if (kind === 2) {
      el.readOnly = !(flags & 1);
      el.spellcheck = false;
      el.addEventListener('input', function () { Page.typed(id, el.value); });
    }
    if (kind === 3) {
      var canvas = document.createElement('canvas');
      canvas.width = canvas.height = 0;
      el.appendChild(canvas);
    }
    // The built-in art in its rendition for the screen (layout.js).
    if (kind === 5 && art) el.style.backgroundImage = 'var(--' + art + ')';
    Page.elements[id] = el;
    Page.form.appendChild(el);
  },

  // The size from the edge `from` design pixels from the window's corner
  // to the one n further, each edge on the screen's nearest pixel.
  span: function (from, n) { return (Math.round((from + n) * Layout.ratio) - Math.round(from * Layout.ratio)) / devicePixelRatio + 'px'; },

  // `node` placed by its box in the window, left, top, width and height in
  // design pixels (a null left is the style sheet's), from the corner of
  // the element it is in; placed anew as the screen's scale changes.
  placed: [],
  place: function (node, corner, box) {
    node.box = [corner, box];
    Page.placed.push(node);
    Page.placeAt(node);
  },
  placeAt: function (node) {
    var corner = node.box[0], b = node.box[1], s = node.style;
    if (b[0] !== null) s.left = Page.span(corner[0], b[0] - corner[0]);
    s.top = Page.span(corner[1], b[1] - corner[1]);
    s.width = Page.span(b[0] === null ? corner[0] : b[0], b[2]);
    s.height = Page.span(b[1], b[3]);
  },

  // The program's focus frame, shown while its control has the focus; f:
  // its place inside the control and its pixels.  Drawn as the control
  // first takes the focus, as a canvas of its own: no file to make, which
  // the page's policy would refuse.
  focusFrame: function (el, f) {
    var frame = document.createElement('span'), w = f[2], h = f[3], left = el.box[1][0], top = el.box[1][1];
    var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, f[4], w * h * 4).slice(), w, h);
    frame.className = 'focus';
    Page.place(frame, [left, top], [left + f[0], top + f[1], w, h]);
    el.appendChild(frame);
    el.addEventListener('focus', function () {
      var canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      canvas.getContext('2d').putImageData(pixels, 0, 0);
      frame.appendChild(canvas);
    }, { once: true });
  },

  typed: function (id, text) {
    if (Page.ended || Page.waiting) return;
    var bytes = lengthBytesUTF8(text) + 1, at = _malloc(bytes);
    stringToUTF8(text, at, bytes);
    Page.call('web_typed', id, at);
    _free(at);
  },

  text: function (id, text) {
    var el = Page.elements[id];
    if (el.tagName === 'INPUT') el.value = text;
    else if (el.classList.contains('option')) el.lastChild.textContent = text;
    else if (el.caption) el.caption.nodeValue = text;
    else el.textContent = text;
    if (el.tagName === 'BUTTON') el.setAttribute('aria-label', text);
  },

  shown: function (id, on) {
    var el = Page.elements[id];
    el.hidden = !on;
    if (on && el.unseen !== undefined && !Page.form.hidden) Page.draw(el);
  },

  // The radio group around the option buttons, which stand in the window
  // where the design puts them: it owns them for the tools alone.
  group: function (el) {
    var group = document.getElementById('options');
    if (!group) {
      group = document.createElement('div');
      group.setAttribute('role', 'radiogroup');
      group.id = 'options';
      Page.form.appendChild(group);
    }
    group.setAttribute('aria-owns', ((group.getAttribute('aria-owns') || '') + ' ' + el.id).trim());
  },

  // The window's elements as the tools read them, in the program's order:
  // owned in it by the window, the options by their group.
  readIn: function (ids) {
    var owned = [], group = document.getElementById('options');
    ids.forEach(function (id) {
      var el = Page.elements[id];
      var one = group && group.getAttribute('aria-owns').split(' ').indexOf(el.id) >= 0 ? group : el;
      if (owned.indexOf(one) < 0) owned.push(one);
    });
    Page.form.setAttribute('aria-owns', owned.map(function (el) { return el.id; }).join(' '));
  },

  // A disabled control takes no input and no focus, and tells the tools.
  enabled: function (id, on) {
    var el = Page.elements[id];
    if ('disabled' in el) el.disabled = !on;
    else {
      if (el.focusable) el.tabIndex = on ? 0 : -1;
      if (on) el.removeAttribute('aria-disabled');
      else el.setAttribute('aria-disabled', 'true');
    }
    el.classList.toggle('disabled', !on);
  },

  checked: function (id, on) { Page.elements[id].setAttribute('aria-checked', on ? 'true' : 'false'); },
  // A meter's count, which the program tells as words.
  described: function (id, text) {
    Page.elements[id].setAttribute('aria-valuenow', +text);
    Page.elements[id].setAttribute('aria-valuetext', text);
  },

  // The picture at its own size, one picture pixel to one design pixel,
  // from the box's top-left corner; the box clips it.  A hidden box, or any
  // box before the window opens, keeps it to draw as it is shown: the
  // window opens with its cells hidden.
  picture: function (id, pixels, width, height) {
    var el = Page.elements[id];
    el.unseen = width ? new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width, height) : null;
    if (!el.hidden && !Page.form.hidden) Page.draw(el);
  },
  // Drawn at the screen's own pixels, each the picture pixel nearest its
  // middle, to the screen's pixel nearest the picture's edge: a picture
  // pixel a uniform square at a whole scale, and between, no colour that
  // is not the picture's.
  draw: function (el) {
    var c = el.firstChild, data = el.unseen;
    el.unseen = undefined;
    el.drawn = data;
    if (!data) { c.width = c.height = 0; return; }
    var r = Layout.ratio, left = el.box[1][0], top = el.box[1][1];
    var w = Math.round((left + data.width) * r) - Math.round(left * r), h = Math.round((top + data.height) * r) - Math.round(top * r);
    var shown = new ImageData(w, h), from = new Uint32Array(data.data.buffer), to = new Uint32Array(shown.data.buffer);
    var columns = new Uint32Array(w);
    for (var x = 0; x < w; ++x) columns[x] = Math.floor((x + 0.5) * data.width / w);
    for (var y = 0; y < h; ++y) {
      var row = Math.floor((y + 0.5) * data.height / h) * data.width, at = y * w;
      for (x = 0; x < w; ++x) to[at + x] = from[row + columns[x]];
    }
    c.width = w;
    c.height = h;
    c.style.width = Page.span(left, data.width);
    c.style.height = Page.span(top, data.height);
    c.getContext('2d').putImageData(shown, 0, 0);
  },
  // Every element placed and every picture shown drawn again for the
  // screen's new scale.
  redraw: function () {
    Page.placed.forEach(Page.placeAt);
    Page.elements.forEach(function (el) {
      if (el.drawn !== undefined && el.unseen === undefined) {
        el.unseen = el.drawn;
        Page.draw(el);
      }
    });
  },

  now: function () { return performance.now(); },

  // Never early: a timer woken early would sleep again for a few ms,
  // which the browser stretches to four.  One that comes while a box is
  // open goes nowhere, as input does: the timers set their next as it
  // closes.
  wake: function (id, delay) {
    clearTimeout(Page.wakes[id]);
    if (delay >= 0) Page.wakes[id] = setTimeout(function () { Page.call('web_wake', id); }, Math.ceil(delay));
  },

  // The control an event is for, as the program numbers them.
  target: function (e) {
    var el = e.target.closest('[data-id]');
    return el && Page.form.contains(el) ? +el.dataset.id : -1;
  },

  listen: function () {
    var form = Page.form, pressed = -1;
    // Mouse events, which a tap on a touch screen makes too; their count
    // is the platform's own rule of what a double-click (or double tap) is:
    // every press after the first of a count is a second press, which the
    // program makes into a double-click or a press of its own.
    form.addEventListener('mousedown', function (e) {
      if (e.button !== 0) return;
      var id = Page.target(e);
      // The focus stays where it is, as a click on the window's own
      // surface or a label leaves it.
      if (id < 0 || Page.elements[id].tabIndex < 0) e.preventDefault();
      if (id < 0) return;
      pressed = id;
      Page.call('web_press', id, e.detail > 1 ? 1 : 0);
    });
    // The release belongs to the control pressed, wherever it happens.
    document.addEventListener('mouseup', function (e) {
      if (e.button !== 0 || pressed < 0) return;
      var id = pressed, r = Page.elements[id].getBoundingClientRect();
      pressed = -1;
      var inside = e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
      Page.call('web_release', id, inside ? 1 : 0);
    });
    // The keys of the program's table, by their number there (keys.h), to
    // the focused control or to the window; one it takes, the browser does
    // nothing of its own with.
    var keys = ['Tab', 'Tab', ' ', 'Enter', 'Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
    form.addEventListener('keydown', function (e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      var key = e.key === 'Tab' && e.shiftKey ? 1 : keys.indexOf(e.key);
      if (key < 0 || (e.shiftKey && e.key !== 'Tab')) return;
      // A key whose click opened a box, which the program waits on, was
      // taken too: the call comes back before it tells.
      if (Page.call('web_key', Page.target(e), key, e.repeat ? 1 : 0) || Page.waiting) e.preventDefault();
    });
    form.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    form.addEventListener('dragstart', function (e) { e.preventDefault(); });
    // The close box ends the game, as closing the window does.
    document.getElementById('close').addEventListener('click', function () { Page.call('web_close'); });
  },

  show: function () {
    Page.form.hidden = false;
    Page.elements.forEach(function (el) { if (el.unseen !== undefined && !el.hidden) Page.draw(el); });
    document.documentElement.dataset.state = 'running';
  },

  frame: function (caption, crosshair, name) {
    document.querySelector('#title h1').textContent = caption;
    Page.form.setAttribute('role', 'group');
    Page.form.setAttribute('aria-label', name);
    Page.form.style.cursor = crosshair ? 'crosshair' : 'default';
    document.title = caption.trim();
  },

  // A modal box over the window, answered by mouse or keys, as the
  // program asks for it (Page.asked, page.cpp); resolves to the answer.
  box: function (asked) {
    Page.waiting = true;
    var layer = document.getElementById('boxes');
    var box = document.createElement('div');
    box.className = 'box';
    box.dataset.serial = ++Page.boxes;
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', 'box-title');
    box.setAttribute('aria-describedby', 'box-prompt');
    var title = document.createElement('div');
    title.className = 'caption';
    title.id = 'box-title';
    title.textContent = asked.title;
    var body = document.createElement('div');
    body.className = 'body';
    if (asked.fault) {
      var icon = document.createElement('span');
      icon.className = 'stop';
      icon.textContent = '\u00d7';
      icon.setAttribute('aria-hidden', 'true');
      body.appendChild(icon);
    }
    var text = document.createElement('p');
    text.id = 'box-prompt';
    text.textContent = asked.prompt;
    body.appendChild(text);
    var row = document.createElement('div');
    row.className = 'answers';
    box.appendChild(title);
    box.appendChild(body);
    box.appendChild(row);
    return new Promise(function (resolve) {
      var done = function (answer) {
        layer.hidden = true;
        layer.removeChild(box);
        document.removeEventListener('keydown', keys, true);
        document.removeEventListener('mousedown', stays, true);
        document.removeEventListener('focusin', back, true);
        Page.waiting = false;
        resolve(answer);
      };
      var buttons = asked.buttons.map(function (a) {
        var b = document.createElement('button');
        b.type = 'button';
        b.className = 'button';
        b.textContent = a.caption;
        b.addEventListener('click', function () { done(a.answer); });
        row.appendChild(b);
        return b;
      });
      // Enter takes the focused answer, or the program's; Escape and a
      // button's key the program's answers; Tab goes round the box's own
      // buttons.
      var keys = function (e) {
        var k = e.key.toLowerCase(), focused = buttons.indexOf(document.activeElement);
        var keyed = asked.buttons.find(function (a) { return a.key && a.key === k; });
        var answer = k === 'enter' ? (focused >= 0 ? asked.buttons[focused].answer : asked.enter)
          : k === 'escape' ? asked.escape : keyed ? keyed.answer : 0;
        if (k === 'tab') {
          e.preventDefault();
          buttons[(Math.max(focused, 0) + (e.shiftKey ? buttons.length - 1 : 1)) % buttons.length].focus();
        } else if (k === ' ' && focused >= 0) {
          return;
        } else {
          e.preventDefault();
        }
        e.stopPropagation();
        if (answer) done(answer);
      };
      // Modal: a press behind it moves no focus, and the focus that goes
      // elsewhere all the same comes back; the program gives the window's
      // back as the box closes.
      var stays = function (e) { if (!box.contains(e.target)) e.preventDefault(); };
      var back = function (e) { if (!box.contains(e.target)) buttons[0].focus(); };
      document.addEventListener('keydown', keys, true);
      document.addEventListener('mousedown', stays, true);
      document.addEventListener('focusin', back, true);
      layer.appendChild(box);
      layer.hidden = false;
      buttons[Math.max(asked.buttons.findIndex(function (a) { return a.answer === asked.enter; }), 0)].focus();
    });
  },

  // The program has ended: nothing runs any more, and the page says so.
  // Its stack is left as it stood: no destructor runs.
  end: function (status) {
    Page.ended = true;
    Page.wakes.forEach(clearTimeout);
    Page.form.inert = true;
    document.getElementById('ended').hidden = false;
    document.documentElement.dataset.state = 'ended';
    document.documentElement.dataset.status = status;
  }
};

// The site's files the program reads (picture_file_web.cpp), by their
// names in the site's folder: the bytes that came, or false for one the
// network failed to bring, or 'folder' for a folder in a file's place,
// which no fetch brings but which the game refuses as a desktop does.
// The three pictures, fetched by the page's head, are here as the program
// starts, and it reads them from here on every load.  An opened file
// keeps the bytes it was opened with.
Page.files = new Map();
Page.opened = [];
// A number to read the file by, or -1 no such file, -2 not fetched, -3 a
// folder; its size at `size`.
Page.open = function (name, size) {
  var file = Page.files.get(name);
  if (file === undefined) return -1;
  if (file === false) return -2;
  if (file === 'folder') return -3;
  HEAPF64[size >> 3] = file.length;
  var at = Page.opened.indexOf(undefined);
  if (at < 0) at = Page.opened.length;
  Page.opened[at] = file;
  return at;
};
Page.read = function (file, at, into, length) { HEAPU8.set(Page.opened[file].subarray(at, at + length), into); };
Page.close = function (file) { Page.opened[file] = undefined; };

// The program starts once the three pictures are in, and its faces too,
// so that the window's words show in them as it opens: each as it comes
// in, where the browser tells the whole set ready some frames later; and
// once the start-up picture has been drawn (start.js).
(Module['preRun'] = Module['preRun'] || []).push(function () {
  Page.form = document.getElementById('Form1');
  Layout.changed.push(Page.redraw);
  Page.listen();
  addRunDependency('pictures');
  Promise.all(Module['pictures'].concat(Module['faces'], Module['drawn'])).then(function (files) {
    files.forEach(function (f) {
      if (f && f.bytes !== null) Page.files.set(f.name, f.bytes && new Uint8Array(f.bytes));
    });
    removeRunDependency('pictures');
  });
});

// The program's code, compiled as it came in.
Module['instantiateWasm'] = function (imports, done) {
  Module['compiled'].then(function (code) { return WebAssembly.instantiate(code, imports); }).then(done);
  return {};
};

// The program's start and its end.
Module['noInitialRun'] = true;
Module['onRuntimeInitialized'] = function () {
  // The loading sign's words and bar go as the program starts; its
  // start-up picture stays under the window (page.css).
  document.querySelectorAll('#loading > :not(.startup)').forEach(function (part) { part.remove(); });
  Page.call('main', 0, 0);
};
Module['quit'] = function (status, end) {
  // What the program wrote is said on the console, an unfinished line too:
  // by the file system's terminals in a page that has one (the suite's).
  if (typeof TTY !== 'undefined') TTY.ttys.forEach(function (tty) { if (tty) tty.ops.flush(tty); });
  else SYSCALLS.buffers.forEach(function (line, stream) { if (line && line.length) SYSCALLS.printChar(stream, 10); });
  Page.end(status);
  throw end;
};
// An end that comes as the program wakes from a box unwinds out of the
// page's own promise: taken quietly too.
['error', 'unhandledrejection'].forEach(function (type) {
  addEventListener(type, function (e) {
    if ((e.error || e.reason) instanceof ExitStatus) e.preventDefault();
  });
});

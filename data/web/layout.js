// The window on the screen it is on, set before the page is first drawn,
// so that nothing moves: the site's build writes this into the page's
// head, after its style, which places the window.  On a phone or a
// tablet the whole window, its frame and boxes too, grows to the largest
// size that fits the viewport, as a denser screen draws it, at a whole
// number of the screen's pixels to a design pixel where that still fills
// nine tenths of it; on a desktop it keeps the design's size, and the
// browser's zoom makes it larger.  The built-in art (its names and
// renditions as the page's head has them) comes in the rendition made for
// the nearest scale, and only that one is fetched.  Drawn again at each
// change of size or density.
var Layout = {
  ratio: 1,  // the screen's pixels to a design pixel
  scale: 1,  // the art's rendition: its design size times 1 to the renditions
  changed: [],  // what draws again at the screen's own pixels
  fitted: null,  // the screen the window was last fitted to
  names: document.documentElement.dataset.art.split(' '),
  renditions: +document.documentElement.dataset.renditions,

  fit: function () {
    var root = document.documentElement, dpr = devicePixelRatio;
    // A finger's screen: a coarse pointer and nothing finer.
    var phone = matchMedia('(pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches;
    // A resize that leaves the screen as it was, as a phone tells one
    // with the page's first frame, draws nothing again.
    var screen = [root.clientWidth, root.clientHeight, innerHeight, dpr, phone].join(' ');
    if (screen === Layout.fitted) return;
    Layout.fitted = screen;
    var style = getComputedStyle(root);
    var design = function (name) { return parseFloat(style.getPropertyValue(name)); };
    var width = design('--client-width') + design('--frame-width'), height = design('--client-height') + design('--frame-height');
    var ratio = dpr;
    if (phone) {
      // Two of the screen's pixels to spare, so that no rounding makes the page scroll.
      var fit = Math.min((root.clientWidth * dpr - 2) / width, (Math.min(root.clientHeight, innerHeight) * dpr - 2) / height);
      ratio = Math.floor(fit) >= 0.9 * fit ? Math.floor(fit) : fit;
    }
    Layout.ratio = ratio;
    // The nearest rendition, as the desktops take it (window/art/art.cpp).
    Layout.scale = Math.min(Layout.renditions, Math.max(1, Math.round(ratio)));
    root.style.setProperty('--px', ratio / dpr + 'px');
    root.style.setProperty('--dev', 1 / dpr + 'px');
    // The window's corner on a whole CSS pixel where that is a whole number
    // of the screen's, else on the screen's nearest.
    root.style.setProperty('--corner', (Number.isInteger(dpr) ? 1 : 1 / dpr) + 'px');
    root.classList.toggle('phone', phone);
    Layout.names.forEach(function (name) { root.style.setProperty('--' + name, 'url("' + Layout.art(name) + '")'); });
    Layout.changed.forEach(function (f) { f(); });
  },

  art: function (name) { return 'art/' + name + '@' + Layout.scale + 'x.png'; },

  // Again at each change of the viewport, and of the density: the
  // browser's zoom, the window dragged to another screen.
  follow: function () {
    Layout.fit();
    matchMedia('(resolution: ' + devicePixelRatio + 'dppx)').addEventListener('change', Layout.follow, { once: true });
  }
};
addEventListener('resize', Layout.fit);
Layout.follow();
// The start-up picture is the first the page draws: asked for now, before
// the page is laid out; the rest of the art after it (start.js), once it
// is in (`startup`).
Layout.startup = new Promise(function (resolve) {
  var picture = new Image();
  // Not held back while the faces come in, as the browser holds back a
  // picture: the page's whole start waits on this one.
  picture.fetchPriority = 'high';
  picture.onload = picture.onerror = resolve;
  picture.src = Layout.art('startup');
});
Layout.later = Layout.names.filter(function (name) { return name !== 'startup'; });

// The window on the screen it is on.  On a phone or a tablet the whole
// window, its frame and boxes too, grows to the largest size that fits the
// viewport, each control in its design place, as a denser screen draws
// it; on a desktop it keeps the design's size, and the browser's zoom
// makes it larger.  Either way it is drawn again at each change of size or
// density, sharp: the built-in art in the rendition made for the density,
// and pictures pixel for pixel where a picture pixel is a whole number of
// the screen's.
var Layout = {
  scale: 1,  // CSS pixels to a design pixel: the page's style's --px
  ratio: 1,  // the screen's pixels to a design pixel

  fit: function () {
    var win = document.getElementById('window'), root = document.documentElement;
    root.style.setProperty('--px', '1px');
    var box = win.getBoundingClientRect(), width = root.clientWidth, height = Math.min(root.clientHeight, innerHeight);
    // A finger's screen: a coarse pointer and nothing finer.
    var phone = matchMedia('(pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches;
    // A hair under the exact fit, so that no rounding makes the page scroll.
    Layout.scale = phone ? Math.min(width / box.width, height / box.height) * 0.999 : 1;
    root.style.setProperty('--px', Layout.scale + 'px');
    // At the middle, on whole pixels, so that a picture pixel falls on the
    // screen's as the design puts it.
    var left = Math.max(0, Math.floor((width - box.width * Layout.scale) / 2));
    var top = Math.max(0, Math.floor((height - box.height * Layout.scale) / 2));
    win.style.marginLeft = left + 'px';
    win.style.marginTop = top + 'px';
    Layout.ratio = devicePixelRatio * Layout.scale;
    root.classList.toggle('crisp', Layout.whole(Layout.ratio));
    root.classList.toggle('phone', phone);
    document.querySelectorAll('[data-art]').forEach(Layout.art);
    Layout.globe();
  },

  whole: function (x) { return Math.abs(x - Math.round(x)) < 0.01; },

  // A built-in picture in the rendition for the density: twice the size
  // on any denser screen than the design's, as on the desktops.
  art: function (el) {
    var renditions = Page.artwork[el.dataset.art], twice = Layout.ratio > 1 && renditions[2];
    el.style.backgroundImage = 'url("' + (twice ? renditions[2] : renditions[1]) + '")';
    el.style.imageRendering = Layout.whole(Layout.ratio / (twice ? 2 : 1)) ? 'pixelated' : 'auto';
  },

  // The title's globe from the icon's sizes: the least that covers it.
  globe: function () {
    var img = document.querySelector('#title img'), want = 16 * Layout.ratio;
    var size = [16, 24, 32, 48, 64, 128, 256].find(function (s) { return s >= want - 0.01; }) || 256;
    var src = 'icons/globe-' + size + '.png';
    if (img.getAttribute('src') !== src) img.src = src;
  },

  // Again at each change of the viewport, and of the density: the
  // browser's zoom, the window dragged to another screen.
  follow: function () {
    Layout.fit();
    matchMedia('(resolution: ' + devicePixelRatio + 'dppx)').addEventListener('change', Layout.follow, { once: true });
  }
};
addEventListener('resize', Layout.fit);
Layout.follow();

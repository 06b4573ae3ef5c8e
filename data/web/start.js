// The page's parts in their order: the start-up picture is the first the
// page draws (layout.js asked for it), then the program's code and its
// script, its pictures, its faces and the rest of the art come in, and
// the keeper once the window has opened.  The code is compiled as it comes
// in; a picture the site lacks is simply not there, one that could not be
// fetched is false.  The loading sign moves on as each part comes in.
var Module = {};

(function () {
  var bar = document.querySelector('#loading progress'), names = document.documentElement.dataset.pictures.split(' ');
  var step = function () { bar.value += 1; };
  bar.max = document.fonts.size + 2 + names.length;
  var script = function (src, loaded) {
    var s = document.createElement('script');
    s.src = src;
    // Run at once as it comes in: a script that keeps no order the
    // browser may hold back for other work.
    s.async = false;
    s.onload = loaded;
    document.head.appendChild(s);
  };
  // Once the picture is in: asked for with it, the rest would share the
  // line with it and a slow line would draw it late.  Its frame is not
  // waited for: the browser draws it while the rest comes in.
  Layout.startup.then(function () {
    // The window, though, opens only after the frame that draws it:
    // opened before, it would be the page's first picture, which waits on
    // the whole program.  A page out of sight draws no frame and waits
    // for none.
    Module.drawn = document.hidden ? null : new Promise(function (resolve) {
      requestAnimationFrame(function () { setTimeout(resolve); });
    });
    // The program first, which the window waits on longest: asked for
    // behind the rest, it would wait for a free connection to the host.
    Module.compiled = WebAssembly.compileStreaming(fetch('mrwuzzet.wasm')).catch(function () {
      // A server that calls it something else than application/wasm.
      return fetch('mrwuzzet.wasm').then(function (r) { return r.arrayBuffer(); }).then(WebAssembly.compile);
    });
    script('mrwuzzet.js', step);
    Module.pictures = names.map(function (name) {
      return fetch(name, { cache: 'no-cache' }).then(function (r) {
        return r.ok ? r.arrayBuffer() : r.status === 404 || r.status === 410 ? null : false;
      }, function () { return false; }).then(function (bytes) { return { name: name, bytes: bytes }; });
    });
    [Module.compiled].concat(Module.pictures).forEach(function (part) { part.then(step, function () {}); });
    // The faces the page has not drawn yet too, the hearts, which show as
    // the window opens, and the option marks.
    Module.faces = Array.from(document.fonts, function (face) { return face.load().then(step, function () {}); });
    Layout.later.forEach(function (name) { new Image().src = Layout.art(name); });
    // The keeper once the window has opened (or the game has ended), so
    // that its registration and first fetches never share the program's
    // start.
    var root = document.documentElement;
    new MutationObserver(function (_, watch) {
      if (root.dataset.state === 'loading') return;
      watch.disconnect();
      script('offline.js');
    }).observe(root, { attributes: true, attributeFilter: ['data-state'] });
  });
})();

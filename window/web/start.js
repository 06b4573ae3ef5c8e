// The program's code is compiled as it comes in (the page has asked for
// it already), and the pictures the page names fetched, as the page's
// first deferred script, ahead of the program's.  A picture the site lacks
// is simply not there; one that could not be fetched is false.
var Module = {
  compiled: WebAssembly.compileStreaming(fetch('mrwuzzet.wasm')).catch(function () {
    // A server that calls it something else than application/wasm.
    return fetch('mrwuzzet.wasm').then(function (r) { return r.arrayBuffer(); }).then(WebAssembly.compile);
  }),
  pictures: document.documentElement.dataset.pictures.split(' ').map(function (name) {
    return fetch(name, { cache: 'no-cache' }).then(function (r) {
      return r.ok ? r.arrayBuffer() : r.status === 404 || r.status === 410 ? null : false;
    }, function () { return false; }).then(function (bytes) { return { name: name, bytes: bytes }; });
  })
};

// The loading sign moves on as each part comes in: the code compiled, each
// picture, and the program's script and the faces as the browser has them,
// those that came before this script too.
(function () {
  var bar = document.querySelector('#loading progress');
  var files = new Set(['mrwuzzet.js'].concat(Array.prototype.map.call(document.querySelectorAll('link[rel="preload"][as="font"]'),
    function (link) { return link.getAttribute('href'); })).map(function (f) { return new URL(f, document.baseURI).href; }));
  var step = function () { bar.value += 1; };
  bar.max = files.size + 1 + Module.pictures.length;
  [Module.compiled].concat(Module.pictures).forEach(function (part) { part.then(step, function () {}); });
  new PerformanceObserver(function (list) {
    list.getEntries().forEach(function (e) {
      if (files.delete(e.name)) step();
    });
  }).observe({ type: 'resource', buffered: true });
})();

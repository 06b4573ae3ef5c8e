// The program's code is compiled as it comes in, and the pictures the
// page names fetched, beside the page's other files: the first of the
// page's scripts, read ahead of its style and waiting for nothing.  A
// picture the site lacks is simply not there; one that could not be
// fetched is false.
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

// The loading sign moves on as each of them comes in, once the page has
// it, unless the window has opened already.
document.addEventListener('DOMContentLoaded', function () {
  var bar = document.querySelector('#loading progress'), parts = [Module.compiled].concat(Module.pictures);
  if (!bar) return;
  bar.max = parts.length;
  parts.forEach(function (part) { part.then(function () { bar.value += 1; }, function () {}); });
});

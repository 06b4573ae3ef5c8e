// The site is kept for a visit with no network (keeper.js), once the
// window has opened, which is when start.js brings this script: the
// keeper's first fetches never hold up the game's start.
// Once the window has opened the page fetches nothing more, so a new
// version of the site that the keeper holds whole may take over then: the
// next visit plays it, a reload of this page too.
'use strict';
if ('serviceWorker' in navigator) {
  var opened = new Promise(function (resolve) {
    var root = document.documentElement;
    if (root.dataset.state !== 'loading') return resolve();
    new MutationObserver(function (_, watch) {
      if (root.dataset.state === 'loading') return;
      watch.disconnect();
      resolve();
    }).observe(root, { attributes: true, attributeFilter: ['data-state'] });
  });
  // The files of the site this page fetched, and the art it shows, which
  // a keeper installing keeps as the browser has them.
  var used = function () {
    var folder = new URL('.', location.href).href;
    return performance.getEntriesByType('resource').map(function (e) { return e.name; })
      .concat(['startup', 'heart', 'globe'].map(function (name) { return new URL(Layout.art(name), folder).href; }))
      .filter(function (url) { return url.startsWith(folder); }).map(function (url) { return url.slice(folder.length); });
  };
  navigator.serviceWorker.register('keeper.js').then(function (keeper) {
    var takeOver = function () {
      opened.then(function () { if (keeper.waiting) keeper.waiting.postMessage('take over'); });
    };
    // A version being fetched is told what this page used and, once whole,
    // asked to take over: found as the page came (on a busy machine, before
    // this script ran) or later.
    var watched = null;
    var watch = function () {
      var next = keeper.installing;
      if (!next || next === watched) return;
      watched = next;
      next.postMessage({ used: used() });
      next.addEventListener('statechange', function () { if (next.state === 'installed') takeOver(); });
    };
    watch();
    takeOver();
    keeper.addEventListener('updatefound', watch);
  }).catch(function (e) {
    console.warn('The game cannot be kept for playing offline: ' + e.message);
  });
}

// The site is kept for a visit with no network (keeper.js), once the page
// has loaded, which is when start.js brings this script: the keeper's
// first fetches never hold up the game's start.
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
  navigator.serviceWorker.register('keeper.js').then(function (keeper) {
    var takeOver = function () {
      opened.then(function () { if (keeper.waiting) keeper.waiting.postMessage('take over'); });
    };
    takeOver();
    keeper.addEventListener('updatefound', function () {
      var next = keeper.installing;
      if (next) next.addEventListener('statechange', function () { if (next.state === 'installed') takeOver(); });
    });
  }).catch(function (e) {
    console.warn('The game cannot be kept for playing offline: ' + e.message);
  });
}

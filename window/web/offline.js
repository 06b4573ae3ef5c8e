// The site is kept for a visit with no network (keeper.js), once the page
// has loaded: the keeper's first fetches never hold up the game's start.
'use strict';
if ('serviceWorker' in navigator)
  addEventListener('load', function () {
    navigator.serviceWorker.register('keeper.js').catch(function (e) {
      console.warn('The game cannot be kept for playing offline: ' + e.message);
    });
  });

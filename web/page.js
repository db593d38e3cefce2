// The page around the game: loading progress, full screen on the first touch, no browser
// gestures on the canvas, the back gesture as the game's back key, storage flushed when the
// page is hidden, and the offline worker.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');

  function fail(text) {
    document.getElementById('failed-text').textContent = text;
    document.getElementById('failed').style.display = 'flex';
  }

  // "?scene=Stage001" starts in that scene (for testing and measuring); only plain names.
  var args = [];
  var wanted = new URLSearchParams(location.search).get('scene');
  if (wanted && /^[A-Za-z0-9_]{1,64}$/.test(wanted)) args = ['--scene', wanted];

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    setStatus: function (t) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(t || '');
      if (m) progress.value = Number(m[1]) / Number(m[2]);
    },
    onRuntimeInitialized: function () { loading.style.display = 'none'; },
    onAbort: function (what) { fail('Burst Runner stopped: ' + what); }
  };

  // Nothing on the canvas scrolls, zooms, selects or opens a menu.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); });

  // Full screen and landscape on the first touch (browsers allow both only from a gesture).
  var wentFull = false;
  function goFull() {
    if (wentFull) return;
    wentFull = true;
    var el = document.documentElement;
    var req = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!req) return;
    try {
      var p = req.call(el, { navigationUI: 'hide' });
      if (p && p.then) {
        p.then(function () {
          if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
        }).catch(function () {});
      }
    } catch (e) { /* a browser without full screen plays in the page */ }
  }
  document.addEventListener('pointerdown', goFull, true);
  document.addEventListener('touchend', goFull, true);

  // The back gesture or key: one history entry is kept in hand and turned into the back key.
  history.pushState({ burst: 1 }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ burst: 1 }, '');
    if (Module._burst_web_back) Module._burst_web_back();
  });

  // A hidden page may never come back: store the save folder now.
  function flush() { if (Module.burstPersist) Module.burstPersist(); }
  document.addEventListener('visibilitychange', function () { if (document.hidden) flush(); });
  window.addEventListener('pagehide', flush);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('burstrunner: no offline copy (' + e + ')'); });
  }
})();

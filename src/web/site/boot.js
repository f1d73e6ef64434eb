// Before the game starts: the service worker that keeps the page playable offline, and the page's own
// word on the game's loading: a loading line until the module runs, and a message with a way to load
// again when the module cannot load or the game stops on a fault (a failed check aborts the module).
// The words come from the table when the page is built (make_site.py).
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  // A visit the worker served asks the host for a newer build at once, however short it is to be (the
  // browser's own check waits for a visit of a second or two); a first visit registers the worker once
  // the page has loaded.
  if (navigator.serviceWorker.controller) {
    navigator.serviceWorker.getRegistration().then(function(registration) {
      if (registration) return registration.update();
    }).catch(function() {});
  }
  addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(function() {});
  });
}

// The module's settings, which valimbo.js, run after this file, takes up.
var Module = (function() {
  var words = @PAGE_WORDS@;
  // The page's script has chosen the language (index.html) and placed the picture of a fresh board.
  var language = Object.prototype.hasOwnProperty.call(words, document.documentElement.lang)
    ? document.documentElement.lang : 'ru';
  var texts = words[language];
  var stage = document.getElementById('stage'), preview = document.getElementById('preview');
  var running = false, stopped = false;
  var loading = document.getElementById('loading');
  loading.lang = language;
  loading.textContent = texts.loading;
  loading.hidden = false;

  // The game is over for this page: what is left of it takes no input, and the message keeps the focus.
  var stop = function() {
    if (stopped) return;
    stopped = true;
    loading.hidden = true;
    preview.hidden = true;
    stage.setAttribute('inert', '');
    var fault = document.getElementById('fault');
    fault.lang = language;
    document.getElementById('fault-text').textContent = running ? texts.stopped : texts.loadFailed;
    var again = document.getElementById('fault-reload');
    again.textContent = texts.reload;
    again.addEventListener('click', function() { location.reload(); });
    fault.hidden = false;
    again.focus();
  };
  // The module runs once the page's own picture of the board is painted (its files are on their way
  // since the page's head preloads them), so that its start, which takes the main thread for several
  // milliseconds, does not hold back that first frame: a message posted from the frame's own
  // animation callback is taken once the frame is painted. Taps on the picture are kept meanwhile. A
  // hidden page paints no frames: there it runs at once.
  var module = document.createElement('script');
  module.src = 'valimbo.js';
  module.addEventListener('error', stop);
  var run = function() { document.head.appendChild(module); };
  if (document.hidden) {
    run();
  } else {
    requestAnimationFrame(function() {
      var painted = new MessageChannel();
      painted.port1.onmessage = run;
      painted.port2.postMessage(0);
    });
  }
  addEventListener('error', stop);
  addEventListener('unhandledrejection', stop);

  // What the player does on the picture of the board before the game's own is up is kept, in order,
  // for the game to take as if done on its board (page.js, vb_replay): a press as the control it
  // landed on (the picture's elements carry the codes of the game's, data-c; they take no pointer
  // events themselves, so the press is placed by their boxes), a key as its event gives it. Tab stays
  // in the page, for the game's own order of the controls; every other key does what it does.
  var early = [];
  var pictured = function() { return preview && preview.isConnected && !preview.hidden && !stopped; };
  var pressed = function(x, y) {
    var shown = preview.querySelectorAll('[data-for="' + stage.dataset.layout + '"] [data-c]');
    for (var i = shown.length - 1; i >= 0; --i) {
      var box = shown[i].getBoundingClientRect();
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return +shown[i].dataset.c;
    }
    return 0;
  };
  var keep = {
    click: function(event) {
      // The second press of a double click or double tap is no click of its own, as on the board.
      if (event.detail % 2 == 0 && event.detail > 0) return;
      var code = pressed(event.clientX, event.clientY);
      if (code) early.push({code: code});
    },
    key: function(event) {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      early.push({type: event.type, key: event.key, repeat: event.repeat, shift: event.shiftKey});
      if (event.key == 'Tab') event.preventDefault();
    },
  };
  var listener = function(event) {
    if (early && pictured()) (event.type == 'click' ? keep.click : keep.key)(event);
  };
  ['click', 'keydown', 'keyup'].forEach(function(type) { addEventListener(type, listener); });
  return {
    onRuntimeInitialized: function() {
      running = true;
      loading.hidden = true;
    },
    onAbort: stop,
    // What was kept for the game, handed over once: from then on its own board takes every input.
    takeEarly: function() {
      var kept = early || [];
      early = null;
      ['click', 'keydown', 'keyup'].forEach(function(type) { removeEventListener(type, listener); });
      return kept;
    },
  };
})();

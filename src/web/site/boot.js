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
  // since the page's head preloads them): from the next frame on, so that its start, which takes the
  // main thread for several milliseconds, holds back neither that first frame nor what follows its
  // paint (run right after the frame's own work, it did). A hidden page paints no frames: there it
  // runs at once.
  var module = document.createElement('script');
  module.src = 'valimbo.js';
  module.addEventListener('error', stop);
  var run = function() { document.head.appendChild(module); };
  if (document.hidden) run(); else requestAnimationFrame(function() { requestAnimationFrame(run); });
  addEventListener('error', stop);
  addEventListener('unhandledrejection', stop);
  return {
    onRuntimeInitialized: function() {
      running = true;
      loading.hidden = true;
    },
    onAbort: stop,
  };
})();

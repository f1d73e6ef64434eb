// Before the game starts: the service worker that keeps the page playable offline, and the page's own
// word on the game's loading: a loading line until the module runs, and a message with a way to load
// again when the module cannot load or the game stops on a fault (a failed check aborts the module).
// The words come from the table when the page is built (make_site.py).
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(function() {});
  });
}

// The module's settings, which valimbo.js, run after this file, takes up.
var Module = (function() {
  var words = @PAGE_WORDS@;
  // English where the browser asks for English before Russian, Russian otherwise, as the game chooses.
  var language = 'ru';
  var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  for (var i = 0; i < tags.length; ++i) {
    var code = String(tags[i] || '').split(/[-_.@]/)[0].toLowerCase();
    if (code == 'en' || code == 'ru') {
      language = code;
      break;
    }
  }
  var texts = words[language];
  // The page was served in the game's own language: it now names the chosen one, says what it is and
  // links the manifest in it.
  document.documentElement.lang = language;
  document.querySelector('meta[name="description"]').content = texts.description;
  document.querySelector('link[rel="manifest"]').href = 'manifest.' + language + '.webmanifest';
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
    document.getElementById('stage').setAttribute('inert', '');
    var fault = document.getElementById('fault');
    fault.lang = language;
    document.getElementById('fault-text').textContent = running ? texts.stopped : texts.loadFailed;
    var again = document.getElementById('fault-reload');
    again.textContent = texts.reload;
    again.addEventListener('click', function() { location.reload(); });
    fault.hidden = false;
    again.focus();
  };
  document.querySelector('script[src="valimbo.js"]').addEventListener('error', stop);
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

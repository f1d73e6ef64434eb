// Before the game starts: the service worker that keeps the page playable offline, the page's own
// picture of a fresh board placed as the game will place its board, and the page's own word on the
// game's loading: a loading line until the module runs, and a message with a way to load again when
// the module cannot load or the game stops on a fault (a failed check aborts the module). The words
// and the boards' sizes come from the table when the page is built (make_site.py).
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

  // The picture of a fresh board shows the layout the game will choose for the viewport, at its scale
  // and place inside the safe area (table::ChooseLayout with the table's board sizes), until the game
  // takes its place. A kept game the game may take up is no fresh board: then it shows nothing.
  var boards = @BOARD_SIZES@;
  var stage = document.getElementById('stage'), preview = document.getElementById('preview');
  var place = function() {
    if (!preview.isConnected) return removeEventListener('resize', place);
    var style = getComputedStyle(document.documentElement);
    var inset = ['top', 'right', 'bottom', 'left'].map(function(side) {
      return parseFloat(style.getPropertyValue('--safe-' + side)) || 0;
    });
    var width = innerWidth - inset[1] - inset[3], height = innerHeight - inset[0] - inset[2];
    var layout = 'design', board = boards.design, scale = 1;
    if (width > 0 && height > 0) {
      scale = Math.min(width / board[0], height / board[1]);
      if (scale < 1) {
        layout = height >= width ? 'upright' : 'sideways';
        board = boards[layout];
        scale = Math.min(width / board[0], height / board[1]);
      }
    }
    stage.dataset.layout = layout;
    stage.style.width = board[0] + 'px';
    stage.style.height = board[1] + 'px';
    stage.style.transform = 'translate(' + (inset[3] + (width - board[0] * scale) / 2) + 'px,' +
        (inset[0] + (height - board[1] * scale) / 2) + 'px) scale(' + scale + ')';
  };
  try {
    preview.hidden = !!localStorage.getItem('valimbo-game');
  } catch (e) {
  }
  place();
  addEventListener('resize', place);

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

// The page's side of the browser front end: the few things C++ cannot do itself (make and change
// elements, draw on canvases, open a message box) and the door through which the page's events reach
// C++. Every rule of the game and of the keyboard lives in C++; this file only carries.
// Its functions are the ones PageImports.h declares, and the values it names are that header's, by
// their names there: the build writes their numbers in (page_contract.py).
mergeInto(LibraryManager.library, {
  $VB: {
    byKeys: false,  // the player's last input was a key, not a pointer
    storageOffWords: 0,  // the timer that puts the words in the line saying the game is not kept
    // An element by its id, or by a selector where ids repeat in two windows ("#Form2 #Label1").
    byId: function(id) {
      var text = UTF8ToString(id);
      return text.charAt(0) == '#' ? document.querySelector(text) : document.getElementById(text);
    },
    // The viewport's width and height inside the screen's safe area, in CSS pixels, and the area's
    // insets, [top, right, bottom, left], as the page's start-up script keeps them (index.html).
    viewport: function() { return vbViewport(); },
    // The board takes the layout for the viewport and its device pixels (C++ chooses).
    rescale: function() { _vb_rescale(devicePixelRatio || 1); },
    // The text kept in the browser's storage under a key, '' where there is none or no storage to read.
    kept: function(key) {
      try {
        return localStorage.getItem(key) || '';
      } catch (e) {
        return '';
      }
    },
    // Copies at most size bytes of text into buffer; gives the whole length.
    copy: function(text, buffer, size) {
      if (size > 0) stringToUTF8(text, buffer, size);
      return lengthBytesUTF8(text);
    },
    codeOf: function(node) {
      var control = node && node.closest ? node.closest('[data-c]') : null;
      return control ? +control.dataset.c : 0;
    },
    // What waits for the player's next key or press (later).
    pending: [],
    // Runs then at the player's next key or press, before the page handles it. A screen reader takes
    // in what the page changed (the focus moved, say) after the browser has changed its accessibility
    // tree for all of it: a focused element hidden in the same moment, even a frame later, is already
    // gone when it looks, and it then says nothing of where the focus went. By the next input it has
    // said what it had to say.
    later: function(then) { VB.pending.push(then); },
    settle: function() {
      VB.pending.splice(0).forEach(function(then) { then(); });
    },
    inerting: null,  // the pending inert of the board (vb_inert)
    art: [],  // the case art by kind (CaseArt), as ImageData
    // Hides an element. One with the focus inside is unseen and takes no pointer at once, but leaves the
    // accessibility tree (gone, which hides it unless told) only later: its vbLeaving is set meanwhile.
    hide: function(element, gone) {
      gone = gone || function() { element.hidden = true; };
      VB.stay(element);
      if (element.hidden || !element.contains(document.activeElement)) {
        gone();
        return;
      }
      element.style.opacity = '0';
      element.style.pointerEvents = 'none';
      var token = element.vbLeaving = {};
      VB.later(function() {
        if (element.vbLeaving !== token) return;
        VB.stay(element);
        gone();
      });
    },
    // Takes back a hiding that is pending.
    stay: function(element) {
      if (!element.vbLeaving) return;
      delete element.vbLeaving;
      element.style.removeProperty('opacity');
      element.style.removeProperty('pointer-events');
    },
    watchRatio: function() {
      var media = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
      media.addEventListener('change', function() {
        VB.rescale();
        VB.watchRatio();
      }, {once: true});
    },
  },

  vb_element__deps: ['$VB'],
  // A new element, the last of its parent's, or the first where first is set.
  vb_element: function(tag, id, parent, code, first) {
    var element = document.createElement(UTF8ToString(tag));
    element.id = UTF8ToString(id);
    if (code) element.dataset.c = code;
    var into = VB.byId(parent);
    into.insertBefore(element, first ? into.firstChild : null);
  },
  vb_attr__deps: ['$VB'],
  vb_attr: function(id, name, value) { VB.byId(id).setAttribute(UTF8ToString(name), UTF8ToString(value)); },
  vb_remove__deps: ['$VB'],
  vb_remove: function(id) { VB.byId(id).remove(); },
  vb_click_element__deps: ['$VB'],
  vb_click_element: function(id) { VB.byId(id).click(); },
  vb_style__deps: ['$VB'],
  vb_style: function(id, css) { VB.byId(id).style.cssText += UTF8ToString(css); },
  vb_text__deps: ['$VB'],
  vb_text: function(id, text) { VB.byId(id).textContent = UTF8ToString(text); },
  vb_hidden__deps: ['$VB'],
  vb_hidden: function(id, hidden) {
    var element = VB.byId(id);
    if (hidden) {
      VB.hide(element);
    } else {
      VB.stay(element);
      element.hidden = false;
    }
  },
  vb_focus__deps: ['$VB'],
  // Marked as focused only where the player is at the keys (focusVisible where a browser knows it).
  vb_focus: function(id) { VB.byId(id).focus({preventScroll: true, focusVisible: VB.byKeys}); },
  vb_title: function(title, lang) {
    document.title = UTF8ToString(title);
    document.documentElement.lang = UTF8ToString(lang);
  },

  // The page's strings, as PageString names them.
  vb_read__deps: ['$VB'],
  vb_read: function(what, buffer, size) {
    var params = new URLSearchParams(location.search);
    if (what == PageString.SeedCount) return params.getAll('seed').length;
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    var text = what == PageString.Languages ? Array.from(languages, function(tag) { return tag || ''; }).join(',')
             : what == PageString.Seed ? (params.get('seed') || '') : location.pathname.replace(/[^/]*$/, '');
    return VB.copy(text, buffer, size);
  },
  vb_kept__deps: ['$VB'],
  vb_kept: function(key, buffer, size) { return VB.copy(VB.kept(UTF8ToString(key)), buffer, size); },
  // Storage that is missing, disabled or full throws: the game then plays on without being kept.
  vb_keep: function(key, text) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  vb_drop: function(key) {
    try {
      localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
  },
  // Another tab may have moved the game on while this one was in the back-forward cache, in the
  // background, or at any moment the storage changed.
  vb_watch_kept: function() {
    var check = function() { _vb_catch_up(); };
    addEventListener('pageshow', function(event) {
      if (event.persisted) check();
    });
    document.addEventListener('visibilitychange', function() {
      if (!document.hidden) check();
    });
    // A tab in the background catches up as it is shown again.
    addEventListener('storage', function() {
      if (!document.hidden) check();
    });
  },
  vb_storage_off__deps: ['$VB'],
  vb_storage_off: function(text, lang) {
    var line = document.getElementById('storage-off');
    if (!line) {
      line = document.createElement('div');
      line.id = 'storage-off';
      line.setAttribute('role', 'status');
      document.body.insertBefore(line, document.getElementById('stage'));
    }
    var words = UTF8ToString(text);
    clearTimeout(VB.storageOffWords);
    line.lang = UTF8ToString(lang);
    line.textContent = '';
    line.hidden = !words;
    // A live region is heard as its text changes, not with the text it is made with: that comes next.
    if (words) VB.storageOffWords = setTimeout(function() { line.textContent = words; }, 0);
  },
  vb_reload: function() { location.reload(); },
  vb_crypto_seed: function() { return crypto.getRandomValues(new Uint32Array(1))[0] | 0; },

  vb_art__deps: ['$VB'],
  vb_art: function(art, rgba, w, h) {
    VB.art[art] = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h);
  },
  vb_pixels__deps: ['$VB'],
  vb_pixels: function(id, art) {
    var canvas = VB.byId(id), pixels = VB.art[art];
    canvas.width = pixels.width;
    canvas.height = pixels.height;
    canvas.getContext('2d').putImageData(pixels, 0, 0);
  },
  vb_copy_canvas__deps: ['$VB'],
  vb_copy_canvas: function(from, to) {
    var source = VB.byId(from), target = VB.byId(to);
    target.width = source.width;
    target.height = source.height;
    target.getContext('2d').drawImage(source, 0, 0);
  },
  vb_fill__deps: ['$VB'],
  vb_fill: function(id, scale, left, top, width, height, colour) {
    var context = VB.byId(id).getContext('2d');
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.fillStyle = UTF8ToString(colour);
    context.fillRect(left, top, width, height);
  },
  // Text whose cell, placed by the table's metrics of the font, is first filled with background.
  vb_opaque_text__deps: ['$VB'],
  vb_opaque_text: function(id, scale, x, y, width, height, ascent, font, text, colour, background) {
    var context = VB.byId(id).getContext('2d');
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.font = UTF8ToString(font);
    context.textBaseline = 'alphabetic';
    context.fillStyle = UTF8ToString(background);
    context.fillRect(x, y, width, height);
    context.fillStyle = UTF8ToString(colour);
    context.fillText(UTF8ToString(text), x, y + ascent);
  },

  // The live region: a fresh batch replaces what was said before; each text is a line of its own.
  vb_announce: function(text, fresh) {
    var region = document.getElementById('announce');
    if (fresh) region.textContent = '';
    var line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
  },

  // Makes the board (and whatever else is behind) inert, or takes it back. The board goes inert only
  // later (VB.later), once the focus inside the window over it has been told: a screen reader whose
  // focus leaves the accessibility tree first lands inside the window by itself and reads its focused
  // control alone, not the window's name and description. Until then the window's owner takes no
  // press behind it, and a press behind it leaves the focus where it is.
  vb_inert__deps: ['$VB'],
  vb_inert: function(on) {
    var form = document.getElementById('Form1');
    var token = VB.inerting = on ? {} : null;
    if (!on) {
      form.removeAttribute('inert');
      return;
    }
    VB.later(function() {
      if (VB.inerting === token) form.setAttribute('inert', '');
    });
  },

  // A modal message box: a question asks Yes/No, information has OK; the answer goes to vb_answer (1
  // for Yes). Its keys are C++'s, which presses its buttons and moves the focus round them. It lies
  // in the same application as the board (#windows), so that a screen reader in its focus mode on the
  // board stays in it in the box and back, rather than reading the box in its browse mode.
  vb_box_words: function(yes, no, ok) {
    document.getElementById('MessageBoxYes').textContent = UTF8ToString(yes);
    document.getElementById('MessageBoxNo').textContent = UTF8ToString(no);
    document.getElementById('MessageBoxOk').textContent = UTF8ToString(ok);
  },
  vb_box__deps: ['$VB'],
  vb_box: function(kind, text, caption) {
    var words = [UTF8ToString(text), UTF8ToString(caption)];
    var box = document.getElementById('MessageBox');
    // A box that opens while the last one is still leaving (the winnings after Yes to the bank) is a new
    // box, which a screen reader reads as it opens: the same one shown anew, its button focused, is read
    // by no more than its button, or not at all. The last one leaves later, as hide has it.
    if (box.vbLeaving) {
      var last = box;
      delete last.vbLeaving;
      box = last.cloneNode(true);
      box.style.removeProperty('opacity');
      box.style.removeProperty('pointer-events');
      [last].concat(Array.from(last.querySelectorAll('[id]'))).forEach(function(e) { e.removeAttribute('id'); });
      last.before(box);
      VB.later(function() { last.remove(); });
    }
    var yes = document.getElementById('MessageBoxYes'), no = document.getElementById('MessageBoxNo');
    var ok = document.getElementById('MessageBoxOk');
    var question = kind == BoxKind.Question, buttons = question ? [yes, no] : [ok];
    var before = document.activeElement;
    document.getElementById('MessageBoxText').textContent = words[0];
    document.getElementById('MessageBoxCaption').textContent = words[1];
    document.getElementById('MessageBoxIcon').className = question ? 'question' : 'information';
    yes.hidden = no.hidden = !question;
    ok.hidden = question;
    // The board stays in the accessibility tree behind the box, taking no pointer and no focus (the
    // game takes no press while it is up): a screen reader whose focus vanishes as the box opens lands
    // inside it by itself and reads its button alone, not the box's title and text.
    var form = document.getElementById('Form1');
    box.hidden = false;
    buttons[0].focus({focusVisible: VB.byKeys});
    form.style.pointerEvents = 'none';
    var finish = function(answer) {
      VB.hide(box);
      form.style.pointerEvents = '';
      buttons.forEach(function(b) { b.onclick = null; });
      if (before && before.focus && !before.closest('[hidden]') && !before.vbLeaving)
        before.focus({preventScroll: true, focusVisible: VB.byKeys});
      _vb_answer(answer);
    };
    yes.onclick = function() { finish(1); };
    no.onclick = function() { finish(0); };
    ok.onclick = function() { finish(0); };
  },

  vb_address_seed: function(seed) {
    var address = new URL(location.href);
    if (address.searchParams.get('seed') === String(seed >>> 0)) return;
    address.searchParams.set('seed', String(seed >>> 0));
    history.replaceState(history.state, '', address);
  },

  // Starts the game (vb_start) once the face font is ready to draw the numbers with. The page carries
  // it within itself, made before the first frame, so that this waits for nothing; the other fonts are
  // the page's text, made with it.
  vb_start_when_face_ready: function() {
    document.fonts.load('bold 11px VbFace', '0').then(function() { _vb_start(); }, function() { _vb_start(); });
  },

  // The page's events, handed to C++ by the control they reach (its data-c code); a key's name goes
  // through the buffer of size bytes.
  vb_listen__deps: ['$VB'],
  vb_listen: function(name, size) {
    var stage = document.getElementById('stage');
    stage.addEventListener('click', function(event) {
      var code = VB.codeOf(event.target);
      // The second press of a double click or double tap is no click of its own.
      if (!code || event.detail % 2 == 0 && event.detail > 0) return;
      if (event.target.closest('a')) return;  // a link opens as links do
      _vb_click(code);
    });
    // A click on a case leaves the keyboard's focus where it was.
    stage.addEventListener('mousedown', function(event) {
      if (event.target.closest('[data-case]')) event.preventDefault();
    });
    // Every key goes to C++ by its name, with the control it is on (0: none); C++ says which it takes.
    var key = function(down) {
      return function(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) return;
        stringToUTF8(event.key, name, size);
        if (_vb_key(VB.codeOf(event.target), name, down, event.repeat ? 1 : 0, event.shiftKey ? 1 : 0))
          event.preventDefault();
      };
    };
    document.addEventListener('keydown', function() {
      VB.byKeys = true;
      VB.settle();
    }, true);
    document.addEventListener('pointerdown', function() {
      VB.byKeys = false;
      VB.settle();
    }, true);
    document.addEventListener('keydown', key(1));
    document.addEventListener('keyup', key(0));
    // Where the focus is, told to C++ as it moves: to a control (0 for one that is none of the board's),
    // or away from every control.
    stage.addEventListener('focusin', function(event) { _vb_focusin(VB.codeOf(event.target)); });
    stage.addEventListener('focusout', function(event) {
      if (!event.relatedTarget) _vb_focusin(0);
    });
    addEventListener('resize', VB.rescale);
    VB.watchRatio();
    // While a message box or the About window is up (C++ says), a press behind it leaves the focus in it.
    var keepFocus = function(event) {
      if (_vb_modal() && !event.target.closest('#MessageBox, #Form2')) event.preventDefault();
    };
    document.addEventListener('mousedown', keepFocus, true);
    document.addEventListener('pointerdown', keepFocus, true);
    // A long press (or a right click) on the board opens no menu; on the About window's links it does.
    stage.addEventListener('contextmenu', function(event) {
      if (event.target.closest('#Form1')) event.preventDefault();
    });
  },
  // What the player did on the page's picture of the board before the game's was up (boot.js keeps
  // it), done now on the game's board through the same doors: each press where the control it was
  // made on lies (on whatever lies over it now, a window opened by a press before; on nothing where
  // the control is hidden now), each key on the control that has the focus now, where it would have
  // gone had the board been up (the board gives its first control the focus as it starts).
  vb_replay__deps: ['$VB'],
  vb_replay: function() {
    var early = Module.takeEarly ? Module.takeEarly() : [];
    early.forEach(function(input) {
      if (input.code) {
        var control = document.querySelector('#Form1 [data-c="' + input.code + '"]');
        if (!control || !control.checkVisibility()) return;
        var box = control.getBoundingClientRect();
        var target = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        VB.byKeys = false;
        if (target) target.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, detail: 1}));
      } else {
        (document.activeElement || document.body).dispatchEvent(new KeyboardEvent(input.type,
            {key: input.key, repeat: input.repeat, shiftKey: input.shift, bubbles: true, cancelable: true}));
      }
    });
  },
  vb_viewport__deps: ['$VB'],
  vb_viewport: function(what) {
    var viewport = VB.viewport();
    return what == Viewport.Width ? viewport.width : what == Viewport.Height ? viewport.height : devicePixelRatio || 1;
  },
  // The stage holds the windows at their logical size (the board's, given: reading it back from the
  // page would lay out the board half built), scaled as a whole and centred in the safe area.
  vb_place_stage__deps: ['$VB'],
  vb_place_stage: function(scale, boardWidth, boardHeight) {
    var viewport = VB.viewport(), inset = viewport.inset;
    document.getElementById('stage').style.transform =
        'translate(' + (inset[3] + (viewport.width - boardWidth * scale) / 2) + 'px,' +
        (inset[0] + (viewport.height - boardHeight * scale) / 2) + 'px) scale(' + scale + ')';
  },
});

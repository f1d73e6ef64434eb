// The hooks of the page's tests, linked only into the page built for them (test-site/): the game's
// state and faces as C++ writes them out (JSON), the game saved as a line of text, and one read back.
mergeInto(LibraryManager.library, {
  vb_test_hooks: function() {
    var now = function() { return JSON.parse(UTF8ToString(_vb_test_state())); };
    window.valimboTest = {
      state: function() { return now().state; },
      faces: function() { return now().faces; },
      saved: function() { return now().saved; },
      // Gives '' when the game plays on from the text, else why the text is no game.
      resume: function(text) {
        var size = lengthBytesUTF8(text) + 1, buffer = _vb_test_buffer(size);
        stringToUTF8(text, buffer, size);
        return UTF8ToString(_vb_test_resume(buffer));
      },
    };
  },
});

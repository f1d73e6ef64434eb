// The functions of page.js, as the module imports them.
#pragma once

#include <cstdint>

extern "C" {
void vb_element(const char* tag, const char* id, const char* parent, int code, int first);
void vb_attr(const char* id, const char* name, const char* value);
void vb_remove(const char* id);
void vb_click_element(const char* id);
void vb_style(const char* id, const char* css);
void vb_text(const char* id, const char* text);
void vb_hidden(const char* id, int hidden);
void vb_focus(const char* id);
void vb_title(const char* title, const char* lang);
int vb_read(int what, char* buffer, int size);
int vb_crypto_seed();
// The browser's local storage: the text under a key (as vb_read gives strings; "" for none or no
// storage to read), a text kept under a key (0 where the storage is off or full), a key dropped.
int vb_kept(const char* key, char* buffer, int size);
int vb_keep(const char* key, const char* text);
void vb_drop(const char* key);
// Calls vb_catch_up whenever another tab may have kept a newer game: the page shown again (from the
// back-forward cache, or brought back from the background), or the storage changed by another tab.
void vb_watch_kept();
// Says that the game is not kept, in the page's language (lang), over the board; "" takes it away.
void vb_storage_off(const char* text, const char* lang);
// Loads the page again from its address.
void vb_reload();
void vb_pixels(const char* id, const std::uint8_t* rgba, int width, int height);
void vb_copy_canvas(const char* from, const char* to);
void vb_fill(const char* id, double scale, int left, int top, int width, int height, const char* colour);
// Text at (x, y) whose cell (width by height, the baseline at ascent) is first filled with background.
void vb_opaque_text(const char* id, double scale, int x, int y, int width, int height, int ascent,
                    const char* font, const char* text, const char* colour, const char* background);
void vb_announce(const char* text, int fresh);
void vb_inert(int on);
void vb_box_words(const char* yes, const char* no, const char* ok);
// Opens a message box and returns: kind 0 asks Yes or No, kind 1 informs; the answer comes back
// through vb_answer.
void vb_box(int kind, const char* text, const char* caption);
// Calls vb_start once the face font, which the style sheet carries within it, is ready to draw with.
void vb_start_when_face_ready();
// The page's events come in from now on; a key's name is written into name (size bytes) before vb_key.
void vb_listen(char* name, int size);
// Whatever the player did on the page's picture of the board before the game's was up, done on it now.
void vb_replay();
#ifdef VALIMBO_PAGE_TESTS
void vb_test_hooks();  // page_test.js, in the page built for the tests alone
#endif
// The viewport's width (0) and height (1) in CSS pixels, inside the screen's safe area, and (2) the
// device pixels per CSS pixel.
double vb_viewport(int what);
// Scales the stage to this many CSS pixels per logical pixel, centred in the safe area.
void vb_place_stage(double scale);
// The address names the deal being played: ?seed=N put in place of the one before, no new entry.
void vb_address_seed(std::uint32_t seed);
}

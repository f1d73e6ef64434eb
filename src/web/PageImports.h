// The functions of page.js, as the module imports them, and the named values they take. page.js
// names the same values (PageString.Seed, BoxKind.Question): the build writes this header's numbers in
// their place (page_contract.py), and refuses a page.js whose functions are not these.
#pragma once

#include <cstdint>

namespace valimbo::web {

// The page's strings that vb_read reads: the preferred languages joined by commas (navigator.language
// where the list is empty, as the start-up script reads them), the first seed in the address, the
// number of seeds there (given, not copied), the page's path up to its last '/'.
enum class PageString : int { Languages = 0, Seed = 1, SeedCount = 2, Folder = 3 };
// What vb_viewport measures: the viewport's width and height in CSS pixels, inside the screen's safe
// area, and the device pixels per CSS pixel.
enum class Viewport : int { Width = 0, Height = 1, DeviceRatio = 2 };
// A message box asks Yes or No, or informs with OK.
enum class BoxKind : int { Question = 0, Information = 1 };
// The case art the page keeps, one of each kind (vb_art), for the pictures drawn from it (vb_pixels).
enum class CaseArt : int { Lying = 0, Standing = 1 };
// The bytes of the buffer a key's name (KeyboardEvent.key) is written into, its end included.
inline constexpr int KeyNameSize = 32;

}  // namespace valimbo::web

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
// Copies at most size bytes of a string into buffer; gives its whole length.
int vb_read(valimbo::web::PageString what, char* buffer, int size);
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
// Keeps the art of one kind of case: width x height device pixels of rgba (width * height * 4 bytes).
void vb_art(valimbo::web::CaseArt art, const std::uint8_t* rgba, int width, int height);
// A canvas of the art's size showing the art.
void vb_pixels(const char* id, valimbo::web::CaseArt art);
void vb_copy_canvas(const char* from, const char* to);
void vb_fill(const char* id, double scale, int left, int top, int width, int height, const char* colour);
// Text at (x, y) whose cell (width by height, the baseline at ascent) is first filled with background.
void vb_opaque_text(const char* id, double scale, int x, int y, int width, int height, int ascent,
                    const char* font, const char* text, const char* colour, const char* background);
void vb_announce(const char* text, int fresh);
void vb_inert(int on);
void vb_box_words(const char* yes, const char* no, const char* ok);
// Opens a message box and returns; the answer comes back through vb_answer.
void vb_box(valimbo::web::BoxKind kind, const char* text, const char* caption);
// Calls vb_start once the face font, which the style sheet carries within it, is ready to draw with.
void vb_start_when_face_ready();
// The page's events come in from now on; a key's name is written into name (size bytes) before vb_key.
void vb_listen(char* name, int size);
// Whatever the player did on the page's picture of the board before the game's was up, done on it now.
void vb_replay();
#ifdef VALIMBO_PAGE_TESTS
void vb_test_hooks();  // page_test.js, in the page built for the tests alone
#endif
double vb_viewport(valimbo::web::Viewport what);
// Scales the stage, a board of this logical size, to this many CSS pixels per logical pixel, centred
// in the safe area.
void vb_place_stage(double scale, int boardWidth, int boardHeight);
// The address names the deal being played: ?seed=N put in place of the one before, no new entry.
void vb_address_seed(std::uint32_t seed);
}

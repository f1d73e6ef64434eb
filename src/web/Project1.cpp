// The page's start: the language from the browser, the seed from the address (or the browser's
// generator), the main window and its first deal; then the entries through which the page's events
// come in.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoxWords.h"
#include "Dom.h"
#include "PageImports.h"
#include "Start.h"
#include "Unit1.h"
#include "core/Random.h"
#include "table/Texts.h"

namespace {

using valimbo::web::TForm1;

// The seed the address asks for, or the browser's own random one; a complaint in the page where the
// address asks for a wrong one, and no game.
std::optional<std::uint32_t> Seed() {
    const valimbo::web::AddressSeed asked =
        valimbo::web::SeedFromAddress(valimbo::web::SeedsInAddress(), valimbo::web::SeedInAddress());
    if (asked.seed) return asked.seed;
    if (asked.complaint.empty()) return valimbo::web::CryptoSeed();
    valimbo::web::SetText("seed-error", asked.complaint);
    valimbo::web::SetHidden("seed-error", false);
    return std::nullopt;
}

// The one run of the page: built once, when the fonts are in, alive as long as the page.
struct Run {
    valimbo::table::Texts texts;
    valimbo::TwisterRandom random;
    TForm1 form;
    Run(valimbo::table::Language language, std::uint32_t seed)
        : texts(language), random(seed), form(random, texts) {}
};
Run* run = nullptr;

// What main found out for the run, which starts once the fonts are in.
struct StartWith {
    valimbo::table::Language language;
    std::uint32_t seed;
};
std::optional<StartWith> start;

// The state the page's tests read: the contents, the player's slot, choosing, opened; then the faces.
int testState[valimbo::CaseCount + 3 + valimbo::CaseCount];

}  // namespace

extern "C" {

// Once the fonts are in, so that the first painted numbers measure right: the window and its first deal.
EMSCRIPTEN_KEEPALIVE void vb_start() {
    if (!start || run) return;
    static Run page(start->language, start->seed);
    run = &page;
    vb_listen();
    page.form.FormCreate();
}

EMSCRIPTEN_KEEPALIVE void vb_click(int control) {
    if (run) run->form.Click(control);
}

// A key's name (KeyboardEvent.key) is written into this buffer before vb_key; longer names are cut,
// and are no key the windows take.
EMSCRIPTEN_KEEPALIVE char* vb_key_buffer() {
    static char name[32];
    return name;
}

// 1 where the page is to do nothing else with the key.
EMSCRIPTEN_KEEPALIVE int vb_key(int control, const char* name, int down, int repeat, int shift) {
    if (!run) return 0;
    return run->form.KeyOn(control, valimbo::web::KeyNamed(name), down != 0, repeat != 0, shift != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vb_answer(int yes) {
    if (run) run->form.Answer(yes != 0);
}

EMSCRIPTEN_KEEPALIVE void vb_focusin(int control) {
    if (run) run->form.FocusIn(control);
}

EMSCRIPTEN_KEEPALIVE void vb_rescale(double scale) {
    if (run) run->form.Rescale(scale);
}

EMSCRIPTEN_KEEPALIVE const int* vb_test_state() {
    if (!run) return nullptr;
    const valimbo::GameState& state = run->form.State();
    int at = 0;
    for (int slot = 1; slot <= valimbo::CaseCount; ++slot) testState[at++] = state.CaseContents[slot];
    testState[at++] = state.PlayerSlot;
    testState[at++] = state.ChoosingCase ? 1 : 0;
    testState[at++] = state.OpenedCount;
    for (const int face : run->form.Faces()) testState[at++] = face;
    return testState;
}

// For the page's tests: the game as saved, and the game taken back from a saved text written into the
// buffer first; gives "" or why the text is no game.
EMSCRIPTEN_KEEPALIVE const char* vb_test_saved() {
    static std::string saved;
    saved = run ? run->form.Saved() : std::string();
    return saved.c_str();
}

EMSCRIPTEN_KEEPALIVE char* vb_test_buffer(int size) {
    static std::string buffer;
    buffer.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE const char* vb_test_resume(const char* saved) {
    static std::string fault;
    fault = run ? run->form.Resume(saved) : std::string("no game");
    return fault.c_str();
}

}  // extern "C"

int main() {
    const std::vector<std::string> tags = valimbo::web::LanguageTags(valimbo::web::PreferredLanguages());
    const valimbo::table::Language language = valimbo::table::LanguageFromPreferences(tags);
    const valimbo::web::BoxWords& words = valimbo::web::BoxWordsFor(tags.empty() ? "" : tags.front());
    vb_box_words(words.yes, words.no, words.ok);
    const std::optional<std::uint32_t> seed = Seed();
    if (!seed) return 0;
    start = StartWith{language, *seed};
    vb_start_when_fonts_ready();
    return 0;
}

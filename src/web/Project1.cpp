// The page's start: the language from the browser, the seed from the address (or the browser's
// generator), the main window and its first deal; then the entries through which the page's events
// come in.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoxWords.h"
#include "Dom.h"
#include "PageImports.h"
#include "Unit1.h"
#include "core/Random.h"
#include "core/Seed.h"
#include "table/Texts.h"

namespace {

using valimbo::web::TForm1;

std::vector<std::string> Tags(const std::string& joined) {
    std::vector<std::string> tags;
    for (std::size_t from = 0; from < joined.size();) {
        const std::size_t comma = std::min(joined.find(',', from), joined.size());
        tags.push_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
    return tags;
}

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
    return text;
}

// The seed the address asks for, as the command line's --seed reads it; a complaint in the page
// where it is none.
std::optional<std::uint32_t> Seed() {
    const int seeds = valimbo::web::SeedsInAddress();
    if (seeds == 0) return valimbo::web::CryptoSeed();
    std::string complaint;
    const std::string text = valimbo::web::SeedInAddress();
    if (seeds > 1) {
        complaint = "--seed is given more than once";
    } else if (const valimbo::SeedReading reading = valimbo::ReadSeed(text); reading.fault.empty()) {
        return reading.seed;
    } else {
        complaint = Replaced(
            Replaced(Replaced("invalid value '%1' for --seed: %2 (%3)", "%1", text), "%2", reading.fault),
            "%3", valimbo::SeedRule);
    }
    valimbo::web::SetText("seed-error", complaint);
    valimbo::web::SetHidden("seed-error", false);
    return std::nullopt;
}

// The one run of the page: built once in main, alive as long as the page.
struct Run {
    valimbo::table::Texts texts;
    valimbo::TwisterRandom random;
    TForm1 form;
    Run(valimbo::table::Language language, std::uint32_t seed)
        : texts(language), random(seed), form(random, texts) {}
};
Run* run = nullptr;

// The state the page's tests read: the contents, the player's slot, choosing, opened; then the faces.
int testState[valimbo::CaseCount + 3 + valimbo::CaseCount];

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vb_click(int control) {
    if (run) run->form.Click(control);
}

EMSCRIPTEN_KEEPALIVE void vb_key(int control, int key, int down, int repeat, int shift) {
    if (run)
        run->form.KeyOn(control, static_cast<valimbo::web::Key>(key), down != 0, repeat != 0, shift != 0);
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

}  // extern "C"

int main() {
    const std::vector<std::string> tags = Tags(valimbo::web::PreferredLanguages());
    const valimbo::table::Language language = valimbo::table::LanguageFromPreferences(tags);
    const valimbo::web::BoxWords& words = valimbo::web::BoxWordsFor(tags.empty() ? "" : tags.front());
    vb_box_words(words.yes, words.no, words.ok);
    const std::optional<std::uint32_t> seed = Seed();
    if (!seed) return 0;
    vb_fonts_ready();
    static Run page(language, *seed);
    run = &page;
    vb_listen();
    page.form.FormCreate();
    return 0;
}

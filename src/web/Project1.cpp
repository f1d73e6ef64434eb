// The page's start: the language from the browser, the seed from the address (or the browser's
// generator), the main window and its first deal; then the entries through which the page's events
// come in.
#include <emscripten.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dom.h"
#include "PageImports.h"
#include "Start.h"
#include "Unit1.h"
#include "core/Random.h"
#include "table/Texts.h"

namespace {

using valimbo::web::TForm1;

// The one run of the page: built once, when the face font is ready, alive as long as the page.
struct Run {
    valimbo::table::Texts texts;
    valimbo::DealRandom random;
    TForm1 form;
    Run(valimbo::table::Language language, std::uint32_t seed)
        : texts(language), random(seed), form(random, texts) {}
};
Run* run = nullptr;

valimbo::web::BrowserStorage storage;
std::optional<valimbo::web::Keeper> keeper;
bool reloading = false;       // the page is loading itself again: it takes no more input
bool toldStorageOff = false;  // the player has been told that the game is not kept
bool storageOffShown = false;

// The state kept of the game on the board: the saved game, or that the player ended it by Exit.
std::string KeptState() {
    return run->form.Ended() ? std::string(valimbo::web::ExitedState) : run->form.Saved();
}

// Where another tab kept a newer state of this deal, the page loads itself again, which takes it up.
bool TakesUpNewer() {
    if (!reloading && keeper->Behind()) {
        reloading = true;
        vb_reload();
    }
    return reloading;
}

// Before each of the player's inputs: the line that says the game is not kept goes once read, and a
// tab that is behind takes up the newer state instead of acting on a board that is no longer the game.
bool Acts() {
    if (!run) return false;
    if (storageOffShown) {
        storageOffShown = false;
        vb_storage_off("", "");
    }
    return !TakesUpNewer();
}

// After every step: the address names the deal now on the board, and the game is kept.
void Stepped() {
    vb_address_seed(run->random.DealSeed());
    switch (keeper->Keep(run->random.DealSeed(), KeptState())) {
    case valimbo::web::Keeper::Kept::Yes: break;
    case valimbo::web::Keeper::Kept::Behind: TakesUpNewer(); break;
    case valimbo::web::Keeper::Kept::Refused:
        // The game plays on; the player is told once that a reload will not find it.
        if (!toldStorageOff) {
            toldStorageOff = storageOffShown = true;
            vb_storage_off(run->texts[valimbo::table::Text::PageStorageOff].c_str(),
                           std::string(valimbo::table::CodeOf(run->texts.Of())).c_str());
        }
        break;
    }
}

// What main found out for the run, which starts once the face font is ready: the first deal's seed, and the
// kept state to take up (none for a fresh deal).
struct StartWith {
    valimbo::table::Language language;
    std::uint32_t seed;
    std::optional<valimbo::web::KeptDeal> kept;
};
std::optional<StartWith> start;

// A key's name (KeyboardEvent.key) is written into this buffer before vb_key; longer names are cut,
// and are no key the windows take.
std::array<char, valimbo::web::KeyNameSize> keyName{};

// The deal the address asks for, taken up where it is kept; at the bare address the game in progress,
// or one of the browser's own random seed. Where the address asks for a wrong seed, a complaint and no
// game.
std::optional<StartWith> Starting(valimbo::table::Language language) {
    const valimbo::table::Texts words(language);
    const valimbo::web::AddressSeed asked =
        valimbo::web::SeedFromAddress(valimbo::web::SeedsInAddress(), valimbo::web::SeedInAddress(), words);
    if (!asked.complaint.empty()) {
        // In the page's words, with a way to a game of the browser's own random seed: the address
        // without one.
        valimbo::web::SetAttribute("seed-error", "lang", std::string(valimbo::table::CodeOf(language)));
        valimbo::web::SetText("seed-error-text", asked.complaint);
        valimbo::web::SetText("seed-error-new", words[valimbo::table::Text::NewGameButton]);
        valimbo::web::SetHidden("seed-error", false);
        // No board: the stage, which the page laid out for its picture of one, lies over nothing (undone
        // through its style, as the page set it: the page's policy refuses a style attribute).
        valimbo::web::RemoveElement("preview");
        valimbo::web::AddStyle("stage", "width:auto;height:auto;transform:none");
        return std::nullopt;
    }
    keeper.emplace(storage, valimbo::web::PageFolder());
    const valimbo::web::Keeper::Start begun = keeper->Begin(asked, valimbo::web::CryptoSeed());
    return StartWith{language, begun.seed, begun.taken};
}

}  // namespace

extern "C" {

// Once the face font is ready to draw the numbers with: the window and its first deal, which take the
// place of the page's own picture of a fresh board in the same boxes (in the one task, so that no
// frame shows both or neither).
EMSCRIPTEN_KEEPALIVE void vb_start() {
    if (!start || run) return;
    static Run page(start->language, start->seed);
    run = &page;
    vb_listen(keyName.data(), static_cast<int>(keyName.size()));
#ifdef VALIMBO_PAGE_TESTS
    vb_test_hooks();
#endif
    page.form.FormCreate();
    // A kept game that is none (damaged, or no game this program plays) leaves the fresh deal.
    if (start->kept && start->kept->Exited())
        page.form.EndByExit();
    else if (start->kept)
        page.form.Resume(start->kept->state);
    valimbo::web::RemoveElement("preview");
    vb_watch_kept();
    Stepped();
    vb_replay();
}

// Another tab may have kept a newer state of this deal: it is taken up at once.
EMSCRIPTEN_KEEPALIVE void vb_catch_up() {
    if (run) TakesUpNewer();
}

EMSCRIPTEN_KEEPALIVE void vb_click(int control) {
    if (!Acts()) return;
    run->form.Click(control);
    Stepped();
}

// 1 where the page is to do nothing else with the key.
EMSCRIPTEN_KEEPALIVE int vb_key(int control, const char* name, int down, int repeat, int shift) {
    if (!run) return 0;
    if (!Acts()) return 1;
    const bool taken =
        run->form.KeyOn(control, valimbo::web::KeyNamed(name), down != 0, repeat != 0, shift != 0);
    Stepped();
    return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vb_answer(int yes) {
    if (!Acts()) return;
    run->form.Answer(yes != 0);
    Stepped();
}

// 1 while a message box or the About window is up.
EMSCRIPTEN_KEEPALIVE int vb_modal() {
    return run && run->form.Modal() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vb_focusin(int control) {
    if (run) run->form.FocusIn(control);
}

EMSCRIPTEN_KEEPALIVE void vb_rescale(double scale) {
    if (run) run->form.Rescale(scale);
}

#ifdef VALIMBO_PAGE_TESTS
// For the page's tests, in the page built for them alone: the state, the faces and the saved game as
// JSON; a saved game taken back from the text written into the buffer first ("" or why it is none).
EMSCRIPTEN_KEEPALIVE const char* vb_test_state() {
    static std::string json;
    if (!run) return "null";
    const valimbo::GameState& state = run->form.State();
    const auto list = [](const auto& values) {
        std::string text = "[";
        for (const int value : values) text += (text.size() > 1 ? "," : "") + std::to_string(value);
        return text + "]";
    };
    // The saved line is plain ASCII with no quotes or backslashes, a JSON string as it is.
    json = "{\"state\":{\"CaseContents\":" + list(state.CaseContents.items) +
           ",\"PlayerSlot\":" + std::to_string(state.PlayerSlot) +
           ",\"ChoosingCase\":" + (state.ChoosingCase ? "true" : "false") +
           ",\"OpenedCount\":" + std::to_string(state.OpenedCount) +
           "},\"faces\":" + list(run->form.Faces()) + ",\"saved\":\"" + run->form.Saved() + "\"}";
    return json.c_str();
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
#endif

}  // extern "C"

int main() {
    const std::vector<std::string> tags = valimbo::web::LanguageTags(valimbo::web::PreferredLanguages());
    const valimbo::table::Language language = valimbo::table::LanguageFromPreferences(tags);
    // The boxes' buttons speak the game's language, as the desktop's do.
    const valimbo::table::Texts texts(language);
    using valimbo::table::Text;
    using valimbo::table::WithoutKeyMark;
    vb_box_words(WithoutKeyMark(texts[Text::YesButton]).c_str(),
                 WithoutKeyMark(texts[Text::NoButton]).c_str(),
                 WithoutKeyMark(texts[Text::OkButton]).c_str());
    start = Starting(language);
    if (!start) return 0;
    vb_start_when_face_ready();
    return 0;
}

#include "fuzz/CheckedScreen.h"

#include <cstdio>
#include <cstdlib>

#include "core/Prizes.h"
#include "core/SavedGame.h"
#include "table/BoardKeys.h"
#include "table/Geometry.h"

namespace valimbo::fuzz {

using play::Control;

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz: expectation failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

void CheckedScreen::SetShown(Control control, bool shown) {
    ++calls_;
    FUZZ_REQUIRE(control.kind != Control::Kind::None && Valid(control));
    At(shown_, control) = shown;
}

void CheckedScreen::SetText(Control control, const std::string& text) {
    ++calls_;
    FUZZ_REQUIRE((control.kind == Control::Kind::PrizeLabel || control.kind == Control::Kind::Entry) &&
                 Valid(control));
    At(text_, control) = text;
}

void CheckedScreen::PaintFace(int slot, const std::vector<int>& shown) {
    ++calls_;
    FUZZ_REQUIRE(slot >= 1 && slot <= CaseCount && !shown.empty());
    painted_[static_cast<std::size_t>(slot)] = shown.back();
}

// Digits of one width, as most fonts' are.
int CheckedScreen::FaceWidth(int number) const {
    return 7 * static_cast<int>(std::to_string(number).size());
}

void CheckedScreen::CopyToPlayer(int slot) {
    ++calls_;
    FUZZ_REQUIRE(slot >= 1 && slot <= CaseCount);
    copied_ = slot;
}

// A box that is up keeps the focus until it is answered.
void CheckedScreen::Focus(Control control) {
    ++calls_;
    FUZZ_REQUIRE(open_ == Question::None && !aboutOpen_);
    FUZZ_REQUIRE(control.kind != Control::Kind::None);
    focus_ = control;
}

void CheckedScreen::Announce(const std::string& text, bool) {
    ++calls_;
    ++announced_;
    FUZZ_REQUIRE(!text.empty());
}

// One box at a time, and none over the About window.
void CheckedScreen::OpenQuestion(Question question, const std::string& text, const std::string& caption) {
    ++calls_;
    FUZZ_REQUIRE(open_ == Question::None && !aboutOpen_);
    FUZZ_REQUIRE(question != Question::None && !text.empty() && !caption.empty());
    open_ = question;
}

void CheckedScreen::OpenAbout() {
    ++calls_;
    FUZZ_REQUIRE(open_ == Question::None && !aboutOpen_);
    aboutOpen_ = true;
}

bool CheckedScreen::Close() {
    ++calls_;
    closed_ = canClose_;
    return canClose_;
}

void CheckedScreen::ToolkitFocus(Control control) {
    focus_ = Shown(control) ? control : play::NoControl;
}

bool CheckedScreen::Shown(Control control) const {
    return Valid(control) && At(shown_, control);
}

std::vector<int> CheckedScreen::ShownPictures() const {
    std::vector<int> pictures;
    for (int picture = 0; picture <= table::PlayerPicture; ++picture) {
        if (Shown(play::Picture(picture))) pictures.push_back(picture);
    }
    return pictures;
}

std::string CheckedScreen::Check(const play::Presenter& presenter) {
    std::string saved = presenter.Saved();
    if (closed_) return saved;
    const GameState& s = presenter.State();
    if (saved != checked_) {
        const GameReading reading = ReadGame(saved);
        FUZZ_REQUIRE(reading.state && WriteGame(*reading.state) == saved);
        checked_ = saved;
    }

    FUZZ_REQUIRE(open_ == s.Pending);
    if (open_ == Question::None && !aboutOpen_ && focus_.kind != Control::Kind::None)
        FUZZ_REQUIRE(Shown(focus_));

    // Exit where the window cannot close leaves "New game" alone.
    bool exited = false;
    for (int n = 0; n < static_cast<int>(table::Buttons.size()); ++n) {
        const bool newGame = table::Buttons[static_cast<std::size_t>(n)].press == table::ButtonPress::NewGame;
        if (!Shown(play::Button(n))) {
            FUZZ_REQUIRE(!newGame);
            exited = true;
        }
    }
    if (exited) {
        FUZZ_REQUIRE(!canClose_ && open_ == Question::None);
        for (int n = 1; n <= CaseCount; ++n) {
            FUZZ_REQUIRE(!Shown(play::Picture(n - 1)) && !Shown(play::PrizeLabel(n)) &&
                         !Shown(play::Entry(n)));
        }
        FUZZ_REQUIRE(!Shown(play::Picture(table::PlayerPicture)) && !Shown(play::Prompt));
        return saved;
    }

    OneBased<bool> inPlay{};
    for (int slot = 1; slot <= CaseCount; ++slot) {
        const bool closed = s.CaseContents[slot] != 0;
        if (closed) inPlay[s.CaseContents[slot]] = true;
        FUZZ_REQUIRE(Shown(play::Picture(slot - 1)) == (closed && (s.ChoosingCase || slot != s.PlayerSlot)));
        FUZZ_REQUIRE(Shown(play::PrizeLabel(slot)) == !closed);
        if (!closed)
            FUZZ_REQUIRE(At(text_, play::PrizeLabel(slot)) == PrizeWords(s.OpenedPrizes[slot], texts_));
        FUZZ_REQUIRE(painted_[static_cast<std::size_t>(slot)] == s.Faces[slot]);
        FUZZ_REQUIRE(presenter.Faces()[static_cast<std::size_t>(slot - 1)] == s.Faces[slot]);
        FUZZ_REQUIRE(presenter.FacesShown(slot - 1).back() == s.Faces[slot]);
    }
    for (int k = 1; k <= CaseCount; ++k) {
        FUZZ_REQUIRE(Shown(play::Entry(k)) == inPlay[k]);
        FUZZ_REQUIRE(At(text_, play::Entry(k)) == PrizeWords(k, texts_));
    }
    FUZZ_REQUIRE(Shown(play::Picture(table::PlayerPicture)) == !s.ChoosingCase);
    FUZZ_REQUIRE(Shown(play::Prompt) == s.ChoosingCase);
    if (!s.ChoosingCase) {
        FUZZ_REQUIRE(copied_ == s.PlayerFaceSlot);
        FUZZ_REQUIRE(presenter.FacesShown(table::PlayerPicture) ==
                     presenter.FacesShown(s.PlayerFaceSlot - 1));
    }
    return saved;
}

}  // namespace valimbo::fuzz

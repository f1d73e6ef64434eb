// What the presenter asks of a front end: show and hide its controls, paint faces, set texts, move the
// focus, speak, and put a question without waiting. A front end carries these out on its widgets or
// elements and decides nothing itself.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"

namespace valimbo::play {

// The main window's controls as the presenter names them. Pictures are numbered as table::BoardNow
// numbers them: 0..21 the slots' cases, table::PlayerPicture the player's case.
struct Control {
    enum class Kind { None, Picture, PrizeLabel, Entry, Prompt, Button };
    Kind kind = Kind::None;
    int index = 0;  // Picture 0..22; PrizeLabel slot 1..22; Entry k 1..22; Button 0..2 in Tab order

    bool operator==(const Control&) const = default;
};

constexpr Control Picture(int picture) {
    return {Control::Kind::Picture, picture};
}
constexpr Control PrizeLabel(int slot) {
    return {Control::Kind::PrizeLabel, slot};
}
constexpr Control Entry(int k) {
    return {Control::Kind::Entry, k};
}
inline constexpr Control Prompt{Control::Kind::Prompt, 0};
constexpr Control Button(int n) {
    return {Control::Kind::Button, n};
}
inline constexpr Control NoControl{};

class Screen {
public:
    virtual ~Screen() = default;

    virtual void SetShown(Control control, bool shown) = 0;
    // The caption of a prize label or a board entry.
    virtual void SetText(Control control, const std::string& text) = 0;
    // Paints a face number on slot's case picture over what was painted there before. shown: the
    // numbers whose remains the face shows now, oldest first, the one to paint now last; a picture
    // drawn afresh (for a screen of another scale) paints them all, in that order.
    virtual void PaintFace(int slot, const std::vector<int>& shown) = 0;
    // The width in logical pixels of a face number's text, as the front end's face font draws it.
    virtual int FaceWidth(int number) const = 0;
    // The player's case becomes a copy of slot's picture, its shape and its number.
    virtual void CopyToPlayer(int slot) = 0;
    virtual void Focus(Control control) = 0;
    // For a screen reader: fresh starts a new batch of what the player hears at once.
    virtual void Announce(const std::string& text, bool fresh) = 0;
    // Opens the question's box and returns; the answer comes back through Presenter::Answer.
    virtual void OpenQuestion(Question question, const std::string& text, const std::string& caption) = 0;
    virtual void OpenAbout() = 0;
    // Closes the window; false where a front end cannot close it (a page cannot close its tab).
    virtual bool Close() = 0;
};

}  // namespace valimbo::play

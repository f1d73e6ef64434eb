// What the fuzz targets share: an expectation that stops the run where it fails (a crash to libFuzzer,
// a failed replay to ctest), and a screen that keeps what the presenter tells it and checks that
// against the game after every input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "play/Presenter.h"
#include "play/Screen.h"
#include "table/Texts.h"

namespace valimbo::fuzz {

[[noreturn]] void Fail(const char* what, const char* file, int line);

// The bytes of one input, taken one by one; 0 once they are used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    bool Left() const { return at_ < size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One number for an input's bytes (FNV-1a), to seed what plays on it.
std::uint32_t Hash(const std::uint8_t* data, std::size_t size);

class CheckedScreen final : public play::Screen {
public:
    // canClose: Exit closes the window (the desktop), else it leaves "New game" alone (the page).
    CheckedScreen(const table::Texts& texts, bool canClose) : texts_(texts), canClose_(canClose) {}

    void SetShown(play::Control control, bool shown) override;
    void SetText(play::Control control, const std::string& text) override;
    void PaintFace(int slot, const std::vector<int>& shown) override;
    int FaceWidth(int number) const override;
    void CopyToPlayer(int slot) override;
    void Focus(play::Control control) override;
    void Announce(const std::string& text, bool fresh) override;
    void OpenQuestion(Question question, const std::string& text, const std::string& caption) override;
    void OpenAbout() override;
    bool Close() override;

    // The toolkit moves its focus to a control: one shown, or one that is none of the window's.
    void ToolkitFocus(play::Control control);
    // The box is answered (it closes) or the About window closed.
    void CloseQuestion() { open_ = Question::None; }
    void CloseAbout() { aboutOpen_ = false; }

    // What the player sees, hears and may do agrees with the game: the board shows its state, a question
    // is open exactly while the game waits on one, the focus is on a shown control, and the game's save
    // is read back as the same game. Returns that save.
    std::string Check(const play::Presenter& presenter);

    bool Shown(play::Control control) const;
    std::vector<int> ShownPictures() const;
    Question Open() const { return open_; }
    bool AboutOpen() const { return aboutOpen_; }
    bool Closed() const { return closed_; }
    // Every call the presenter made, counted, and what was heard.
    int Calls() const { return calls_; }
    int Announced() const { return announced_; }

private:
    // By kind, then index (0..22, or 1..22): what the screen was told last.
    static constexpr std::size_t Kinds = 6;
    static constexpr int Indices = CaseCount + 1;
    template <typename T>
    using ByControl = std::array<std::array<T, Indices>, Kinds>;
    static bool Valid(play::Control control) { return control.index >= 0 && control.index < Indices; }
    template <typename Table>
    static auto& At(Table& table, play::Control control) {
        return table[static_cast<std::size_t>(control.kind)][static_cast<std::size_t>(control.index)];
    }

    const table::Texts& texts_;
    bool canClose_;
    ByControl<bool> shown_{};
    ByControl<std::string> text_{};
    std::array<int, Indices> painted_{};  // by slot, the number painted last
    std::string checked_;                 // the save read back last
    int copied_ = 0;
    play::Control focus_ = play::NoControl;
    Question open_ = Question::None;
    bool aboutOpen_ = false;
    bool closed_ = false;
    int calls_ = 0;
    int announced_ = 0;
};

}  // namespace valimbo::fuzz

#define FUZZ_REQUIRE(cond) ((cond) ? static_cast<void>(0) : ::valimbo::fuzz::Fail(#cond, __FILE__, __LINE__))

// A BoardView for tests: it logs every call as one readable line, answers questions from a script
// (as the game's Answer, after the question's own call) and keeps a model of what the window would show.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/BoardView.h"
#include "core/Game.h"
#include "support/BoardRules.h"

namespace valimbo::test {

// Log lines as one text, a line each, so that a failed comparison shows a readable diff.
std::string Joined(const std::vector<std::string>& lines);

class RecordingView final : public BoardView {
public:
    // Fails the running test if scripted answers were never asked for.
    ~RecordingView() override;

    // Answers for the coming questions, in order. A question with no answer left fails the test
    // and is answered No.
    void QueueAnswers(std::initializer_list<bool> answers);
    void DropAnswers();
    // A click on tag, and the answers to the questions it puts, from the script; OK to the winnings.
    // The answer is written at the end of its question's line: " -> yes" or " -> no".
    void Click(Game& game, int tag);
    void AnswerQuestions(Game& game);

    const std::vector<std::string>& Log() const { return log_; }
    std::vector<std::string> TakeLog();
    const ScreenModel& Screen() const { return screen_; }

    void HideCase(int slot) override;
    void ShowCase(int slot) override;
    void SetCaseTag(int slot, int tag) override;
    void PaintFaceNumber(int slot, int number) override;
    void HidePrizeLabel(int slot) override;
    void ShowPrizeLabel(int slot, const std::string& text) override;
    void ShowBoardEntry(int k, const std::string& text) override;
    void HideBoardEntry(int k) override;
    void TakePlayerPicture(int tag) override;
    void ShowPlayerCase() override;
    void HidePlayerCase() override;
    void ShowPickPrompt() override;
    void HidePickPrompt() override;
    void Ask(Question question, const std::string& text, const std::string& caption) override;

private:
    std::vector<std::string> log_;
    std::size_t question_ = 0;  // the line of the last question asked
    std::deque<bool> answers_;
    ScreenModel screen_;
};

}  // namespace valimbo::test

#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <utility>

namespace valimbo::test {

namespace {

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string Line(const char* operation, int a) {
    return std::string(operation) + ' ' + std::to_string(a);
}

}  // namespace

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

RecordingView::~RecordingView() {
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " scripted answer(s) were never asked for";
}

void RecordingView::QueueAnswers(std::initializer_list<bool> answers) {
    answers_.insert(answers_.end(), answers);
}

void RecordingView::DropAnswers() {
    answers_.clear();
}

std::vector<std::string> RecordingView::TakeLog() {
    return std::exchange(log_, {});
}

void RecordingView::HideCase(int slot) {
    log_.push_back(Line("HideCase", slot));
    screen_.cases[slot].visible = false;
}

void RecordingView::ShowCase(int slot) {
    log_.push_back(Line("ShowCase", slot));
    screen_.cases[slot].visible = true;
}

void RecordingView::SetCaseTag(int slot, int tag) {
    log_.push_back(Line("SetCaseTag", slot) + ' ' + std::to_string(tag));
    screen_.cases[slot].tag = tag;
}

void RecordingView::PaintFaceNumber(int slot, int number) {
    log_.push_back(Line("PaintFaceNumber", slot) + ' ' + std::to_string(number));
    screen_.cases[slot].face = number;
}

void RecordingView::HidePrizeLabel(int slot) {
    log_.push_back(Line("HidePrizeLabel", slot));
    screen_.prizeLabels[slot].reset();
}

void RecordingView::ShowPrizeLabel(int slot, const std::string& text) {
    log_.push_back(Line("ShowPrizeLabel", slot) + ' ' + Quoted(text));
    screen_.prizeLabels[slot] = text;
}

void RecordingView::ShowBoardEntry(int k, const std::string& text) {
    log_.push_back(Line("ShowBoardEntry", k) + ' ' + Quoted(text));
    screen_.boardEntries[k] = text;
}

void RecordingView::HideBoardEntry(int k) {
    log_.push_back(Line("HideBoardEntry", k));
    screen_.boardEntries[k].reset();
}

void RecordingView::TakePlayerPicture(int tag) {
    log_.push_back(Line("TakePlayerPicture", tag));
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (screen_.cases[slot].tag == tag) {
            screen_.playerFace = screen_.cases[slot].face;
            return;
        }
    }
    ADD_FAILURE() << "TakePlayerPicture(" << tag << "): no case picture carries this tag";
}

void RecordingView::ShowPlayerCase() {
    log_.push_back("ShowPlayerCase");
    screen_.playerCaseVisible = true;
}

void RecordingView::HidePlayerCase() {
    log_.push_back("HidePlayerCase");
    screen_.playerCaseVisible = false;
}

void RecordingView::ShowPickPrompt() {
    log_.push_back("ShowPickPrompt");
    screen_.pickPromptVisible = true;
}

void RecordingView::HidePickPrompt() {
    log_.push_back("HidePickPrompt");
    screen_.pickPromptVisible = false;
}

void RecordingView::Ask(Question question, const std::string& text, const std::string& caption) {
    question_ = log_.size();
    log_.push_back(std::string(question == Question::Winnings ? "Inform " : "AskYesNo ") + Quoted(text) +
                   ' ' + Quoted(caption));
}

void RecordingView::Click(Game& game, int tag) {
    game.CaseClicked(tag);
    AnswerQuestions(game);
}

void RecordingView::AnswerQuestions(Game& game) {
    while (game.State().Pending != Question::None) {
        if (game.State().Pending == Question::Winnings) {
            game.Answer(true);
            continue;
        }
        std::string& line = log_.at(question_);
        if (answers_.empty()) {
            ADD_FAILURE() << "unscripted question: " << line;
            line += " -> no (unscripted)";
            game.Answer(false);
            continue;
        }
        const bool yes = answers_.front();
        answers_.pop_front();
        line += yes ? " -> yes" : " -> no";
        game.Answer(yes);
    }
}

}  // namespace valimbo::test

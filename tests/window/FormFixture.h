// A main window dealt from a known script and shown offscreen, with its controls at hand by name
// and clicks made where a player makes them: through the window, on whatever is drawn there.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <initializer_list>
#include <map>
#include <vector>

#include "Support.h"
#include "Unit1.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Picture.h"
#include "support/Deals.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"

namespace valimbo::test {

// What the board shows.
struct Board {
    std::vector<int> cases;              // slots whose case pictures are shown
    std::map<int, QString> prizeLabels;  // shown prize labels by slot, with their captions
    std::vector<int> entries;            // board entries shown
    bool playerCase = false;
    bool prompt = false;

    bool operator==(const Board&) const = default;
};
void PrintTo(const Board& board, std::ostream* out);

// The board right after a deal.
Board Dealt();
// What the board of this window shows.
Board SeenOn(const TForm1& form);

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ui::TImage& Image(int slot) const { return CasePicture(form, slot); }
    ui::TLabel& PrizeLabel(int slot) const { return test::PrizeLabel(form, slot); }
    ui::TLabel& Entry(int k) const { return BoardEntry(form, k); }
    ui::TImage& Pl() const { return PlayerCase(form); }
    ui::TLabel& Prompt() const { return PickPrompt(form); }
    ui::TButton& Button(int n) const { return test::Button(form, n); }

    Board Seen() const { return SeenOn(form); }
    void ClickAt(const QPoint& inWindow);
    // A click on the middle of a control of the window.
    void Click(const QWidget& control);
    void Open(std::initializer_list<int> cases);

    ReplayedRandom random{DrawsFor(Plain)};
    TForm1 form{random, valimbo::test::Russian()};
    BoxAnswerer boxes;
};

}  // namespace valimbo::test

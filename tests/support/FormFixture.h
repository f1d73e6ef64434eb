// The real main window dealt from a known script, shown offscreen and active, with its controls at hand
// by name; clicks made where a player makes them, through the window on whatever is drawn there, keys
// as the window system delivers them, and its message boxes answered from the test.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <initializer_list>
#include <map>
#include <vector>

#include "Unit1.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Picture.h"
#include "support/BoxAnswerer.h"
#include "support/Deals.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"
#include "support/ScriptedRandom.h"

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

// The widget as it is on the screen, one pixel per logical pixel unless the screen is scaled.
QImage Grab(QWidget& widget);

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
    // Slot 1..22, or 0 for the player's case.
    ui::TImage& Picture(int place) const { return place == 0 ? Pl() : Image(place); }

    Board Seen() const { return SeenOn(form); }
    void ClickAt(const QPoint& inWindow);
    // A click on the middle of a control of the window.
    void Click(const QWidget& control);
    // Clicks on the middle of the cases; the first of a deal picks.
    void Open(std::initializer_list<int> cases);
    // A press and release, as the window system delivers them to the main window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Once a box has closed, the main window takes the keyboard back.
    void WaitUntilActive();

    // Every deal is the plain one (slot n holds prize n and shows face 23 - n).
    ReplayedRandom random{DrawsFor(Plain)};
    TForm1 form{random, valimbo::test::Russian()};
    BoxAnswerer boxes;
};

}  // namespace valimbo::test

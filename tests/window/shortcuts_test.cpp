// The main window's shortcuts: Ctrl+N and F2 deal anew as "New game" does, Ctrl+Q closes the window
// as "Exit" does, wherever the focus is in it; and none of them acts while a message box or the About
// window is up.
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWindow>
#include <string>

#include "Unit2.h"
#include "support/FormFixture.h"
#include "support/ModalScript.h"

namespace valimbo::test {
namespace {

struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Shortcut NewGameKeys[] = {{"CtrlN", Qt::Key_N, Qt::ControlModifier},
                                {"F2", Qt::Key_F2, Qt::NoModifier}};
const Shortcut ExitKey{"CtrlQ", Qt::Key_Q, Qt::ControlModifier};
// A deal draws 44 numbers.
constexpr int DealDraws = 44;

class Shortcuts : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    static void Press(QWindow* window, const Shortcut& shortcut) {
        QTest::keyClick(window, shortcut.key, shortcut.modifiers);
    }
    void Press(const Shortcut& shortcut) { Press(form.windowHandle(), shortcut); }
    // Each key in turn on the window that has the keyboard and on the main window under it.
    void PressAllOn(QWidget& top) {
        for (const Shortcut& shortcut : {NewGameKeys[0], NewGameKeys[1], ExitKey}) {
            SCOPED_TRACE(shortcut.name);
            Press(top.windowHandle(), shortcut);
            Press(shortcut);
            EXPECT_TRUE(top.isVisible());
            EXPECT_TRUE(form.isVisible());
        }
    }
};

TEST_F(Shortcuts, NewGameKeysDealAnewMidGameWhereverTheFocusIs) {
    for (const Shortcut& shortcut : NewGameKeys) {
        SCOPED_TRACE(shortcut.name);
        // Focus on "New game", then on "Exit", then on the board.
        for (int focus = 0; focus < 3; ++focus) {
            Open({12, 1, 2});
            const int draws = random.Calls();
            if (focus == 1) Button(3).setFocus();
            if (focus == 2) Image(3).setFocus();
            Press(shortcut);
            EXPECT_EQ(Seen(), Dealt());
            EXPECT_EQ(random.Calls(), draws + DealDraws);
            EXPECT_TRUE(form.isVisible());
        }
    }
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(Shortcuts, CtrlQClosesTheWindowWithoutAsking) {
    Open({1, 2});
    Image(3).setFocus();
    Press(ExitKey);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(Shortcuts, NoneActsWhileAQuestionIsUp) {
    Open({22, 1, 2, 3});
    const int draws = random.Calls();
    boxes.Expect(Reply::No, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        PressAllOn(*box);
    });
    Open({4});
    EXPECT_EQ(boxes.Take().size(), 1u);
    // The question's No opened the case, and nothing dealt anew.
    EXPECT_EQ(PrizeLabel(4).Caption(), "5");
    EXPECT_EQ(Seen().prizeLabels.size(), 4u);
    EXPECT_EQ(random.Calls(), draws);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Shortcuts, NoneActsWhileTheAboutWindowIsUp) {
    Open({22, 1});
    const Board before = Seen();
    const int draws = random.Calls();
    WhileUp<ui::TForm2>([&] { Click(Button(2)); },
                        [&](ui::TForm2& about) {
                            ASSERT_TRUE(QTest::qWaitFor([&] { return about.isActiveWindow(); }));
                            PressAllOn(about);
                            about.Label2Click();
                        });
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(random.Calls(), draws);
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace valimbo::test

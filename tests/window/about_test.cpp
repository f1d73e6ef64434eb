// "About..." on the real main window: the About window it opens over the game, the game as it was once
// it is gone, and the About window's suite run over the main window.
#include <QApplication>
#include <QPointer>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "Unit2.h"
#include "support/AboutSuite.h"
#include "support/FormFixture.h"
#include "support/GoldenQt.h"
#include "support/Language.h"
#include "support/ModalScript.h"

namespace valimbo::test {
namespace {

constexpr QSize AboutSize(golden::AboutWidth, golden::AboutHeight);

struct Opening {
    const char* name;
    std::optional<Qt::Key> key;  // pressed on "About..." once Tab has brought the focus there; none: a click
};

class AboutOpened : public FormFixture, public ::testing::WithParamInterface<Opening> {
protected:
    void OpenAsTheParameterSays() {
        if (!GetParam().key) return Click(Button(2));
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &Button(2));
        QTest::keyClick(form.windowHandle(), *GetParam().key);
    }

    // The About windows that the main window owns.
    qsizetype AboutWindows() const { return form.findChildren<ui::TForm2*>().size(); }
};

// Mid-game, so that "unchanged" covers the game's counts as well as the board.
TEST_P(AboutOpened, OverTheGameModallyUntilXThenTheGameGoesOn) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), &Button(1));
    Open({22, 1, 2});
    const Board before = Seen();
    const int draws = random.Calls();
    // Offscreen, the main window has a frame of 2 pixels around its client area at 256,99.
    ASSERT_EQ(form.frameGeometry(), QRect(254, 97, 581, 580));

    QPointer<ui::TForm2> shown;
    WhileUp<ui::TForm2>([&] { OpenAsTheParameterSays(); },
                        [&](ui::TForm2& about) {
                            shown = &about;
                            EXPECT_EQ(about.parentWidget(), &form);
                            EXPECT_EQ(AboutWindows(), 1);
                            EXPECT_TRUE(about.isModal());
                            EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
                            EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
                            // Centred on the frame: 254 + (581 - 352) / 2, 97 + (580 - 152) / 2.
                            EXPECT_EQ(about.frameGeometry(), QRect(QPoint(368, 311), AboutSize));
                            ClickIn(about, "Label2");
                        });

    EXPECT_TRUE(shown.isNull()) << "the About window outlived its showing";
    EXPECT_EQ(AboutWindows(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(random.Calls(), draws);

    // Two cases open: the bank calls before the fourth opening, not before the third.
    Open({3});
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_EQ(PrizeLabel(3).Caption(), "1");
    boxes.Expect(Reply::No);
    Open({4});
    EXPECT_EQ(boxes.Take().size(), 1u);
    EXPECT_EQ(PrizeLabel(4).Caption(), "5");
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutOpened,
                         ::testing::Values(Opening{"Click", std::nullopt},
                                           Opening{"TabAndReturn", Qt::Key_Return},
                                           Opening{"TabAndEnter", Qt::Key_Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real main window as the About window's owner: a deal at hand, its "About..." clicked, and behind
// the About window its buttons and a case clicked.
class MainWindow final : public AboutOwner {
public:
    MainWindow() {
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }

    QWidget& Window() override { return form_; }
    void Open() override { Click(Button(form_, 2)); }
    void ClickBehind() override {
        const std::initializer_list<const QWidget*> controls = {&Button(form_, 2), &Button(form_, 1),
                                                                &CasePicture(form_, 7), &Button(form_, 3)};
        for (const QWidget* control : controls) Click(*control);
    }
    void ExpectUnchanged() override {
        EXPECT_TRUE(form_.isVisible()) << "\"Exit\" went through";
        EXPECT_EQ(SeenOn(form_), Dealt());
        EXPECT_EQ(random_.Calls(), 44) << "\"New game\" went through";
    }
    void ExpectFreeAgain() override {
        Click(CasePicture(form_, 7));
        EXPECT_TRUE(SeenOn(form_).playerCase);
    }

private:
    void Click(const QWidget& control) {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
    }

    ReplayedRandom random_{DrawsFor(Plain)};
    TForm1 form_{random_, valimbo::test::Russian()};
    BoxAnswerer boxes_;  // a box that came would fail the test instead of waiting for an answer
};

INSTANTIATE_TEST_SUITE_P(Owner, AboutOverItsOwner,
                         ::testing::Values(AboutOwnerKind{"MainWindow",
                                                          [] { return std::make_unique<MainWindow>(); }}),
                         OwnerName);

}  // namespace
}  // namespace valimbo::test

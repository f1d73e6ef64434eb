// "About..." on the real main window: the About window it opens over the game, what closes it and
// what does not, and the game as it was once it is gone.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "AppInfo.h"
#include "FormFixture.h"
#include "Unit2.h"
#include "about/UrlRecorder.h"
#include "platform/Panel.h"

namespace valimbo::test {
namespace {

constexpr QSize AboutSize(352, 152);

// Runs a script on every About window that comes up, from inside its modal loop.
class AboutScript : public QObject {
public:
    explicit AboutScript(std::function<void(ui::TForm2&)> script) : script_(std::move(script)) {
        qApp->installEventFilter(this);
    }
    ~AboutScript() override { qApp->removeEventFilter(this); }

    int ran = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* about = qobject_cast<ui::TForm2*>(watched);
            about != nullptr && event->type() == QEvent::Show) {
            QTimer::singleShot(0, this, [this, shown = QPointer<ui::TForm2>(about)] {
                if (shown) Run(*shown);
            });
        }
        return false;
    }

private:
    void Run(ui::TForm2& about) {
        ++ran;
        EXPECT_EQ(QApplication::activeModalWidget(), &about) << "the About window is up but not modal";
        QPointer<ui::TForm2> guard(&about);
        script_(about);
        // Should nothing in the script close it, the test still ends instead of waiting in its loop.
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the About window is still open at the end of the script";
            guard->done(QDialog::Rejected);
        }
    }

    std::function<void(ui::TForm2&)> script_;
};

class About : public FormFixture {
protected:
    // open is what a player does to open the About window; it returns once the window's modal showing
    // has ended, and script has run on the window meanwhile.
    void WhileUp(const std::function<void()>& open, std::function<void(ui::TForm2&)> script) {
        const AboutScript running(std::move(script));
        open();
        EXPECT_EQ(running.ran, 1) << "About windows shown";
    }

    void ClickAbout() { Click(Button(2)); }

    // A click a few pixels into a control of the About window, through the window as the mouse makes it.
    static void ClickIn(ui::TForm2& about, const char* name) {
        const QWidget& control = ui::FindControl<QWidget>(ui::FindControl<ui::TPanel>(about, "Panel1"), name);
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, control.mapTo(&about, QPoint(4, 4)));
    }

    // The About windows that the main window owns.
    qsizetype AboutWindows() const { return form.findChildren<ui::TForm2*>().size(); }
};

struct Opening {
    const char* name;
    std::optional<Qt::Key> key;  // pressed on "About..." once Tab has brought the focus there; none: a click
};

class AboutOpened : public About, public ::testing::WithParamInterface<Opening> {
protected:
    void OpenAsTheParameterSays() {
        if (!GetParam().key) return ClickAbout();
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &Button(2));
        QTest::keyClick(form.windowHandle(), *GetParam().key);
    }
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
    WhileUp([&] { OpenAsTheParameterSays(); },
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

// While it is up the main window takes no click, "About..." included; each click afterwards makes a
// window of its own, destroyed before the next.
TEST_F(About, OneWindowAtATimeAndTheMainWindowBlockedMeanwhile) {
    int destroyed = 0;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        WhileUp([&] { ClickAbout(); },
                [&](ui::TForm2& about) {
                    QObject::connect(&about, &QObject::destroyed, [&] { ++destroyed; });
                    ClickAbout();
                    Click(Button(1));
                    Click(Image(7));
                    Click(Button(3));
                    EXPECT_EQ(AboutWindows(), 1);
                    EXPECT_EQ(QApplication::activeModalWidget(), &about);
                    EXPECT_TRUE(about.isVisible());
                    ClickIn(about, "Label2");
                });
        EXPECT_EQ(destroyed, opening);
        EXPECT_EQ(AboutWindows(), 0);
    }
    EXPECT_TRUE(form.isVisible()) << "\"Exit\" went through";
    EXPECT_EQ(Seen(), Dealt());
    EXPECT_EQ(random.Calls(), 44) << "\"New game\" went through";

    Click(Image(7));
    EXPECT_TRUE(Pl().isVisible());
}

// Keys go to the About window, which acts on none, and the main window's focused "About..." is not
// pressed again under it. Each link hands its address to the desktop once and the window stays.
TEST_F(About, KeysAndLinksLeaveItOpen) {
    UrlRecorder recorder;
    WhileUp([&] { ClickAbout(); },
            [&](ui::TForm2& about) {
                QPointer<ui::TForm2> guard(&about);
                for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                    QTest::keyClick(about.windowHandle(), key);
                    ASSERT_TRUE(guard && about.isVisible()) << "closed by the key " << key;
                }
                EXPECT_EQ(AboutWindows(), 1);
                ClickIn(about, "ZavriURLLabel2");
                ClickIn(about, "ZavriURLLabel1");
                ASSERT_TRUE(guard && about.isVisible()) << "closed by a link";
                EXPECT_EQ(QApplication::activeModalWidget(), &about);
                ClickIn(about, "Label2");
            });

    ASSERT_EQ(recorder.opened.size(), 2u);
    // What the desktop's opener receives as its one argument.
    EXPECT_EQ(recorder.opened[0].toEncoded(), QByteArray("mailto:") + AuthorMail + "?Subject=%22Valimbo%22");
    EXPECT_EQ(recorder.opened[1].toEncoded(), QByteArray(AuthorUrl));
    EXPECT_EQ(AboutWindows(), 0);
    EXPECT_EQ(Seen(), Dealt());
}

}  // namespace
}  // namespace valimbo::test

// The hyperlink label: its looks after construction, its cursor while the mouse passes over it, and
// what a click hands to the desktop's opener.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/FromTable.h"
#include "platform/ZavriURLLabel.h"
#include "support/GoldenQt.h"
#include "support/UrlRecorder.h"

using valimbo::test::UrlRecorder;
using valimbo::ui::crDefault;
using valimbo::ui::crHandPoint;
using valimbo::ui::TLabel;
using valimbo::ui::TZavriURLLabel;

namespace {

void Enter(QWidget& widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&widget, &event);
}

void Leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

class LinkTest : public ::testing::Test {
protected:
    LinkTest() {
        window.setFont(valimbo::ui::ToQt(valimbo::table::WindowFont));
        window.resize(400, 100);
        window.show();
    }

    QWidget window;
};

TEST_F(LinkTest, SelfSizingLabelKeepsItsFirstSizeUntilCaptionOrFontChanges) {
    const TLabel plain(&window);
    TLabel label(&window, true);
    EXPECT_EQ(label.size(), plain.size());

    label.SetCaption("Valimbo");
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance("Valimbo"), metrics.height()));

    label.setFont(valimbo::ui::ToQt(valimbo::table::Font{"Verdana", 27, true}));
    const QFontMetrics larger(label.font());
    EXPECT_EQ(label.size(), QSize(larger.horizontalAdvance("Valimbo"), larger.height()));
}

TEST_F(LinkTest, ConstructionKeepsWidthAndAddsUnderlineAndNavyToItsOwnFont) {
    // A parent that sets only the weight of its font, so that the rest is inherited.
    QWidget parent;
    QFont bold;
    bold.setBold(true);
    parent.setFont(bold);
    const TLabel plain(&parent);
    TZavriURLLabel link(&parent);

    EXPECT_EQ(link.width(), plain.width());
    EXPECT_EQ(link.height(), QFontMetrics(link.font()).height()) << "the height stays as the font left it";
    EXPECT_NE(link.height(), plain.height());
    EXPECT_TRUE(link.font().underline());
    EXPECT_TRUE(link.font().bold()) << "underline is added to the styles it had";
    EXPECT_EQ(link.FontColor(), valimbo::golden::Q(valimbo::golden::LinkNavy));
    EXPECT_TRUE(link.AutoSize());
    EXPECT_EQ(link.Cursor(), crDefault);
    EXPECT_EQ(link.URL(), QString());

    const QFont own = link.font();
    parent.setFont(valimbo::ui::ToQt(valimbo::table::Font{"Verdana", 20}));
    EXPECT_EQ(link.font(), own) << "the label keeps its own font";

    link.SetCaption("qarsten");
    EXPECT_EQ(link.width(), QFontMetrics(link.font()).horizontalAdvance("qarsten"));
}

struct CursorCase {
    const char* what;
    int initial;        // the cursor set on the label before the mouse comes
    const char* steps;  // E enter, L leave, h set the hand cursor, d set the default one
    int expected;
};

TEST_F(LinkTest, EnterShowsTheHandAndLeaveRestoresTheCursorSavedOnEntering) {
    const CursorCase cases[] = {
        {"entering shows the hand", crDefault, "E", crHandPoint},
        {"leaving restores the default", crDefault, "EL", crDefault},
        {"a hand set beforehand stays the hand after leaving", crHandPoint, "EL", crHandPoint},
        {"a leave with no enter first sets the default", crHandPoint, "L", crDefault},
        {"a cursor set while over the label is replaced on leaving", crHandPoint, "EdL", crHandPoint},
        {"each entering saves the cursor anew", crDefault, "ELhEL", crHandPoint},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.what);
        TZavriURLLabel link(&window);
        link.SetCursor(c.initial);
        link.show();
        for (const char step : std::string(c.steps)) {
            switch (step) {
            case 'E': Enter(link); break;
            case 'L': Leave(link); break;
            case 'h': link.SetCursor(crHandPoint); break;
            case 'd': link.SetCursor(crDefault); break;
            }
        }
        EXPECT_EQ(link.Cursor(), c.expected);
        if (c.expected == crHandPoint) {
            EXPECT_TRUE(link.testAttribute(Qt::WA_SetCursor));
            EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
        } else {
            EXPECT_FALSE(link.testAttribute(Qt::WA_SetCursor));
        }
    }
}

struct UrlCase {
    QString url;
    QByteArray encoded;  // as the opener gets it
    QString query;
};

TEST_F(LinkTest, ClickHandsItsUrlToTheOpenerAndShowsNothingOfItsOwn) {
    const UrlCase cases[] = {
        {"http://qarsten.example.org", "http://qarsten.example.org", ""},
        {"mailto:qarsten@example.org?Subject=\"Valimbo\"", "mailto:qarsten@example.org?Subject=%22Valimbo%22",
         "Subject=\"Valimbo\""},
        {"", "", ""},
    };
    UrlRecorder recorder;
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        recorder.opened.clear();
        TZavriURLLabel link(&window);
        link.SetCaption("link");
        link.SetURL(c.url);
        link.show();

        QTest::mouseClick(&link, Qt::LeftButton);

        ASSERT_EQ(recorder.opened.size(), 1u);
        EXPECT_EQ(recorder.opened[0].toEncoded(), c.encoded);
        EXPECT_EQ(recorder.opened[0].query(), c.query);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(LinkTest, EmptyUrlWithNoOpenerForItIsQuietlyIgnored) {
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    TZavriURLLabel link(&window);
    link.SetCaption("link");
    link.show();

    QTest::mouseClick(&link, Qt::LeftButton);

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LinkTest, HandlersSetAfterConstructionReplaceTheLabelsOwn) {
    UrlRecorder recorder;
    TZavriURLLabel link(&window);
    link.SetCaption("link");
    link.SetURL("http://qarsten.example.org");
    link.show();
    int clicks = 0;
    link.OnClick = [&](TLabel& sender) {
        EXPECT_EQ(&sender, &link);
        ++clicks;
    };
    link.OnMouseEnter = [](TLabel&) {};

    QTest::mouseClick(&link, Qt::LeftButton);
    Enter(link);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(recorder.opened.empty());
    EXPECT_EQ(link.Cursor(), crDefault);
}

}  // namespace

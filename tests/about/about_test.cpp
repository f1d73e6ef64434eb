// The About window over a stand-in main window: its layout, its looks and its place; and the About
// window's suite run over the stand-in.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "Unit2.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "platform/ZavriURLLabel.h"
#include "support/AboutSuite.h"
#include "support/GoldenQt.h"
#include "support/Language.h"

namespace {

using valimbo::test::AboutOverItsOwner;
using valimbo::ui::crHandPoint;
using valimbo::ui::FindControl;
using valimbo::ui::TForm2;
using valimbo::ui::TImage;
using valimbo::ui::TLabel;
using valimbo::ui::TPanel;
using valimbo::ui::TZavriURLLabel;

namespace golden = valimbo::golden;
using golden::Q;
const QColor Face = Q(golden::PanelFace);
const QSize AboutSize(golden::AboutWidth, golden::AboutHeight);

QRect GoldenBox(const char* name) {
    for (const golden::AboutControl& control : golden::AboutControls) {
        if (std::string_view(control.name) == name) return golden::Rect(control.box);
    }
    ADD_FAILURE() << "no control " << name;
    return {};
}

QWidget& Panel(const TForm2& form) {
    return FindControl<TPanel>(form, "Panel1");
}

template <typename T>
T& Control(const TForm2& form, const char* name) {
    return FindControl<T>(Panel(form), name);
}

class AboutTest : public ::testing::Test {
protected:
    AboutTest() {
        owner.setGeometry(golden::Rect(golden::MainWindow));
        owner.show();
    }

    QWidget owner;
};

struct Expected {
    const char* name;
    bool fixedSize;  // else the control sizes itself to its text
    QString caption;
    golden::Font font;
    golden::Colour fontColor;
};

TEST_F(AboutTest, HoldsItsControlsInOrderWithTheirPlacesTextsAndFonts) {
    TForm2 form(&owner, valimbo::test::Russian());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.windowType(), Qt::Dialog);
    EXPECT_EQ(form.minimumSize(), AboutSize);
    EXPECT_EQ(form.maximumSize(), AboutSize);
    const golden::Words& words = golden::Russian;
    EXPECT_EQ(form.windowTitle(), Q(words.aboutCaption));
    EXPECT_EQ(form.font().family(), golden::WindowFont.family);
    EXPECT_EQ(form.font().pixelSize(), golden::WindowFont.pixelSize);
    EXPECT_EQ(Panel(form).geometry(), QRect(QPoint(0, 0), AboutSize));

    const Expected labels[] = {
        {"Label2", false, Q(words.aboutClose), golden::CloseFont, golden::Black},
        {"Label3", true, Q(words.aboutProgramming), golden::WindowFont, golden::Black},
        {"ZavriURLLabel1", false, Q(golden::WebLinkText()), golden::LinkFont, golden::LinkNavy},
        {"Label4", true, Q(words.aboutMail), golden::WindowFont, golden::Black},
        {"ZavriURLLabel2", false, Q(golden::MailLinkText()), golden::LinkFont, golden::LinkNavy},
        {"Label5", false, Q(words.aboutTitle), golden::TitleFont, golden::LinkNavy},
        {"Label1", false, Q(words.aboutVersion), golden::VersionFont, golden::Black},
    };
    for (const Expected& e : labels) {
        SCOPED_TRACE(e.name);
        const auto& label = Control<TLabel>(form, e.name);
        EXPECT_FALSE(label.isHidden());
        EXPECT_EQ(label.Caption(), e.caption);
        EXPECT_EQ(label.font().family(), e.font.family);
        EXPECT_EQ(label.font().pixelSize(), e.font.pixelSize);
        EXPECT_EQ(label.font().bold(), e.font.bold);
        EXPECT_EQ(label.font().underline(), e.font.underline);
        EXPECT_EQ(label.FontColor(), Q(e.fontColor));
        const QRect box = GoldenBox(e.name);
        EXPECT_EQ(label.pos(), box.topLeft());
        if (e.fixedSize) {
            EXPECT_EQ(label.size(), box.size());
        } else {
            const QFontMetrics metrics(label.font());
            EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance(e.caption), metrics.height()));
        }
    }

    EXPECT_EQ(Control<TZavriURLLabel>(form, "ZavriURLLabel1").URL(), Q(golden::WebUrl()));
    EXPECT_EQ(Control<TZavriURLLabel>(form, "ZavriURLLabel2").URL(), Q(golden::MailUrl()));
    for (const char* link : {"ZavriURLLabel1", "ZavriURLLabel2"}) {
        EXPECT_EQ(Control<TZavriURLLabel>(form, link).Cursor(), crHandPoint) << link;
    }

    const auto& image = Control<TImage>(form, "Image1");
    EXPECT_FALSE(image.isHidden());
    EXPECT_EQ(image.geometry(), GoldenBox("Image1"));
    EXPECT_EQ(image.Picture(),
              QImage(":/resources/case_horizontal.bmp").convertToFormat(QImage::Format_RGB32));

    std::vector<QString> order;
    for (const QObject* child : Panel(form).children()) order.push_back(child->objectName());
    std::vector<QString> expectedOrder;
    for (const golden::AboutControl& control : golden::AboutControls)
        expectedOrder.emplace_back(control.name);
    EXPECT_EQ(order, expectedOrder);
}

TEST_F(AboutTest, PanelHasItsBevelsAndFaceAndTheCaseShowsItThroughItsKeyColour) {
    TForm2 form(&owner, valimbo::test::Russian());
    form.show();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), AboutSize);

    EXPECT_EQ(shot.pixel(0, 0), qRgb(255, 255, 255)) << "raised outer bevel";
    EXPECT_EQ(shot.pixel(351, 151), qRgb(128, 128, 128));
    EXPECT_EQ(shot.pixel(1, 1), qRgb(128, 128, 128)) << "lowered inner bevel";
    EXPECT_EQ(shot.pixel(350, 150), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(2, 2), Face.rgb());
    EXPECT_EQ(shot.pixel(4, 100), Face.rgb()) << "a label's background is the panel's face";

    // The case picture is drawn as it is, with the face showing through its key colour.
    const auto& image = Control<TImage>(form, "Image1");
    const QImage& picture = image.Picture();
    const QRgb key = picture.pixel(0, picture.height() - 1);
    int seeThrough = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb shown = shot.pixel(image.x() + x, image.y() + y);
            if (picture.pixel(x, y) == key) {
                ++seeThrough;
                EXPECT_EQ(shown, Face.rgb()) << x << "," << y;
            } else {
                EXPECT_EQ(shown, picture.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(seeThrough, 0);
}

// Places the stand-in main window so that its outer frame is outer.
void PlaceFrame(QWidget& window, const QRect& outer) {
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(outer.size() - frame);
    window.move(outer.topLeft());
    ASSERT_EQ(window.frameGeometry(), outer);
}

struct Place {
    QRect frame;  // the stand-in main window's outer frame
    QPoint expected;
};

TEST_F(AboutTest, CentredOverTheMainWindowsOuterFrameWhenShown) {
    const Place places[] = {
        {{252, 95, 581, 580}, {366, 309}},  // the main window where it first opens, with a 2-pixel frame
        {{100, 50, 299, 101}, {74, 25}},    // halves of odd negative differences truncate toward zero
        {{10, 5, 200, 100}, {0, 0}},        // near the top-left corner the formula gives negatives
        {{20, 300, 200, 100}, {0, 274}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(::testing::Message() << place.frame.x() << "," << place.frame.y());
        TForm2 form(&owner, valimbo::test::Russian());
        PlaceFrame(owner, place.frame);
        form.show();
        EXPECT_EQ(form.frameGeometry(), QRect(place.expected, AboutSize));
        form.close();
    }
}

// A main window with nothing on it but what counts the clicks that reach it.
class StandIn final : public valimbo::test::AboutOwner {
public:
    StandIn() {
        window_.setGeometry(golden::Rect(golden::MainWindow));
        window_.show();
    }

    QWidget& Window() override { return window_; }
    void Open() override { TForm2::Execute(window_, valimbo::test::Russian()); }
    void ClickBehind() override { Click(); }
    void ExpectUnchanged() override {
        EXPECT_TRUE(window_.isVisible());
        EXPECT_EQ(window_.presses, 0) << "a click reached the window behind the About window";
    }
    void ExpectFreeAgain() override {
        Click();
        EXPECT_EQ(window_.presses, 1);
    }

private:
    class Counting : public QWidget {
    public:
        int presses = 0;

    protected:
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    };

    void Click() { QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, window_.rect().center()); }

    Counting window_;
};

INSTANTIATE_TEST_SUITE_P(Owner, AboutOverItsOwner,
                         ::testing::Values(valimbo::test::AboutOwnerKind{
                             "StandIn", [] { return std::make_unique<StandIn>(); }}),
                         valimbo::test::OwnerName);

}  // namespace

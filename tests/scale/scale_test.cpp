// The board on a screen of a scale above 1, offscreen: the cases' art and their numbers drawn at the
// screen's own pixels and at their places in logical pixels, the player's copy, the focus marks, and a move
// to a screen of another scale. The scale is the screen's, set by the platform's configuration.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "core/Random.h"
#include "platform/FromTable.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "support/GoldenQt.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"

namespace valimbo::test {
namespace {

using ui::TImage;

const QRgb Cream = golden::Q(golden::Cream).rgb();
const QRgb White = golden::Q(golden::White).rgb();
const QRgb Black = golden::Q(golden::Black).rgb();
const QRgb Face = golden::Q(golden::CaseFace).rgb();

bool Dark(QRgb pixel) {
    return QColor(pixel).value() < 128;
}

// What the window shows of a picture's pixel.
QRgb OnCream(QRgb pixel) {
    return qAlpha(pixel) == 0 ? Cream : pixel;
}

QRect Scaled(const QRect& logical, qreal scale) {
    return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
}

// The screen pixels wholly inside a logical rectangle; Scaled gives those it touches at all.
QRect Within(const QRect& logical, qreal scale) {
    const QRectF exact(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale);
    return QRect(QPoint(static_cast<int>(std::ceil(exact.left())), static_cast<int>(std::ceil(exact.top()))),
                 QPoint(static_cast<int>(std::floor(exact.right())) - 1,
                        static_cast<int>(std::floor(exact.bottom())) - 1));
}

// The screen pixel at the centre of a logical pixel; where the centre falls between two, the one
// nearer the origin.
int Centre(int logical, qreal scale) {
    return static_cast<int>(std::ceil((logical + 0.5) * scale)) - 1;
}
QPoint Centre(int x, int y, qreal scale) {
    return {Centre(x, scale), Centre(y, scale)};
}

// The number of a picture's screen pixels that differ from what the screen shows under it.
int Differing(const QImage& screen, const QRect& under, const QImage& picture) {
    int differing = 0;
    for (int y = 0; y < under.height(); ++y) {
        for (int x = 0; x < under.width(); ++x) {
            differing += screen.pixel(under.topLeft() + QPoint(x, y)) != OnCream(picture.pixel(x, y));
        }
    }
    return differing;
}

// The face-number font's metrics as a painter at that scale measures it.
QFontMetrics DigitMetrics(qreal scale) {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(scale);
    QPainter painter(&device);
    const golden::Font f = golden::FaceFont;
    QFont digits = valimbo::ui::ToQt(valimbo::table::Font{f.family, f.pixelSize, f.bold});
    digits.setStyleStrategy(QFont::NoFontMerging);
    painter.setFont(digits);
    return painter.fontMetrics();
}

// The board shown on the screen that the platform's configuration gives, at that screen's scale.
class BoardOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        scale = form.devicePixelRatioF();
    }

    TImage& Image(int slot) const { return CasePicture(form, slot); }
    TImage& Pl() const { return PlayerCase(form); }

    // The window in screen pixels.
    QImage Screen() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Where a control of the window lies on the screen.
    QRect Under(const QWidget& control) const { return Scaled(control.geometry(), scale); }

    void Click(const QWidget& control) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
    }

    TwisterRandom random{20261224};
    TForm1 form{random, valimbo::test::Russian()};
    qreal scale = 1;
};

class ScaledBoard : public BoardOnScreen {
protected:
    void SetUp() override {
        BoardOnScreen::SetUp();
        ASSERT_GT(scale, 1) << "the screen is not scaled";
    }
};

// On screens of every scale, 1 among them.
using FacesOnScreen = BoardOnScreen;

// The art's places, in logical pixels, checked on the screen's pixels of one shown case.
void ExpectCaseDrawnAtItsPlaces(const QImage& screen, const QRect& under, QSize logical, qreal scale) {
    const auto at = [&](QPoint p) { return screen.pixel(under.topLeft() + p); };
    const int w = under.width(), h = under.height();

    // Only the outermost pixels of three corners let the window through.
    const int reach = static_cast<int>(std::ceil(scale));
    struct Corner {
        int x, y, dx, dy;
        bool keyed;
    };
    const Corner corners[] = {{0, 0, 1, 1, true},
                              {logical.width() - 1, 0, -1, 1, false},
                              {0, logical.height() - 1, 1, -1, true},
                              {logical.width() - 1, logical.height() - 1, -1, -1, true}};
    int seeThrough = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at({x, y}) != Cream) continue;
            ++seeThrough;
            const bool inCorner = (x < reach || x >= w - reach) && (y < reach || y >= h - reach);
            EXPECT_TRUE(inCorner && !(x >= w - reach && y < reach)) << "see-through at " << x << ',' << y;
        }
    }
    for (const Corner& c : corners) {
        const QPoint outermost(c.dx > 0 ? 0 : w - 1, c.dy > 0 ? 0 : h - 1);
        EXPECT_EQ(at(outermost) == Cream, c.keyed) << "corner " << c.x << ',' << c.y;
        // The black triangle: legs of six logical pixels, its long side lighter, which at a finer
        // grain may reach into the logical pixels next to it.
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i + j < 4; ++i) {
                if (i + j == 0) continue;
                // Measured from the corner, so that all four are sampled alike.
                const QPoint sample(c.dx > 0 ? Centre(i, scale) : w - 1 - Centre(i, scale),
                                    c.dy > 0 ? Centre(j, scale) : h - 1 - Centre(j, scale));
                EXPECT_EQ(at(sample), Black) << "logical " << c.x + i * c.dx << ',' << c.y + j * c.dy;
            }
        }
    }
    EXPECT_GE(seeThrough, 3);

    // The off-white face reaches its corners, (6, 5) and (40, 25) or (26, 39).
    EXPECT_EQ(at(Centre(6, 5, scale)), Face);
    EXPECT_EQ(at(Centre(logical.width() - 6, logical.height() - 7, scale)), Face);

    // The white square (10, 10) to (27, 27), to the screen pixel: a screen pixel that its edge
    // crosses may go either way.
    const QRect square = Within(golden::Rect(golden::FaceSquare), scale);
    const QRect touched = Scaled(golden::Rect(golden::FaceSquare), scale);
    for (const int along : {square.top(), square.bottom()}) {  // rows the number's ink never reaches
        EXPECT_EQ(at({square.left(), along}), White) << "row " << along;
        EXPECT_NE(at({touched.left() - 1, along}), White) << "row " << along;
    }
    for (const int along : {square.left(), square.center().x()}) {
        EXPECT_EQ(at({along, square.top()}), White) << "column " << along;
        EXPECT_NE(at({along, touched.top() - 1}), White) << "column " << along;
        EXPECT_EQ(at({along, square.bottom()}), White) << "column " << along;
        EXPECT_NE(at({along, touched.bottom() + 1}), White) << "column " << along;
    }
}

TEST_F(ScaledBoard, CasesShowTheirArtAtTheScreensPixels) {
    Click(Image(5));
    ASSERT_TRUE(Pl().isVisible());
    const QImage screen = Screen();
    for (const TImage* image : {&Image(1), &Image(11), &Image(12), &Image(22), &Pl()}) {
        SCOPED_TRACE(image->objectName().toStdString());
        const QImage picture = image->PictureAt(scale);
        ASSERT_EQ(picture.size(), Under(*image).size());
        EXPECT_EQ(Differing(screen, Under(*image), picture), 0);
        ExpectCaseDrawnAtItsPlaces(screen, Under(*image), image->size(), scale);
    }
}

TEST_F(ScaledBoard, TheAboutWindowsCaseIsDrawnTheSameWay) {
    ui::TForm2 about(&form, valimbo::test::Russian());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const TImage& image = ui::FindControl<TImage>(ui::FindControl<ui::TPanel>(about, "Panel1"), "Image1");
    const QImage screen = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect under = Scaled(QRect(image.mapTo(&about, QPoint(0, 0)), image.size()), scale);
    const QImage picture = image.PictureAt(scale);
    int differing = 0;
    for (int y = 0; y < under.height(); ++y) {
        for (int x = 0; x < under.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            differing += qAlpha(pixel) != 0 && screen.pixel(under.topLeft() + QPoint(x, y)) != pixel;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(picture, Pl().PictureAt(scale)) << "the player's case before any number";
}

// A focused link's dotted frame covers the outermost screen pixels on all four sides alike.
TEST_F(ScaledBoard, TheAboutWindowsFocusMarkLiesOnTheLinksEdgeAtTheScreensPixels) {
    ui::TForm2 about(&form, valimbo::test::Russian());
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isActiveWindow(); }));
    ui::TLabel& link =
        ui::FindControl<ui::TLabel>(ui::FindControl<ui::TPanel>(about, "Panel1"), "ZavriURLLabel1");
    link.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(link.hasFocus());
    const QImage shown = link.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), (QSizeF(link.size()) * scale).toSize());
    const QRgb mark = link.FontColor().rgb();
    const auto marked = [&](QPoint from, QPoint step, int count) {
        int found = 0;
        for (int i = 0; i < count; ++i) found += shown.pixel(from + step * i) == mark;
        return found;
    };
    const int w = shown.width(), h = shown.height();
    const int sides[] = {marked({0, 0}, {1, 0}, w), marked({0, h - 1}, {1, 0}, w), marked({0, 0}, {0, 1}, h),
                         marked({w - 1, 0}, {0, 1}, h)};
    // Dotted: about every other pixel along each side.
    EXPECT_GT(sides[0], w / 3) << "top";
    EXPECT_GT(sides[1], w / 3) << "bottom";
    EXPECT_GT(sides[2], h / 3) << "left";
    EXPECT_GT(sides[3], h / 3) << "right";
    about.close();
}

// Painted over a plain green picture, a number changes only the white square and its own opaque
// cell, at x = centre - (width div 2) and y = 10 or 15 in logical pixels, the width measured at
// the screen's scale, its digits standing on the baseline; above 1x its glyphs are the font's at
// the screen's pixels, not 1x glyphs enlarged; and the bitmap keeps its key colour.
TEST_F(FacesOnScreen, FollowTheRuleAtTheScreensPixels) {
    struct Face {
        int slot;
        int number;
    };
    const QRgb green = qRgb(0, 128, 0);
    const QFontMetrics metrics = DigitMetrics(scale);
    const int wholeScale = static_cast<int>(scale);
    const golden::Colour key = golden::KeyMagenta;
    // A screen pixel that an edge crosses may go either way; at 1x none does.
    const int slack = scale == 1 ? 0 : 1;
    for (const Face face : {Face{1, 7}, Face{1, 22}, Face{11, 1}, Face{11, 18}, Face{11, 22}, Face{12, 7},
                            Face{12, 18}, Face{12, 22}, Face{22, 11}}) {
        SCOPED_TRACE(::testing::Message() << "slot " << face.slot << ", number " << face.number);
        TImage& image = Image(face.slot);
        QImage plain(image.Picture().size(), QImage::Format_RGB32);
        plain.fill(green);
        plain.setPixel(0, plain.height() - 1, golden::Q(key).rgb());
        image.SetPicture(plain);

        form.PaintFace(face.slot, {face.number});

        const bool horizontal = face.slot <= 11;
        const int width = metrics.horizontalAdvance(QString::number(face.number));
        const int middle = horizontal ? golden::LyingFaceMiddle : golden::StandingFaceMiddle;
        const QRect cell(middle - width / 2, horizontal ? golden::LyingFaceTop : golden::StandingFaceTop,
                         width, metrics.height());
        // The text's own cell at a finer grain may end a screen pixel off its width in logical pixels.
        const QRect outer = Scaled(cell, scale).adjusted(-slack, -slack, slack, slack);
        const QRect inner = Within(cell, scale);
        const QRect square = Within(golden::Rect(golden::FaceSquare), scale);
        const QRect squareReach = Scaled(golden::Rect(golden::FaceSquare), scale);
        const QImage painted = image.PictureAt(scale);
        ASSERT_EQ(painted.size(), Under(image).size());
        QRect ink;
        int changedOutside = 0;
        int unpaintedInside = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb pixel = painted.pixel(x, y);
                if (!squareReach.contains(x, y) && !outer.contains(x, y)) {
                    changedOutside += qAlpha(pixel) != 0 && pixel != green;
                    continue;
                }
                unpaintedInside += (square.contains(x, y) || inner.contains(x, y)) && pixel == green;
                if (Dark(pixel)) ink |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(changedOutside, 0);
        EXPECT_EQ(unpaintedInside, 0);
        EXPECT_TRUE(outer.contains(ink))
            << "ink " << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height();
        EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, middle * scale, 1.5 * scale);
        EXPECT_NEAR(ink.bottom() + 1, (cell.top() + metrics.ascent()) * scale, slack) << "on the baseline";
        EXPECT_EQ(image.Picture().pixelColor(0, image.Picture().height() - 1), golden::Q(key));
        EXPECT_EQ(Differing(Screen(), Under(image), painted), 0) << "the screen shows the picture";
        if (scale == 1) continue;

        // An enlargement of the 1x picture copies its colours, and at a whole scale gives all the
        // screen pixels of one logical pixel one colour; glyphs drawn at the screen's pixels do neither.
        const QImage small = image.Picture();
        std::set<QRgb> smallColours;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) smallColours.insert(small.pixel(x, y));
        }
        int newColours = 0;
        std::map<std::pair<int, int>, std::set<QRgb>> blocks;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                newColours += !smallColours.contains(painted.pixel(x, y));
                blocks[std::pair(x / wholeScale, y / wholeScale)].insert(painted.pixel(x, y));
            }
        }
        EXPECT_GT(newColours, 0) << "the 1x glyphs enlarged";
        if (wholeScale == scale) {
            EXPECT_GT(std::count_if(blocks.begin(), blocks.end(),
                                    [](const auto& b) { return b.second.size() > 1; }),
                      0)
                << "glyph edges fall only between logical pixels";
        }
    }
}

TEST_F(ScaledBoard, ThePlayersCaseCarriesThePickAtTheScreensPixels) {
    Click(Image(3));
    ASSERT_TRUE(Pl().isVisible());
    const QImage picked = Image(3).PictureAt(scale);
    EXPECT_EQ(Pl().PictureAt(scale), picked);
    EXPECT_EQ(Differing(Screen(), Under(Pl()), picked), 0);
    form.PaintFace(3, {Image(3).text().toInt() % 22 + 1});
    EXPECT_NE(Image(3).PictureAt(scale), picked);
    EXPECT_EQ(Pl().PictureAt(scale), picked) << "the player's case holds a copy of its own";

    // A vertical case: the player's case stands upright, at the screen's pixels too.
    Click(Button(form, 1));
    Click(Image(15));
    ASSERT_TRUE(Pl().isVisible());
    EXPECT_EQ(Pl().geometry(), golden::Rect(golden::PlayerCaseStanding));
    const QImage upright = Image(15).PictureAt(scale);
    EXPECT_EQ(Pl().PictureAt(scale), upright);
    EXPECT_EQ(Differing(Screen(), Under(Pl()), upright), 0);
    ExpectCaseDrawnAtItsPlaces(Screen(), Under(Pl()), Pl().size(), scale);
}

// The focus mark at the screen's pixels: two logical pixels wide over the picture's edge, the
// picture's own pixels inside it, nothing drawn beyond the picture, and no trace once the focus has
// gone on.
TEST_F(ScaledBoard, TheFocusMarkLiesOverTheEdgeAtTheScreensPixels) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QImage plain = Screen();
    TImage& image = Image(1);
    // Past the prize board, the stop before "New game".
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab);
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab);
    ASSERT_TRUE(image.hasFocus());
    const QImage marked = Screen();
    const QRgb highlight = image.palette().color(QPalette::Highlight).rgb();
    const QRect under = Under(image);
    const QRect inner = image.geometry().adjusted(2, 2, -2, -2);
    const QRect innerTouched = Scaled(inner, scale);
    const QRect innerWithin = Within(inner, scale);
    const QRect newGame = Under(Button(form, 1));  // its own focus mark has gone
    int wrong = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            const QRgb pixel = marked.pixel(x, y);
            if (newGame.contains(x, y)) continue;
            if (!under.contains(x, y) || innerWithin.contains(x, y)) {
                wrong += pixel != plain.pixel(x, y);
            } else if (!innerTouched.contains(x, y)) {
                wrong += pixel != highlight;
            }
        }
    }
    EXPECT_EQ(wrong, 0);

    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    ASSERT_TRUE(Image(2).hasFocus());
    EXPECT_EQ(Differing(Screen(), under, image.PictureAt(scale)), 0) << "the mark left a trace";
}

// Moved from a screen at 1x to one at 2x, the window draws its cases anew at 2x: each case with its
// current number, the player's case with its own.
TEST(ScreenChange, RepaintsTheCasesAtTheNewScale) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto plain =
        std::find_if(screens.begin(), screens.end(), [](QScreen* s) { return s->devicePixelRatio() == 1; });
    const auto dense =
        std::find_if(screens.begin(), screens.end(), [](QScreen* s) { return s->devicePixelRatio() == 2; });
    ASSERT_TRUE(plain != screens.end() && dense != screens.end()) << "needs a screen at 1x and one at 2x";

    TwisterRandom random(7);
    TForm1 form(random, valimbo::test::Russian());
    form.move((*plain)->geometry().topLeft() + golden::TopLeft(golden::MainWindow));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.screen(), *plain);
    TImage& image = CasePicture(form, 2);
    TImage& pl = PlayerCase(form);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CasePicture(form, 12).geometry().center());
    ASSERT_TRUE(pl.isVisible());
    const int own = pl.text().toInt();
    // Two numbers on one case, as the presenter gives them: the first one's slivers stay.
    const std::vector<int> faces{18, 5};
    form.PaintFace(2, {faces.front()});
    form.PaintFace(2, faces);
    const QImage before = image.Picture();

    form.move((*dense)->geometry().topLeft() + golden::TopLeft(golden::MainWindow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.screen() == *dense; }));
    // The window repaints as it changes screens. Offscreen, the platform gives back as many of its
    // pixels as the window has at 1x, which hold the case.
    const QImage shown = (*dense)->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(shown.rect().contains(Scaled(image.geometry(), 2)));
    EXPECT_EQ(Differing(shown, Scaled(image.geometry(), 2), image.PictureAt(2)), 0);
    EXPECT_EQ(image.Picture(), before) << "the 1x picture is kept";
    const QImage grabbed = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(grabbed, Scaled(pl.geometry(), 2), pl.PictureAt(2)), 0);

    // Each shows what it showed at 1x, as a fresh case at 2x painted with those numbers shows it: the
    // earlier number's slivers too, as they stay in the 1x bitmap.
    const auto freshWith = [](int slot, const std::vector<int>& faces) {
        TwisterRandom other(1);
        TForm1 fresh(other, valimbo::test::Russian());
        fresh.PaintFace(slot, faces);
        return CasePicture(fresh, slot).PictureAt(2);
    };
    EXPECT_EQ(image.PictureAt(2), freshWith(2, faces));
    EXPECT_NE(image.PictureAt(2), freshWith(2, {faces.back()})) << "the earlier number's slivers are gone";
    EXPECT_EQ(pl.PictureAt(2), freshWith(12, {own}));
}

}  // namespace
}  // namespace valimbo::test

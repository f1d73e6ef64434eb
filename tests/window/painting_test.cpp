// What the main window draws: the face numbers travelling with the player's copy, the see-through key
// colour, the labels' boxes, and crisp cases on a scaled screen.
#include <QFontMetrics>
#include <QPixmap>
#include <QRegion>
#include <array>
#include <vector>

#include "CasePictures.h"
#include "core/Random.h"
#include "platform/FromTable.h"
#include "support/FormFixture.h"
#include "support/GoldenQt.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"
#include "table/Look.h"

namespace valimbo::test {
namespace {

const QColor Cream = golden::Q(golden::Cream);

using FaceNumbers = FormFixture;

// The numbers that the presenter says a face shows are those whose remains show: deal after deal, each
// case's bitmap is, over the white square and the cells of every number painted on it, what a fresh
// case with only those numbers painted shows. (A glyph's ink that strays a pixel past its cell is left
// out: a picture drawn afresh keeps only what lies in the cells.) Where and how a number is painted is
// checked on screens of every scale, 1x among them, in tests/scale.
TEST(FacesShown, AreThoseWhoseRemainsShowDealAfterDeal) {
    TwisterRandom random(20261226);
    TForm1 form(random, Russian());
    std::array<QRegion, CaseCount> painted;
    for (QRegion& region : painted) region = golden::Rect(golden::FaceSquare);
    int sliversKept = 0;
    for (int deal = 1; deal <= 30; ++deal) {
        for (int slot = 1; slot <= CaseCount; ++slot) {
            SCOPED_TRACE(::testing::Message() << "deal " << deal << ", slot " << slot);
            const bool lying = slot <= 11;
            const std::vector<int>& shown = form.FacesShown(slot - 1);
            const int width = ui::FaceNumberWidth(shown.back());
            const int middle = lying ? golden::LyingFaceMiddle : golden::StandingFaceMiddle;
            QRegion& region = painted[static_cast<std::size_t>(slot - 1)];
            region += QRect(middle - width / 2, lying ? golden::LyingFaceTop : golden::StandingFaceTop, width,
                            QFontMetrics(ui::ToQt(table::FaceFont)).height());
            sliversKept += shown.size() > 1;
            ui::TImage fresh(nullptr);
            fresh.SetPicture(ui::CaseBitmap(lying ? art::CaseKind::kHorizontal : art::CaseKind::kVertical));
            for (std::size_t n = 1; n <= shown.size(); ++n)
                ui::PaintFaceNumbers(fresh, lying, std::vector<int>(shown.begin(), shown.begin() + n));
            const QImage case_ = CasePicture(form, slot).Picture();
            int differing = 0;
            for (const QRect& rect : region) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        differing += fresh.Picture().pixel(x, y) != case_.pixel(x, y);
                }
            }
            ASSERT_EQ(differing, 0);
        }
        Button(form, 1).click();
    }
    EXPECT_GT(sliversKept, 0) << "no earlier number left slivers";
}

TEST_F(FaceNumbers, TravelWithTheCopyThatThePlayersCaseTakes) {
    Click(Image(14));
    const QImage picked = Image(14).Picture();
    EXPECT_EQ(Pl().Picture(), picked);
    form.PaintFace(14, {3});
    EXPECT_NE(Image(14).Picture(), picked);
    EXPECT_EQ(Pl().Picture(), picked) << "the player's case holds a copy of its own";
}

using Pictures = FormFixture;

// Compares the window's pixels under a shown case with its bitmap.
int Mismatches(const QImage& screen, const ui::TImage& image, int& keyPixels) {
    const QImage bitmap = image.Picture();
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    int mismatches = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const bool seeThrough = bitmap.pixel(x, y) == key;
            keyPixels += seeThrough;
            const QColor expected = seeThrough ? Cream : bitmap.pixelColor(x, y);
            mismatches += screen.pixelColor(image.pos() + QPoint(x, y)) != expected;
        }
    }
    return mismatches;
}

TEST_F(Pictures, ShowTheWindowAtExactlyTheirKeyColouredPixels) {
    const QImage start = Grab(form);
    for (int n = 1; n <= 22; ++n) {
        int keyPixels = 0;
        EXPECT_EQ(Mismatches(start, Image(n), keyPixels), 0) << "Image" << n;
        EXPECT_GT(keyPixels, 0) << "Image" << n;
    }
    Click(Image(20));
    int keyPixels = 0;
    EXPECT_EQ(Mismatches(Grab(form), Pl(), keyPixels), 0);
    EXPECT_GT(keyPixels, 0);
}

// On a scaled screen a case shows its picture drawn for that scale pixel for pixel, nothing
// smoothed or stretched, with the window showing through only at its key-coloured corners.
TEST_F(Pictures, StayCrispOnAScaledScreen) {
    for (const qreal scale : {2.0, 1.5, 1.25, 3.0}) {
        for (ui::TImage* image : {&Image(1), &Image(12)}) {
            SCOPED_TRACE(::testing::Message() << image->objectName().toStdString() << " at " << scale);
            const QImage picture = image->PictureAt(scale);
            ASSERT_EQ(picture.size(), (QSizeF(image->size()) * scale).toSize());
            QPixmap screen(picture.size());
            screen.setDevicePixelRatio(scale);
            screen.fill(Cream);
            image->render(&screen);
            const QImage shown = screen.toImage().convertToFormat(QImage::Format_RGB32);
            int differing = 0;
            int seeThrough = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    seeThrough += qAlpha(pixel) == 0;
                    differing += shown.pixel(x, y) != (qAlpha(pixel) == 0 ? Cream.rgb() : pixel);
                }
            }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(seeThrough, 0);
        }
    }
}

using Labels = FormFixture;

// Pixels of box (in the window) that differ from background.
QRect InkIn(const QImage& screen, const QRect& box, const QColor& background) {
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (screen.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST_F(Labels, FillTheirBoxAndAlignTheirLine) {
    const QImage screen = Grab(form);

    // A board entry: white text on grey, centred, nothing of the cream window in the box.
    const QRect entry = Entry(7).geometry();
    int cream = 0;
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
        for (int x = entry.left(); x <= entry.right(); ++x) cream += screen.pixelColor(x, y) == Cream;
    }
    EXPECT_EQ(cream, 0);
    const QRect entryInk = InkIn(screen, entry, golden::Q(golden::BoardGrey));
    ASSERT_FALSE(entryInk.isEmpty());
    EXPECT_NEAR((entryInk.left() + entryInk.right()) / 2.0, (entry.left() + entry.right()) / 2.0, 1.5);

    // The prompt: red, from its left edge.
    const QRect prompt = Prompt().geometry();
    const QRect promptInk = InkIn(screen, prompt, Cream);
    ASSERT_FALSE(promptInk.isEmpty());
    EXPECT_LE(promptInk.left() - prompt.left(), 2);
    EXPECT_EQ(screen.pixelColor(promptInk.center()).red(), golden::PromptRed.red);
}

// The top row's prize labels overlap by two columns: the later one covers the earlier, and text
// too wide for its box is cut off at both sides of the box.
TEST_F(Labels, CoverWhatLiesBehindAndCutOffWhatDoesNotFit) {
    for (const auto& [slot, text] : {std::pair{1, "3000000000000"}, std::pair{2, "1"}}) {
        form.SetShown(play::PrizeLabel(slot), true);
        form.SetText(play::PrizeLabel(slot), text);
    }
    const QImage screen = Grab(form);
    const QRect first = PrizeLabel(1).geometry();
    const QRect second = PrizeLabel(2).geometry();
    ASSERT_TRUE(first.intersects(second));

    const QRect onlyFirst(first.left(), first.top(), first.width(), second.top() - first.top());
    const QRect ink = InkIn(screen, onlyFirst, Cream);
    EXPECT_LE(ink.left() - first.left(), 2);
    EXPECT_GE(ink.right(), first.right() - 2);
    EXPECT_TRUE(InkIn(screen, QRect(0, first.top(), first.left(), first.height()), Cream).isEmpty());
    EXPECT_TRUE(InkIn(screen, first.intersected(second), Cream).isEmpty())
        << "the second label is not opaque";
}

}  // namespace
}  // namespace valimbo::test

// What the main window draws: the face numbers travelling with the player's copy, the see-through key
// colour, the labels' boxes, and crisp cases on a scaled screen.
#include <QPixmap>

#include "support/FormFixture.h"
#include "support/GoldenQt.h"

namespace valimbo::test {
namespace {

const QColor Cream = golden::Q(golden::Cream);

using FaceNumbers = FormFixture;

// Where and how a number is painted is checked on screens of every scale, 1x among them, in
// tests/scale.
TEST_F(FaceNumbers, TravelWithTheCopyThatThePlayersCaseTakes) {
    Click(Image(14));
    const QImage picked = Image(14).Picture();
    EXPECT_EQ(Pl().Picture(), picked);
    form.PaintFace(14, 3);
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

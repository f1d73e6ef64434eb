// The panel's face and its two bevels, pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "platform/Label.h"
#include "platform/Panel.h"
#include "support/GoldenQt.h"

namespace {

using valimbo::ui::TLabel;
using valimbo::ui::TPanel;

// The panel is built with this colour and its pixels are then matched against it, so the tests
// hold only if the face is painted unblended.
const QColor Face = valimbo::golden::Q(valimbo::golden::PanelFace);

// H highlight (white), S shadow (grey), F face, ? anything else.
char Classify(QRgb pixel) {
    if (pixel == valimbo::golden::Q(valimbo::golden::BevelHighlight).rgb()) return 'H';
    if (pixel == valimbo::golden::Q(valimbo::golden::BevelShadow).rgb()) return 'S';
    if (pixel == Face.rgb()) return 'F';
    return '?';
}

TEST(Panel, RaisedOuterAndLoweredInnerBevelAroundTheFace) {
    QWidget window;
    TPanel panel(&window, Face);
    // Two bevels of one pixel on each side leave 6 - 4 = 2 by 5 - 4 = 1 pixels of face, the "FF"
    // in the third row.
    panel.setGeometry(0, 0, 6, 5);
    window.show();

    // Format_RGB32 pixels read back with alpha 0xff, as QColor::rgb() gives it, so Classify can
    // compare whole QRgb values.
    const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::string picture;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) picture += Classify(image.pixel(x, y));
        picture += '\n';
    }
    EXPECT_EQ(picture,
              "HHHHHS\n"
              "HSSSHS\n"
              "HSFFHS\n"
              "HHHHHS\n"
              "SSSSSS\n");
}

TEST(Panel, LabelsOnItTakeTheFaceAsTheirBackground) {
    QWidget window;
    TPanel panel(&window, Face);
    panel.setGeometry(0, 0, 40, 20);
    TLabel label(&panel);
    label.setGeometry(2, 2, 30, 14);
    label.show();
    window.show();

    // No caption is set here, so the corner pixel can only be background.
    EXPECT_EQ(label.grab().toImage().pixel(0, 0), Face.rgb());
}

}  // namespace

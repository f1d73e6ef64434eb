// The rule that keeps a window on its screen: where it fits it stays, else it moves just enough,
// and a window larger than the area keeps its top-left corner on it.
#include <gtest/gtest.h>

#include "table/Geometry.h"

namespace valimbo::table {
namespace {

TEST(FitOnScreen, MovesOnlyAsFarAsTheAreaNeeds) {
    struct Case {
        const char* what;
        Box window;
        Box available;
        Point place;
    };
    const Case cases[] = {
        // The main window's frame under openbox (579 x 597) at 1x.
        {"fits at its place", {254, 97, 579, 597}, {0, 0, 1024, 768}, {254, 97}},
        {"exactly fills the rest of the screen", {254, 97, 770, 671}, {0, 0, 1024, 768}, {254, 97}},
        {"one pixel over on the right", {254, 97, 771, 597}, {0, 0, 1024, 768}, {253, 97}},
        {"one pixel over at the bottom", {254, 97, 579, 672}, {0, 0, 1024, 768}, {254, 96}},
        // At scale 2 in logical pixels: an 800 x 600 area, the frame's 1 x 20 screen pixels rounded up.
        {"over on both sides", {254, 97, 579, 587}, {0, 0, 800, 600}, {221, 13}},
        {"wider than the area", {254, 97, 579, 587}, {0, 0, 512, 384}, {0, 0}},
        {"wider only", {254, 97, 579, 300}, {0, 0, 512, 768}, {0, 97}},
        {"taller only", {254, 97, 300, 800}, {0, 0, 1024, 768}, {254, 0}},
        {"left of the area", {-40, 97, 300, 200}, {0, 0, 1024, 768}, {0, 97}},
        {"above the area", {254, -5, 300, 200}, {0, 0, 1024, 768}, {254, 0}},
        // A panel along the top and the left, and a second screen to the right of the first.
        {"under a top panel", {254, 10, 300, 200}, {0, 28, 1024, 740}, {254, 28}},
        {"larger than an area beside a panel", {0, 0, 600, 800}, {48, 28, 500, 740}, {48, 28}},
        {"on a second screen", {1900, 97, 579, 597}, {1024, 0, 1280, 1024}, {1725, 97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Box fitted = FitOnScreen(c.window, c.available);
        EXPECT_EQ(fitted.TopLeft(), c.place);
        EXPECT_EQ(fitted.Extent(), c.window.Extent());
    }
}

}  // namespace
}  // namespace valimbo::table

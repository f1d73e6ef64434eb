// The board's arrangements: which one a viewport gets and at what scale, the design's boxes kept
// exactly where it is used, and the phone layouts' promises: every control on the board, none over
// another, each case and button a thumb's size at every scale they are drawn at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/Golden.h"
#include "table/Layouts.h"

namespace valimbo::table {
namespace {

TEST(ChooseLayout, TheDesignWhereItIsDrawnAtItsSizeElseThePhoneLayoutOfTheOrientation) {
    struct Case {
        double width, height;
        Layout layout;
        double scale;
    };
    const Case cases[] = {
        {577, 576, Layout::Design, 1},  // the window's own size
        {1920, 1080, Layout::Design, 1080.0 / 576},
        {768, 1024, Layout::Design, 768.0 / 577},  // a tablet upright
        {1024, 768, Layout::Design, 768.0 / 576},  // and sideways
        {577, 575.9, Layout::Sideways, 577.0 / 390},
        {576, 576, Layout::Upright, 576.0 / 390},  // square: upright
        {320, 480, Layout::Upright, 320.0 / 260},
        {360, 740, Layout::Upright, 360.0 / 260},
        {390, 844, Layout::Upright, 390.0 / 260},
        {480, 320, Layout::Sideways, 320.0 / 260},
        {740, 360, Layout::Sideways, 360.0 / 260},
        {844, 390, Layout::Sideways, 390.0 / 260},
        {1000, 400, Layout::Sideways, 400.0 / 260},  // a short desktop window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const LayoutChoice choice = ChooseLayout(c.width, c.height);
        EXPECT_EQ(choice.layout, c.layout);
        EXPECT_DOUBLE_EQ(choice.scale, c.scale);
    }
}

TEST(ChooseLayout, ANonsenseViewportGetsTheDesignAtItsSize) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [width, height] : {std::pair{0.0, 0.0}, {-5.0, 300.0}, {nan, 500.0}, {inf, 500.0}})
        EXPECT_EQ(ChooseLayout(width, height), (LayoutChoice{Layout::Design, 1}));
}

// Every viewport from a small phone's up, in either orientation, to twice the window's size.
TEST(ChooseLayout, APhoneLayoutIsNeverDrawnBelowAThumbsSizeFrom320By480Up) {
    for (int width = 320; width <= 1160; width += 4) {
        for (int height = 320; height <= 1160; height += 4) {
            if (std::min(width, height) < 320 || std::max(width, height) < 480) continue;
            const LayoutChoice choice = ChooseLayout(width, height);
            if (choice.layout == Layout::Design) continue;
            ASSERT_GE(choice.scale, ThumbScale) << width << " x " << height;
            const Size board = BoardSize(choice.layout);
            ASSERT_LE(board.width * choice.scale, width + 1e-9);
            ASSERT_LE(board.height * choice.scale, height + 1e-9);
        }
    }
}

void ExpectBox(const Box& actual, const golden::Box& expected, const std::string& what) {
    EXPECT_EQ(actual, (Box{expected.left, expected.top, expected.width, expected.height})) << what;
}

TEST(Layouts, TheDesignLayoutIsTheWindowsOwn) {
    EXPECT_EQ(BoardSize(Layout::Design), MainWindowSize);
    for (int n = 1; n <= SlotCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        ExpectBox(CaseBox(Layout::Design, n), golden::Cases[i], "Image" + std::to_string(n));
        ExpectBox(PrizeLabelBox(Layout::Design, n), golden::PrizeLabels[i], "Label" + std::to_string(n));
        ExpectBox(BoardEntryBox(Layout::Design, n), golden::BoardEntries[i], "q" + std::to_string(n));
    }
    ExpectBox(PlayerCaseBox(Layout::Design, false), golden::PlayerCaseLying, "pl lying");
    ExpectBox(PlayerCaseBox(Layout::Design, true), golden::PlayerCaseStanding, "pl standing");
    ExpectBox(PromptBoxIn(Layout::Design), golden::Prompt, "Label23");
    for (int n = 0; n < 3; ++n)
        ExpectBox(ButtonBox(Layout::Design, n), golden::Buttons[static_cast<std::size_t>(n)], "button");
    EXPECT_EQ(QuestionButtonHeight(Layout::Design), golden::Buttons[0].height);
}

struct Placed {
    std::string name;
    Box box;
    bool thumb;  // pressed by the player: a thumb's size at least
};

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The case's picture as it is drawn, centred in its box.
Box Picture(const Box& box, bool lying) {
    const Size shape = lying ? LyingCase : StandingCase;
    return {box.left + (box.width - shape.width) / 2, box.top + (box.height - shape.height) / 2, shape.width,
            shape.height};
}

class PhoneLayout : public testing::TestWithParam<Layout> {};

// What can show at once: the cases or their prizes, the entries, the buttons, and the player's case
// (of either shape) or the prompt; a prize may lie over its own case's place, and over the edge of a
// neighbour's box, but over no picture, and over no other prize or control.
TEST_P(PhoneLayout, EveryControlLiesOnTheBoardAndOverNoOther) {
    const Layout layout = GetParam();
    const Size board = BoardSize(layout);
    for (const bool standing : {false, true}) {
        for (const bool picked : {false, true}) {
            std::vector<Placed> placed;
            for (int n = 1; n <= SlotCount; ++n) {
                placed.push_back({"Image" + std::to_string(n), CaseBox(layout, n), true});
                placed.push_back({"q" + std::to_string(n), BoardEntryBox(layout, n), false});
            }
            for (int n = 0; n < 3; ++n)
                placed.push_back({"Button" + std::to_string(n + 1), ButtonBox(layout, n), true});
            if (picked)
                placed.push_back({"pl", PlayerCaseBox(layout, standing), true});
            else
                placed.push_back({"Label23", PromptBoxIn(layout), false});
            for (const Placed& p : placed) {
                const Box& b = p.box;
                EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.left + b.width <= board.width &&
                            b.top + b.height <= board.height)
                    << p.name << " leaves the board";
                if (p.thumb) {
                    EXPECT_GE(std::min(b.width, b.height), ThumbSide) << p.name;
                }
            }
            for (std::size_t i = 0; i < placed.size(); ++i) {
                for (std::size_t j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(Overlap(placed[i].box, placed[j].box))
                        << placed[i].name << " / " << placed[j].name;
            }
            for (int n = 1; n <= SlotCount; ++n) {
                const Box prize = PrizeLabelBox(layout, n);
                EXPECT_TRUE(prize.left >= 0 && prize.left + prize.width <= board.width) << "Label" << n;
                for (int m = 1; m <= SlotCount; ++m) {
                    if (m == n) continue;
                    EXPECT_FALSE(Overlap(prize, PrizeLabelBox(layout, m))) << "Label" << n << " / Label" << m;
                    EXPECT_FALSE(Overlap(prize, Picture(CaseBox(layout, m), LiesFlat(m))))
                        << "Label" << n << " / Image" << m;
                }
                for (const Placed& p : placed) {
                    if (p.name.starts_with("Image")) continue;
                    EXPECT_FALSE(Overlap(prize, p.box)) << "Label" << n << " / " << p.name;
                }
            }
        }
    }
    EXPECT_GE(QuestionButtonHeight(layout), ThumbSide);
}

// The About window over it: where the board lies whole, the design's window; on a phone a window of its
// own on the board, with what the player presses a thumb's size. (A self-sizing text's width is the
// browser's: the page's tests see those.)
TEST_P(PhoneLayout, TheAboutWindowLiesOnTheBoardWithAThumbsSizeForEachStop) {
    const Layout layout = GetParam();
    const Size board = BoardSize(layout);
    const Size about = AboutSize(layout);
    const Point place = AboutPlaceOn(layout);
    EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.x + about.width <= board.width &&
                place.y + about.height <= board.height);
    for (const AboutControl& control : AboutControls) {
        const AboutSpot spot = AboutSpotOf(layout, control);
        const Box& b = spot.box;
        const int width = std::max(b.width, spot.least.width), height = std::max(b.height, spot.least.height);
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.left + width <= about.width &&
                    b.top + height <= about.height)
            << control.name << " leaves the window";
        if (control.tabStop) {
            EXPECT_GE(std::min(spot.least.width, spot.least.height), ThumbSide) << control.name;
        }
    }
}

TEST(Layouts, TheDesignsAboutWindowIsTheTables) {
    EXPECT_EQ(AboutSize(Layout::Design), (Size{golden::AboutWidth, golden::AboutHeight}));
    EXPECT_EQ(AboutPlaceOn(Layout::Design), (Point{112, 212}));  // centred on the board, halves truncated
    for (std::size_t i = 0; i < AboutControls.size(); ++i) {
        const AboutSpot spot = AboutSpotOf(Layout::Design, AboutControls[i]);
        ExpectBox(spot.box, golden::AboutControls[i].box, golden::AboutControls[i].name);
        EXPECT_EQ(spot.align, AboutControls[i].align);
        EXPECT_EQ(spot.least, (Size{})) << AboutControls[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(UprightAndSideways, PhoneLayout, testing::Values(Layout::Upright, Layout::Sideways),
                         [](const testing::TestParamInfo<Layout>& info) {
                             return info.param == Layout::Upright ? "Upright" : "Sideways";
                         });

}  // namespace
}  // namespace valimbo::table

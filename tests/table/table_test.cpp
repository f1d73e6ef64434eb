// Every entry of the program's table against the golden table: texts in every language, boxes,
// colours and fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Golden.h"
#include "support/GoldenTexts.h"
#include "table/Geometry.h"
#include "table/Look.h"
#include "table/Texts.h"

namespace {

using namespace valimbo;
using table::Text;

void ExpectBox(const table::Box& actual, const golden::Box& expected, const std::string& what) {
    EXPECT_EQ(actual, (table::Box{expected.left, expected.top, expected.width, expected.height})) << what;
}

void ExpectColour(const table::Colour& actual, const golden::Colour& expected, const char* what) {
    EXPECT_EQ(actual.red, expected.red) << what;
    EXPECT_EQ(actual.green, expected.green) << what;
    EXPECT_EQ(actual.blue, expected.blue) << what;
}

void ExpectFont(const table::Font& actual, const golden::Font& expected, const std::string& what) {
    EXPECT_STREQ(actual.family, expected.family) << what;
    EXPECT_EQ(actual.pixelSize, expected.pixelSize) << what;
    EXPECT_EQ(actual.bold, expected.bold) << what;
    EXPECT_EQ(actual.underline, expected.underline) << what;
}

class TableTexts : public testing::TestWithParam<table::Language> {};

TEST_P(TableTexts, EveryTextIsTheGoldenOneOfItsLanguage) {
    const table::Texts texts(GetParam());
    const golden::Words& words = golden::WordsOf(GetParam());
    for (const golden::NamedText& named : golden::NamedTexts) {
        EXPECT_EQ(texts[named.text], words.*named.words) << named.name;
    }
    EXPECT_EQ(texts[Text::Caption], golden::Caption());
    EXPECT_EQ(texts[Text::WindowName], words.aboutTitle);
    EXPECT_EQ(texts[Text::AboutWebLink], golden::WebLinkText());
    EXPECT_EQ(texts[Text::AboutWebUrl], golden::WebUrl());
    EXPECT_EQ(texts[Text::AboutMailLink], golden::MailLinkText());
    EXPECT_EQ(texts[Text::AboutMailUrl], golden::MailUrl());
    EXPECT_EQ(texts[Text::SmallestPrize], words.prizes[0]);
    EXPECT_EQ(texts[Text::Brush], words.prizes[1]);
    EXPECT_EQ(texts[Text::Kettlebell], words.prizes[4]);
    EXPECT_EQ(texts.Of(), GetParam());
}

TEST_P(TableTexts, FillPutsTheArgumentsInTurnAndLeavesOtherPercentSigns) {
    const table::Texts texts(GetParam());
    const golden::Words& words = golden::WordsOf(GetParam());
    std::string opening = words.spokenOpening;
    opening.replace(opening.find("%2"), 2, "Brush 100%");
    opening.replace(opening.find("%1"), 2, "7");
    EXPECT_EQ(texts.Fill(Text::SpokenOpening, {"7", "Brush 100%"}), opening);
    // An argument that is not given keeps its mark; a text without marks comes back as it is.
    EXPECT_EQ(texts.Fill(Text::SpokenOpening, {}), words.spokenOpening);
    EXPECT_EQ(texts.Fill(Text::PickPrompt, {"x"}), words.pickPrompt);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TableTexts, testing::ValuesIn([] {
                             std::vector<table::Language> languages;
                             for (const golden::Tongue& tongue : golden::Tongues)
                                 languages.push_back(tongue.language);
                             return languages;
                         }()),
                         [](const testing::TestParamInfo<table::Language>& info) {
                             return std::string(table::LanguageNames[static_cast<std::size_t>(info.param)]);
                         });

TEST(TableGeometry, MainWindowAndEveryControlBox) {
    EXPECT_EQ(table::MainWindowPlace, (table::Point{golden::MainWindow.left, golden::MainWindow.top}));
    EXPECT_EQ(table::MainWindowSize, (table::Size{golden::MainWindow.width, golden::MainWindow.height}));
    for (int n = 1; n <= 22; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        ExpectBox(table::CaseBox(n), golden::Cases[i], "Image" + std::to_string(n));
        ExpectBox(table::PrizeLabelBox(n), golden::PrizeLabels[i], "Label" + std::to_string(n));
        ExpectBox(table::BoardEntryBox(n), golden::BoardEntries[i], "q" + std::to_string(n));
    }
    ExpectBox(table::PlayerCaseBox(false), golden::PlayerCaseLying, "pl lying");
    ExpectBox(table::PlayerCaseBox(true), golden::PlayerCaseStanding, "pl standing");
    ExpectBox(table::PromptBox, golden::Prompt, "Label23");
    EXPECT_STREQ(table::LayoutCaption, golden::LayoutCaption);
    const golden::Words& words = golden::Russian;
    const char* captions[] = {words.newGame, words.about, words.exit};
    const table::Texts texts(table::Language::Russian);
    for (std::size_t i = 0; i < table::Buttons.size(); ++i) {
        const std::string name = "Button" + std::to_string(i + 1);
        EXPECT_EQ(table::Buttons[i].name, name);
        EXPECT_EQ(texts[table::Buttons[i].caption], captions[i]) << name;
        ExpectBox(table::Buttons[i].box, golden::Buttons[i], name);
    }
}

TEST(TableGeometry, FaceNumberIsCentredOnItsMiddleAtItsTop) {
    ExpectBox(table::FaceSquare, golden::FaceSquare, "the face's white square");
    // div truncates: a 7-pixel digit starts 3 left of the middle, a 13-pixel pair 6.
    for (const int width : {7, 13, 14}) {
        EXPECT_EQ(table::FaceTextPlace(true, width),
                  (table::Point{golden::LyingFaceMiddle - width / 2, golden::LyingFaceTop}))
            << width;
        EXPECT_EQ(table::FaceTextPlace(false, width),
                  (table::Point{golden::StandingFaceMiddle - width / 2, golden::StandingFaceTop}))
            << width;
    }
    EXPECT_EQ(table::FaceTextPlace(true, 7).x, 20);
}

TEST(TableGeometry, AboutWindowCentresOverItsOwnerAndStaysOffNegativeCoordinates) {
    EXPECT_EQ(table::AboutWindowSize, (table::Size{golden::AboutWidth, golden::AboutHeight}));
    struct Case {
        table::Box owner;
        table::Point place;
    };
    const Case cases[] = {
        {{254, 97, 577, 600}, {366, 321}},  // (577 - 352) / 2 = 112, (600 - 152) / 2 = 224
        {{0, 0, 353, 153}, {0, 0}},         // halves truncated
        {{-100, -50, 200, 100}, {0, 0}},    // owner narrower than the window and off the screen
        {{-10, 5, 400, 200}, {14, 29}},
    };
    for (const Case& c : cases) EXPECT_EQ(table::AboutPlace(c.owner), c.place) << c.owner.left;
}

TEST(TableLook, ColoursAndFontsOfEveryKindOfControl) {
    ExpectColour(table::Cream, golden::Cream, "window");
    ExpectFont(table::WindowFont, golden::WindowFont, "window");
    struct LookCase {
        const char* what;
        const table::LabelLook& look;
        table::Align align;
        golden::Font font;
        golden::Colour text;
        golden::Colour background;
    };
    const LookCase looks[] = {
        {"prize label", table::PrizeLabelLook, table::Align::Centre, golden::PrizeLabelFont, golden::Black,
         golden::Cream},
        {"board entry", table::BoardEntryLook, table::Align::Centre, golden::BoardEntryFont, golden::White,
         golden::BoardGrey},
        {"prompt", table::PromptLook, table::Align::Left, golden::PromptFont, golden::PromptRed,
         golden::Cream},
    };
    for (const LookCase& l : looks) {
        EXPECT_EQ(l.look.align, l.align) << l.what;
        ExpectFont(l.look.font, l.font, l.what);
        ExpectColour(l.look.text, l.text, l.what);
        ExpectColour(l.look.background, l.background, l.what);
    }
    ExpectFont(table::FaceFont, golden::FaceFont, "face number");
    ExpectColour(table::FaceText, golden::Black, "face number");
    ExpectColour(table::FaceBackground, golden::White, "face number's cell");
    ExpectColour(table::PanelFace, golden::PanelFace, "About panel");
    ExpectColour(table::BevelHighlight, golden::BevelHighlight, "About panel's bevel highlight");
    ExpectColour(table::BevelShadow, golden::BevelShadow, "About panel's bevel shadow");
}

TEST(TableLook, AboutControlsInOrderWithTheirBoxesTextsAndLooks) {
    const table::Texts texts(table::Language::Russian);
    const golden::Words& words = golden::Russian;
    struct Expected {
        table::AboutKind kind;
        std::string caption;
        golden::Font font;
        golden::Colour colour;
        bool autoSize;
        table::Align align;
        bool hand;
        std::string url;
        bool tabStop;
    };
    using K = table::AboutKind;
    using A = table::Align;
    const golden::Font window = golden::WindowFont;
    const Expected expected[] = {
        {K::Label, words.aboutClose, golden::CloseFont, golden::Black, true, A::Left, false, "", true},
        {K::Label, words.aboutProgramming, window, golden::Black, false, A::Right, false, "", false},
        {K::Link, golden::WebLinkText(), golden::LinkFont, golden::LinkNavy, true, A::Left, true,
         golden::WebUrl(), true},
        {K::Label, words.aboutMail, window, golden::Black, false, A::Right, false, "", false},
        {K::Link, golden::MailLinkText(), golden::LinkFont, golden::LinkNavy, true, A::Left, true,
         golden::MailUrl(), true},
        {K::Label, words.aboutTitle, golden::TitleFont, golden::LinkNavy, true, A::Left, false, "", false},
        {K::Picture, "", window, golden::Black, true, A::Left, false, "", false},
        {K::Label, words.aboutVersion, golden::VersionFont, golden::Black, true, A::Left, false, "", false},
    };
    ASSERT_EQ(table::AboutControls.size(), golden::AboutControls.size());
    for (std::size_t i = 0; i < table::AboutControls.size(); ++i) {
        const table::AboutControl& c = table::AboutControls[i];
        const Expected& e = expected[i];
        const std::string name = golden::AboutControls[i].name;
        EXPECT_EQ(c.name, name);
        ExpectBox(c.box, golden::AboutControls[i].box, name);
        EXPECT_EQ(c.kind, e.kind) << name;
        if (c.kind == K::Picture) continue;
        EXPECT_EQ(texts[c.caption], e.caption) << name;
        ExpectFont(c.font.value_or(table::WindowFont), e.font, name);
        ExpectColour(c.colour, e.colour, name.c_str());
        EXPECT_EQ(c.autoSize, e.autoSize) << name;
        EXPECT_EQ(c.align, e.align) << name;
        EXPECT_EQ(c.cursor == table::Cursor::HandPoint, e.hand) << name;
        if (c.kind == K::Link) {
            EXPECT_EQ(texts[c.url], e.url) << name;
        }
        EXPECT_EQ(c.tabStop, e.tabStop) << name;
    }
}

}  // namespace

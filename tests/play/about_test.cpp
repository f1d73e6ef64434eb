// The About window as the presenter gives it to both front ends: what each control says and what a
// screen reader hears of it, in every language, the order it is read in, and what its keys do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/About.h"
#include "support/Golden.h"
#include "support/GoldenTexts.h"

namespace valimbo::play {
namespace {

const table::AboutControl& Control(const char* name) {
    for (const table::AboutControl& control : table::AboutControls) {
        if (std::string(name) == control.name) return control;
    }
    ADD_FAILURE() << "no control " << name;
    return table::AboutControls[0];
}

std::string Filled(const char* text, const std::string& with) {
    std::string filled = text;
    filled.replace(filled.find("%1"), 2, with);
    return filled;
}

// Each link is named by what it is and by all it shows, so that the name holds the visible text.
TEST(AboutWindow, SaysWhatItShowsInEveryLanguage) {
    for (const golden::Tongue& tongue : golden::Tongues) {
        SCOPED_TRACE(tongue.name);
        const golden::Words& w = *tongue.words;
        const table::Texts texts(tongue.language);
        const About about(texts);
        EXPECT_EQ(about.Name(), w.aboutWindowName);
        EXPECT_EQ(about.Description(), golden::AboutDescription());
        struct Row {
            const char* name;
            std::string caption;
            std::string spoken;
            std::string url;
        };
        const Row rows[] = {
            {"Label2", w.aboutClose, w.closeName, ""},
            {"ZavriURLLabel1", golden::WebLinkText(), Filled(w.webLinkName, golden::WebLinkText()),
             golden::WebUrl()},
            {"ZavriURLLabel2", golden::MailLinkText(), Filled(w.mailLinkName, golden::MailLinkText()),
             golden::MailUrl()},
            {"Label5", w.aboutTitle, "", ""},
            {"Label1", w.aboutVersion, "", ""},
            {"Label3", w.aboutProgramming, "", ""},
            {"Image1", "", "", ""},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const table::AboutControl& control = Control(row.name);
            EXPECT_EQ(about.Caption(control), row.caption);
            EXPECT_EQ(about.SpokenName(control), row.spoken);
            EXPECT_EQ(about.Url(control), row.url);
            if (control.kind == table::AboutKind::Link) {
                EXPECT_NE(row.spoken.find(row.caption), std::string::npos);
            }
        }
    }
}

// Read as it is seen, top to bottom: the title line, the version, the author and the links; "[X]" last.
TEST(AboutWindow, IsReadInTheOrderItIsSeen) {
    std::vector<std::string> order;
    for (const table::AboutControl* control : About::ReadingOrder()) order.emplace_back(control->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Label5", "Image1", "Label1", "Label3", "ZavriURLLabel1",
                                               "Label4", "ZavriURLLabel2", "Label2"}));
}

TEST(AboutWindow, KeysGoRoundTheStopsActOnThemAndEscapeCloses) {
    using Key = About::Key;
    using Kind = About::Step::Kind;
    std::vector<std::string> stops;
    for (const table::AboutControl* control : About::Stops()) stops.emplace_back(control->name);
    ASSERT_EQ(stops, (std::vector<std::string>{"Label2", "ZavriURLLabel1", "ZavriURLLabel2"}));
    EXPECT_EQ(About::StopOf("ZavriURLLabel2"), 2);
    EXPECT_EQ(About::StopOf("Label5"), -1);
    EXPECT_EQ(About::StopOf(nullptr), -1);
    struct Case {
        int stop;
        Key key;
        About::Step step;
    };
    const Case cases[] = {
        {0, Key::Tab, {Kind::Focus, 1}},      {2, Key::Tab, {Kind::Focus, 0}},
        {0, Key::Backtab, {Kind::Focus, 2}},  {-1, Key::Tab, {Kind::Focus, 0}},
        {-1, Key::Backtab, {Kind::Focus, 2}}, {1, Key::Enter, {Kind::Activate, 1}},
        {2, Key::Space, {Kind::Activate, 2}}, {0, Key::Enter, {Kind::Close, 0}},
        {0, Key::Space, {Kind::Close, 0}},    {1, Key::Escape, {Kind::Close, 0}},
        {-1, Key::Escape, {Kind::Close, 0}},  {-1, Key::Enter, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stop " + std::to_string(c.stop) + ", key " + std::to_string(static_cast<int>(c.key)));
        EXPECT_EQ(About::OnKey(c.stop, c.key), c.step);
    }
}

}  // namespace
}  // namespace valimbo::play

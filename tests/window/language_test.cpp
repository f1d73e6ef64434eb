// The main window, its boxes and the About window in each language of the interface: a whole game
// played through the real window, every text it shows compared with the one written here, and
// outside Russian no Cyrillic letter anywhere. The prize names fit the labels that show them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "platform/Label.h"
#include "support/BoxAnswerer.h"
#include "support/Deals.h"
#include "support/GoldenQt.h"
#include "support/GoldenTexts.h"
#include "support/MainWindowControls.h"
#include "support/ModalScript.h"

namespace valimbo::test {
namespace {

using golden::Q;

}  // namespace
}  // namespace valimbo::test

namespace valimbo::golden {
void PrintTo(const Tongue& tongue, std::ostream* out) {
    *out << tongue.name;
}
}  // namespace valimbo::golden

namespace valimbo::test {
namespace {

using golden::Tongue;

// The plain deal's first offer: every prize but 0.01, the brush and 1, over 55.
constexpr const char* FirstOffer = "108347";

bool HasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x052F) return true;
    }
    return false;
}

// Every text that the window and its children show or tell assistive technology.
std::vector<QString> TextsOf(const QWidget& window) {
    std::vector<QString> texts{window.windowTitle(), window.accessibleName(), window.accessibleDescription()};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        texts.push_back(child->accessibleName());
        texts.push_back(child->accessibleDescription());
        if (const auto* label = qobject_cast<const ui::TLabel*>(child)) texts.push_back(label->Caption());
        if (const auto* button = qobject_cast<const QAbstractButton*>(child)) texts.push_back(button->text());
        if (const auto* text = qobject_cast<const QLabel*>(child)) texts.push_back(text->text());
    }
    return texts;
}

class InLanguage : public ::testing::TestWithParam<Tongue> {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { EXPECT_TRUE(boxes.AllReplied()); }
    void Click(const QWidget& control) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
    }
    // In a language other than Russian, no text of the window or of a box shown over it is Cyrillic.
    void NoCyrillicIn(const QWidget& window) {
        if (GetParam().language == table::Language::Russian) return;
        for (const QString& text : TextsOf(window)) EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
    }
    // Each shown prize label and board entry holds its whole caption.
    void PrizesFit() {
        for (int n = 1; n <= 22; ++n) {
            for (const ui::TLabel* label : {&PrizeLabel(form, n), &BoardEntry(form, n)}) {
                if (!label->isVisibleTo(&form)) continue;
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->Caption()), label->width())
                    << label->objectName().toStdString() << " cut off: " << label->Caption().toStdString();
            }
        }
    }

    const table::Texts texts{GetParam().language};
    ReplayedRandom random{DrawsFor(Plain)};
    TForm1 form{random, texts};
    BoxAnswerer boxes;
};

TEST_P(InLanguage, AWholeGameShowsItsWords) {
    const golden::Words& words = *GetParam().words;
    EXPECT_EQ(PickPrompt(form).Caption(), Q(words.pickPrompt));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Button(form, n).text(), Q(std::array{words.newGame, words.about, words.exit}[n - 1]));
    }
    for (int k = 1; k <= 22; ++k) EXPECT_EQ(BoardEntry(form, k).Caption(), Q(golden::Prize(k, words)));
    NoCyrillicIn(form);
    PrizesFit();

    // The plain deal: slot n holds prize n. Keep the kettlebell, decline the bank, keep the case.
    Click(CasePicture(form, 5));
    EXPECT_EQ(PlayerCase(form).accessibleDescription(), Q(words.playerCaseDescription));
    int opened = 0;
    for (int n = 1; n <= 22; ++n) {
        if (n == 5) continue;
        if (opened > 0 && opened % 3 == 0)
            boxes.Expect(Reply::No, [&] { NoCyrillicIn(*QApplication::activeModalWidget()); });
        if (opened == 20) boxes.Expect(Reply::No);
        Click(CasePicture(form, n));
        ++opened;
    }
    for (int n = 1; n <= 22; ++n) {
        if (n != 5) {
            EXPECT_EQ(PrizeLabel(form, n).Caption(), Q(golden::Prize(n, words)));
        }
    }
    PrizesFit();
    NoCyrillicIn(form);
    std::vector<SeenBox> seen = boxes.Take();
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.front(), Question(form, Q(words.offerCaption), Q(words.offerPrefix) + Q(FirstOffer)));
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(seen[i].caption, Q(words.offerCaption));
        EXPECT_TRUE(seen[i].text.startsWith(Q(words.offerPrefix))) << seen[i].text.toStdString();
    }
    EXPECT_EQ(seen.back(), Question(form, Q(words.exchangeCaption), Q(words.exchangeQuestion)));

    boxes.Expect(Reply::Ok, [&] { NoCyrillicIn(*QApplication::activeModalWidget()); });
    Click(PlayerCase(form));
    EXPECT_EQ(boxes.Take(), std::vector{Message(form, Q(words.winningsCaption),
                                                Q(words.winningsPrefix) + Q(golden::Prize(5, words)))});
}

TEST_P(InLanguage, TheAboutWindowIsTheSame) {
    const golden::Words& words = *GetParam().words;
    WhileUp<ui::TForm2>(
        [&] { Click(Button(form, 2)); },
        [&](ui::TForm2& about) {
            std::vector<QString> captions;
            for (const ui::TLabel* label : about.findChildren<ui::TLabel*>())
                captions.push_back(label->Caption());
            for (const char* text : {words.aboutClose, words.aboutProgramming, words.aboutMail,
                                     words.aboutTitle, words.aboutVersion}) {
                EXPECT_NE(std::find(captions.begin(), captions.end(), Q(text)), captions.end()) << text;
            }
            EXPECT_EQ(about.windowTitle(), Q(words.aboutCaption));
            NoCyrillicIn(about);
            about.Label2Click();
        });
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(golden::Tongues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valimbo::test

// The main window, its boxes and the About window in each language of the interface: a whole game
// played through the real window, every text it shows compared with the one written here, and in
// English no Cyrillic letter anywhere. The prize names fit the labels that show them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Support.h"
#include "Unit1.h"
#include "Unit2.h"
#include "platform/Label.h"
#include "support/Deals.h"
#include "support/MainWindowControls.h"
#include "support/ModalScript.h"

namespace valimbo::test {
namespace {

// What the player reads, written once per language.
struct Words {
    const char* name;
    table::Language language;
    const char* prompt;
    const char* offerCaption;
    const char* firstOffer;  // the plain deal's first offer, with the prefix
    const char* offerPrefix;
    const char* exchangeCaption;
    const char* exchangeQuestion;
    const char* winnings;  // keeping the kettlebell to the end
    const char* brush;
    const char* kettlebell;
    const char* playerCase;  // the player's case as a screen reader tells it from the others
};
const Words Languages[] = {
    {"Russian", table::Language::Russian, "Выбери свой чемодан", "Звонок из банка",
     "Предложение банка: 108347", "Предложение банка: ", "Обмен", "Обменять чемоданы?", "Выигрыш: Гиря",
     "Щетка", "Гиря", "твой чемодан"},
    {"English", table::Language::English, "Pick your case", "Call from the bank", "The bank offers: 108347",
     "The bank offers: ", "Swap", "Swap cases?", "You win: Weight", "Brush", "Weight", "your case"},
};
void PrintTo(const Words& words, std::ostream* out) {
    *out << words.name;
}

// The same in every language.
const char* const ButtonCaptions[] = {"New game", "About...", "Exit"};
const char* const WinningsCaption = "Incoming";
const char* const AboutTexts[] = {"[X]", "Programming:", "Mail:", "Valimbo", "v1.0 beta"};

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

class InLanguage : public ::testing::TestWithParam<Words> {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { EXPECT_TRUE(boxes.AllReplied()); }
    void Click(const QWidget& control) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control.geometry().center());
    }
    // In English, no text of the window or of a box shown over it is Cyrillic.
    void NoCyrillicIn(const QWidget& window) {
        if (GetParam().language != table::Language::English) return;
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
    const Words& words = GetParam();
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    EXPECT_EQ(PickPrompt(form).Caption(), q(words.prompt));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Button(form, n).text(), q(ButtonCaptions[n - 1]));
    EXPECT_EQ(BoardEntry(form, 2).Caption(), q(words.brush));
    EXPECT_EQ(BoardEntry(form, 5).Caption(), q(words.kettlebell));
    NoCyrillicIn(form);
    PrizesFit();

    // The plain deal: slot n holds prize n. Keep the kettlebell, decline the bank, keep the case.
    Click(CasePicture(form, 5));
    EXPECT_EQ(PlayerCase(form).accessibleDescription(), q(words.playerCase));
    int opened = 0;
    for (int n = 1; n <= 22; ++n) {
        if (n == 5) continue;
        if (opened > 0 && opened % 3 == 0)
            boxes.Expect(Reply::No, [&] { NoCyrillicIn(*QApplication::activeModalWidget()); });
        if (opened == 20) boxes.Expect(Reply::No);
        Click(CasePicture(form, n));
        ++opened;
    }
    EXPECT_EQ(PrizeLabel(form, 2).Caption(), q(words.brush));
    PrizesFit();
    NoCyrillicIn(form);
    std::vector<SeenBox> seen = boxes.Take();
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.front(), Question(form, q(words.offerCaption), q(words.firstOffer)));
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(seen[i].caption, q(words.offerCaption));
        EXPECT_TRUE(seen[i].text.startsWith(q(words.offerPrefix))) << seen[i].text.toStdString();
    }
    EXPECT_EQ(seen.back(), Question(form, q(words.exchangeCaption), q(words.exchangeQuestion)));

    boxes.Expect(Reply::Ok, [&] { NoCyrillicIn(*QApplication::activeModalWidget()); });
    Click(PlayerCase(form));
    EXPECT_EQ(boxes.Take(), std::vector{Message(form, WinningsCaption, q(words.winnings))});
}

TEST_P(InLanguage, TheAboutWindowIsTheSame) {
    WhileUp<ui::TForm2>([&] { Click(Button(form, 2)); },
                        [&](ui::TForm2& about) {
                            std::vector<QString> captions;
                            for (const ui::TLabel* label : about.findChildren<ui::TLabel*>())
                                captions.push_back(label->Caption());
                            for (const char* text : AboutTexts)
                                EXPECT_NE(
                                    std::find(captions.begin(), captions.end(), QString::fromUtf8(text)),
                                    captions.end())
                                    << text;
                            EXPECT_EQ(about.windowTitle(), "Form2");
                            NoCyrillicIn(about);
                            about.Label2Click();
                        });
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Languages, TheCaptionIsTheSameInEach) {
    EXPECT_EQ(table::Texts(table::Language::English)[table::Text::Caption],
              table::Texts(table::Language::Russian)[table::Text::Caption]);
}

}  // namespace
}  // namespace valimbo::test

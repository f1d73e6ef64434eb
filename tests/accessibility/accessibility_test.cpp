// The windows as a screen reader meets them: each case a button named by the number painted on it,
// the prize board's entries as items of a list and the prompt as static text, named by their captions,
// the About window's links as links named by what they lead to.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "Unit1.h"
#include "Unit2.h"
#include "core/Prizes.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Picture.h"
#include "support/Deals.h"
#include "support/GoldenQt.h"
#include "support/Language.h"
#include "support/MainWindowControls.h"
#include "support/UrlRecorder.h"

namespace {

using valimbo::CaseCount;
using valimbo::ui::FindControl;
using valimbo::ui::TImage;
using valimbo::ui::TLabel;

// No case shows its own slot's number, so that a name read from the slot would be caught.
int Face(int slot) {
    // Slots count from 1 and the deal's array from 0, hence the shift: slot 7 reads faces[6].
    return valimbo::test::Scattered.faces[slot - 1];
}

// The interface belongs to Qt's accessibility cache, so callers must not delete it. Throwing on
// null makes a control without an interface fail its test instead of crashing the whole run.
QAccessibleInterface& Accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (iface == nullptr) throw std::logic_error("no accessible interface");
    return *iface;
}

QString Name(QObject& object) {
    return Accessible(object).text(QAccessible::Name);
}

// An interface without actions answers null here, which counts as not pressable. That is how plain
// labels come out false.
bool Pressable(QObject& object) {
    QAccessibleActionInterface* actions = Accessible(object).actionInterface();
    return actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// The action interface is used without a null check, so where the control may lack one, assert
// Pressable first.
void Press(QObject& object) {
    Accessible(object).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A button pressed by its interface is let go a moment later, as it shows the press.
void PressCase(TImage& image) {
    // The lambda writes to this local by reference. The connection is therefore cut before either
    // way out, the throw included, or a later click would write to a variable that is gone.
    bool clicked = false;
    const QMetaObject::Connection connection =
        QObject::connect(&image, &TImage::clicked, [&clicked] { clicked = true; });
    // The press comes after the connect, so a click that follows at once is not missed.
    Press(image);
    // qWaitFor keeps the event loop running, which the delayed release needs, and gives up after
    // 2000 ms.
    const bool released = QTest::qWaitFor([&clicked] { return clicked; }, 2000);
    QObject::disconnect(connection);
    if (!released) throw std::runtime_error("the pressed case was never clicked");
}

QString PrizeText(int prize) {
    return valimbo::golden::Q(valimbo::golden::Prize(prize));
}

// Each test gets a freshly dealt and shown main window. The scripted draws produce the Scattered
// deal, which is why Face can tell what every slot must show.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { form.show(); }

    TImage& Image(int slot) { return valimbo::test::CasePicture(form, slot); }
    TImage& Pl() { return valimbo::test::PlayerCase(form); }

    // Declared before the form because the form is constructed from it; members are destroyed in
    // reverse, so it also outlives the form.
    valimbo::test::ScriptedRandom deal{valimbo::test::DrawsFor(valimbo::test::Scattered)};
    TForm1 form{deal, valimbo::test::Russian()};
};

TEST_F(MainWindow, CasesArePressableButtonsNamedByTheirPaintedNumbers) {
    for (int slot = 1; slot <= CaseCount; ++slot) {
        SCOPED_TRACE(slot);
        QAccessibleInterface& iface = Accessible(Image(slot));
        EXPECT_EQ(iface.role(), QAccessible::Button);
        EXPECT_EQ(iface.text(QAccessible::Name), QString::number(Face(slot)));
        EXPECT_TRUE(Pressable(Image(slot)));
        // This has to be an ASSERT, as the next line dereferences the parent.
        ASSERT_NE(iface.parent(), nullptr);
        EXPECT_EQ(iface.parent()->object(), &form);
    }
}

TEST_F(MainWindow, PressingACaseByItsInterfacePicksItAndItsNumberGoesWithIt) {
    // The first press on a new board picks the player's case: slot 7 disappears from the board,
    // and its painted number must then be the name of the player's case.
    PressCase(Image(7));
    EXPECT_FALSE(Image(7).isVisible());
    ASSERT_TRUE(Pl().isVisible());
    EXPECT_EQ(Name(Pl()), QString::number(Face(7)));
    EXPECT_TRUE(Pressable(Pl()));
}

TEST_F(MainWindow, BoardEntriesAreListItemsAndThePromptIsStaticTextNamedByTheirCaptions) {
    for (int k = 1; k <= CaseCount; ++k) {
        SCOPED_TRACE(k);
        TLabel& entry = valimbo::test::BoardEntry(form, k);
        EXPECT_EQ(Accessible(entry).role(), QAccessible::ListItem);
        EXPECT_EQ(Name(entry), PrizeText(k));
        // Entries must offer no press action, or a screen reader would present them as something
        // to activate.
        EXPECT_FALSE(Pressable(entry));
    }
    TLabel& prompt = valimbo::test::PickPrompt(form);
    EXPECT_EQ(Accessible(prompt).role(), QAccessible::StaticText);
    EXPECT_EQ(Name(prompt), valimbo::golden::Q(valimbo::golden::Russian.pickPrompt));
}

// An opened case's prize label is shown with a new caption; a screen reader must read the new one.
TEST_F(MainWindow, AnOpenedCasesPrizeLabelIsNamedByItsPrize) {
    // This press only picks the player's own case; the next one is the first that opens a case and
    // shows its prize label.
    PressCase(Image(1));
    PressCase(Image(16));

    TLabel& opened = valimbo::test::PrizeLabel(form, 16);
    ASSERT_TRUE(opened.isVisible());
    EXPECT_EQ(Accessible(opened).role(), QAccessible::StaticText);
    EXPECT_EQ(Name(opened), PrizeText(16));
}

// Shows the About window over a plain widget that stands in for the main window, with the same
// size, so no game is needed.
class AboutWindow : public ::testing::Test {
protected:
    void SetUp() override {
        owner.resize(valimbo::golden::Extent(valimbo::golden::MainWindow));
        owner.show();
        about.show();
    }

    TLabel& Control(const char* name) {
        // The labels are looked up inside Panel1. The result of findChild is dereferenced
        // directly, so the panel must keep this object name.
        return FindControl<TLabel>(*about.findChild<QWidget*>("Panel1"), name);
    }

    // Declared before the About window, which is given its address, so that it is destroyed after
    // it.
    QWidget owner;
    valimbo::ui::TForm2 about{&owner, valimbo::test::Russian()};
};

TEST_F(AboutWindow, LinksAreLinksNamedByWhatTheyLeadToThatPressingOpens) {
    valimbo::test::UrlRecorder urls;
    struct Link {
        const char* name;
        QString caption;
        QString spoken;
        QString url;
    };
    using valimbo::golden::Q;
    const valimbo::golden::Words& words = valimbo::golden::Russian;
    // The spoken name differs from the caption: arg() puts the link's text into the placeholder of
    // a phrase in the window's language. Both are checked, so neither can stand in for the other.
    const Link links[] = {
        {"ZavriURLLabel1", Q(valimbo::golden::WebLinkText()),
         Q(words.webLinkName).arg(Q(valimbo::golden::WebLinkText())), Q(valimbo::golden::WebUrl())},
        {"ZavriURLLabel2", Q(valimbo::golden::MailLinkText()),
         Q(words.mailLinkName).arg(Q(valimbo::golden::MailLinkText())), Q(valimbo::golden::MailUrl())},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        TLabel& label = Control(link.name);
        EXPECT_EQ(Accessible(label).role(), QAccessible::Link);
        EXPECT_EQ(label.Caption(), link.caption);
        EXPECT_EQ(Name(label), link.spoken);
        // Press would dereference a null action interface, so the test stops here if there is no
        // press action.
        ASSERT_TRUE(Pressable(label));
        // Clearing before each press makes the count of one below belong to this link alone.
        urls.opened.clear();
        Press(label);
        ASSERT_EQ(urls.opened.size(), 1u);
        EXPECT_EQ(urls.opened[0], QUrl(link.url));
        // Following a link must leave the window open, unlike pressing the close label.
        EXPECT_TRUE(about.isVisible());
    }
}

TEST_F(AboutWindow, TextsAreStaticTextAndPressingTheCloseButtonClosesIt) {
    TLabel& title = Control("Label5");
    EXPECT_EQ(Accessible(title).role(), QAccessible::StaticText);
    EXPECT_EQ(Name(title), "Valimbo");
    EXPECT_FALSE(Pressable(title));

    // The close control is a TLabel like the title, yet it must report the role of a button, and
    // its spoken name is checked apart from its painted caption.
    TLabel& close = Control("Label2");
    EXPECT_EQ(Accessible(close).role(), QAccessible::Button);
    EXPECT_EQ(close.Caption(), valimbo::golden::Q(valimbo::golden::Russian.aboutClose));
    EXPECT_EQ(Name(close), valimbo::golden::Q(valimbo::golden::Russian.closeName));
    ASSERT_TRUE(Pressable(close));
    Press(close);
    // Checked with no wait: the press on this label takes effect before doAction returns, while a
    // case needs PressCase to wait for its release.
    EXPECT_FALSE(about.isVisible());
}

}  // namespace

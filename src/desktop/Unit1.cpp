#include "Unit1.h"

#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QShortcut>
#include <utility>
#include <vector>

#include "BoardFocus.h"
#include "CasePictures.h"
#include "Unit2.h"
#include "platform/Announcer.h"
#include "platform/Button.h"
#include "platform/FromTable.h"
#include "platform/Label.h"
#include "platform/LabelList.h"
#include "platform/Lookup.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/ScreenFit.h"
#include "platform/WindowAccessible.h"
#include "table/Geometry.h"
#include "table/Look.h"

using valimbo::CaseCount;
using valimbo::art::CaseKind;
using valimbo::table::Text;
using valimbo::ui::FindControl;
using valimbo::ui::NumberedName;
using valimbo::ui::TButton;
using valimbo::ui::TImage;
using valimbo::ui::TLabel;
using valimbo::ui::ToQt;

namespace {

namespace table = valimbo::table;

TImage& AddCase(QWidget& owner, const QString& name, const QPoint& place, CaseKind kind) {
    auto* image = new TImage(&owner);
    image->setObjectName(name);
    image->move(place);
    valimbo::ui::SetCasePicture(*image, kind);
    return *image;
}

TLabel& AddLabel(QWidget& owner, const QString& name, const table::Box& box, const table::LabelLook& look,
                 const QString& caption) {
    auto* label = new TLabel(&owner);
    label->setObjectName(name);
    label->setGeometry(ToQt(box));
    label->SetLook(look);
    label->SetCaption(caption);
    return *label;
}

}  // namespace

TForm1::TForm1(valimbo::Random& random, const table::Texts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts), presenter_(*this, random, texts) {
    valimbo::ui::InstallWindowAccessibility();
    setObjectName("Form1");
    setWindowTitle(ToQt(texts_[Text::Caption]));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ToQt(table::MainWindowSize));
    PlaceOnScreen();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQt(table::Cream));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(ToQt(table::WindowFont));

    CreateControls();
    CreateKeyboardPlay();
    CreateSpokenBoard();
    CreateShortcuts();
    FormCreate();
}

// The window's own place wherever the whole window fits on its screen, else moved just enough to fit.
void TForm1::PlaceOnScreen() {
    move(ToQt(table::MainWindowPlace));
    valimbo::ui::KeepOnScreen(*this);
}

// Ctrl+N and F2 as "New game", Ctrl+Q as "Exit": keys of this window, so that none reaches it while a
// message box or the About window is up (and the presenter takes none then either).
void TForm1::CreateShortcuts() {
    const auto press = [this](QKeySequence keys, bool (valimbo::play::Presenter::*action)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, action] { (presenter_.*action)(); });
    };
    press(QKeySequence(Qt::CTRL | Qt::Key_N), &valimbo::play::Presenter::NewGameShortcut);
    press(QKeySequence(Qt::Key_F2), &valimbo::play::Presenter::NewGameShortcut);
    press(QKeySequence(Qt::CTRL | Qt::Key_Q), &valimbo::play::Presenter::ExitShortcut);
}

// Creation order is drawing order: where controls overlap, the later one is on top.
void TForm1::CreateControls() {
    const auto connectClick = [this](TImage& image) {
        connect(&image, &TImage::clicked, this, [this, &image] { Image1Click(image); });
    };
    for (int slot = 1; slot <= CaseCount; ++slot) {
        TImage& image =
            AddCase(*this, NumberedName(table::CaseNamePrefix, slot), ToQt(table::CaseBox(slot).TopLeft()),
                    table::LiesFlat(slot) ? CaseKind::kHorizontal : CaseKind::kVertical);
        image.SetTag(slot);
        connectClick(image);
    }
    pl = &AddCase(*this, table::PlayerCaseName, ToQt(table::PlayerCaseBox(false).TopLeft()),
                  CaseKind::kHorizontal);
    pl->SetTag(valimbo::PlayerCaseTag);
    connectClick(*pl);

    const QString layoutCaption = QString::fromLatin1(table::LayoutCaption);
    for (int slot = 1; slot <= CaseCount; ++slot) {
        AddLabel(*this, NumberedName(table::PrizeLabelNamePrefix, slot), table::PrizeLabelBox(slot),
                 table::PrizeLabelLook, layoutCaption);
    }
    for (int k = 1; k <= CaseCount; ++k) {
        AddLabel(*this, NumberedName(table::BoardEntryNamePrefix, k), table::BoardEntryBox(k),
                 table::BoardEntryLook, layoutCaption);
    }
    Label23 = &AddLabel(*this, table::PromptName, table::PromptBox, table::PromptLook,
                        ToQt(texts_[Text::PickPrompt]));
    Label23->SetAutoSize(true);

    for (const table::ButtonRow& row : table::Buttons) {
        auto* button = new TButton(this, ToQt(texts_[row.caption]), ToQt(row.box));
        button->setObjectName(row.name);
    }
    connect(&FindControl<TButton>(*this, "Button1"), &TButton::clicked, this, &TForm1::Button1Click);
    connect(&FindControl<TButton>(*this, "Button2"), &TButton::clicked, this, &TForm1::Button2Click);
    connect(&FindControl<TButton>(*this, "Button3"), &TButton::clicked, this, &TForm1::Button3Click);
}

// After CreateControls, so that a press is handled by the game before the focus follows the board.
void TForm1::CreateKeyboardPlay() {
    std::vector<TImage*> pictures;
    for (int slot = 1; slot <= CaseCount; ++slot) pictures.push_back(&Image(slot));
    pictures.push_back(pl);
    std::vector<QAbstractButton*> buttons;
    for (const table::ButtonRow& row : table::Buttons)
        buttons.push_back(&FindControl<TButton>(*this, row.name));
    std::vector<TLabel*> entries;
    for (int k = 1; k <= CaseCount; ++k) entries.push_back(&Label(table::BoardEntryNamePrefix, k));
    boardFocus_ =
        new valimbo::ui::BoardFocus(*this, presenter_, std::move(pictures), std::move(buttons), entries);
    // A screen reader tells the player's own case from the others by this.
    pl->setAccessibleDescription(ToQt(texts_[Text::PlayerCaseDescription]));
    new valimbo::ui::TLabelList(*this, valimbo::ui::TLabelList::Kind::kList,
                                ToQt(texts_[Text::PrizeListName]), std::move(entries));
    std::vector<TLabel*> prizes;
    for (int slot = 1; slot <= CaseCount; ++slot) prizes.push_back(&Label(table::PrizeLabelNamePrefix, slot));
    new valimbo::ui::TLabelList(*this, valimbo::ui::TLabelList::Kind::kGroup, {}, std::move(prizes));
}

// The caption stays as it is; a screen reader, which says the window's name each time it is active
// again, says the game's short name.
void TForm1::CreateSpokenBoard() {
    setAccessibleName(ToQt(texts_[Text::WindowName]));
    announcer_ = new valimbo::ui::TAnnouncer(*this);
}

bool TForm1::focusNextPrevChild(bool next) {
    return boardFocus_->TabFrom(next) || QWidget::focusNextPrevChild(next);
}

void TForm1::FormCreate() {
    presenter_.Start();
}

void TForm1::Button1Click() {
    presenter_.Press(valimbo::play::Button(0));
}

void TForm1::Button2Click() {
    presenter_.Press(valimbo::play::Button(1));
}

void TForm1::Button3Click() {
    presenter_.Press(valimbo::play::Button(2));
}

void TForm1::Image1Click(const TImage& sender) {
    presenter_.Press(boardFocus_->ControlOf(&sender));
}

TImage& TForm1::Image(int slot) const {
    return FindControl<TImage>(*this, NumberedName(table::CaseNamePrefix, slot));
}

TLabel& TForm1::Label(const char* prefix, int number) const {
    return FindControl<TLabel>(*this, NumberedName(prefix, number));
}

QWidget& TForm1::Shown(valimbo::play::Control control) const {
    switch (control.kind) {
    case valimbo::play::Control::Kind::PrizeLabel: return Label(table::PrizeLabelNamePrefix, control.index);
    case valimbo::play::Control::Kind::Prompt: return *Label23;
    default: return boardFocus_->Widget(control);
    }
}

void TForm1::SetShown(valimbo::play::Control control, bool shown) {
    Shown(control).setVisible(shown);
}

void TForm1::SetText(valimbo::play::Control control, const std::string& text) {
    static_cast<TLabel&>(Shown(control)).SetCaption(QString::fromStdString(text));
}

// The number becomes part of the slot's own bitmap: a white square, then the number in an opaque
// white cell, centred on the face. Nothing else of an earlier number is erased.
void TForm1::PaintFace(int slot, const std::vector<int>& shown) {
    valimbo::ui::PaintFaceNumbers(Image(slot), table::LiesFlat(slot), shown);
    // Assistive technology reads the painted number as the case's name.
    Image(slot).setText(QString::number(shown.back()));
}

int TForm1::FaceWidth(int number) const {
    return valimbo::ui::FaceNumberWidth(number);
}

void TForm1::CopyToPlayer(int slot) {
    pl->SetPicture(Image(slot));
    pl->setText(Image(slot).text());
}

void TForm1::Focus(valimbo::play::Control control) {
    boardFocus_->Widget(control).setFocus(boardFocus_->Reason());
}

// Said once the event is handled, all of it together: the batches come by themselves.
void TForm1::Announce(const std::string& text, bool) {
    announcer_->Say(ToQt(text));
}

void TForm1::OpenQuestion(valimbo::Question question, const std::string& text, const std::string& caption) {
    const QString message = QString::fromStdString(text);
    const QString title = QString::fromStdString(caption);
    if (question == valimbo::Question::Winnings) {
        valimbo::ui::Inform(*this, message, title, texts_);
        presenter_.Answer(true);
        return;
    }
    presenter_.Answer(valimbo::ui::AskYesNo(*this, message, title, texts_));
}

void TForm1::OpenAbout() {
    valimbo::ui::TForm2::Execute(*this, texts_);
    presenter_.AboutClosed();
}

bool TForm1::Close() {
    close();
    return true;
}

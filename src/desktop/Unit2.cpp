#include "Unit2.h"

#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <QShowEvent>

#include "CasePictures.h"
#include "platform/FromTable.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "platform/ScreenFit.h"
#include "platform/ZavriURLLabel.h"

namespace valimbo::ui {

namespace {

QWidget& Place(QWidget& panel, const table::AboutControl& control, const table::Texts& texts) {
    if (control.kind == table::AboutKind::Picture) {
        auto* picture = new TImage(&panel);
        SetCasePicture(*picture, art::CaseKind::kHorizontal);
        picture->move(ToQt(control.box.TopLeft()));
        return *picture;
    }
    TLabel* label = nullptr;
    if (control.kind == table::AboutKind::Link) {
        auto* link = new TZavriURLLabel(&panel);
        link->SetURL(ToQt(texts[control.url]));
        label = link;
    } else {
        label = new TLabel(&panel);
    }
    if (control.font) label->setFont(ToQt(*control.font));
    if (control.kind != table::AboutKind::Link) label->SetFontColor(ToQt(control.colour));  // links are navy
    label->SetAlignment(ToQt(control.align));
    label->SetCursor(control.cursor == table::Cursor::HandPoint ? crHandPoint : crDefault);
    label->SetCaption(ToQt(texts[control.caption]));
    label->SetAutoSize(control.autoSize);
    if (control.tabStop) label->setFocusPolicy(Qt::TabFocus);
    if (control.autoSize) {
        label->move(ToQt(control.box.TopLeft()));
    } else {
        label->setGeometry(ToQt(control.box));
    }
    return *label;
}

}  // namespace

TForm2::TForm2(QWidget* owner, const table::Texts& texts)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("Form2");
    setWindowTitle(ToQt(texts[table::Text::AboutCaption]));
    setFixedSize(ToQt(table::AboutWindowSize));
    setFont(ToQt(table::WindowFont));

    auto* panel = new TPanel(this, ToQt(table::PanelFace));
    panel->setObjectName("Panel1");
    panel->setGeometry(rect());
    for (const table::AboutControl& control : table::AboutControls) {
        QWidget& placed = Place(*panel, control, texts);
        placed.setObjectName(control.name);
        placed.show();
    }
    FindControl<TLabel>(*panel, "Label2").OnClick = [this](TLabel&) { Label2Click(); };
    // The window opens with the focus on itself, not on its first control, so that no key acts
    // before Tab has shown the player where the focus is.
    setFocus();
}

void TForm2::Execute(QWidget& owner, const table::Texts& texts) {
    TForm2 form(&owner, texts);
    form.exec();
}

void TForm2::Label2Click() {
    close();
}

// Centred over the owner's outer frame as it stands when shown; a negative left or top becomes 0.
// Moved only as far as needed to stay on the owner's screen, where the owner hangs off its edge.
void TForm2::showEvent(QShowEvent* event) {
    if (const QWidget* owner = parentWidget()) {
        const QRect outer = owner->frameGeometry();
        move(ToQt(table::AboutPlace({outer.left(), outer.top(), outer.width(), outer.height()})));
        if (const QScreen* screen = owner->screen()) FitOnScreen(*this, *screen);
    }
    QDialog::showEvent(event);
}

// A dialog closes on Escape and presses its default button on Enter; this one has no buttons and
// closes only by its "[X]".
void TForm2::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

}  // namespace valimbo::ui

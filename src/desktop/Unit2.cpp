#include "Unit2.h"

#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <string>

#include "CasePictures.h"
#include "platform/FromTable.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "platform/PictureAccessible.h"
#include "platform/ScreenFit.h"
#include "platform/ZavriURLLabel.h"

namespace valimbo::ui {

namespace {

QWidget& Place(QWidget& panel, const table::AboutControl& control, const play::About& about) {
    if (control.kind == table::AboutKind::Picture) {
        auto* picture = new TImage(&panel);
        SetCasePicture(*picture, art::CaseKind::kHorizontal);
        ShowAsImage(*picture);
        picture->move(ToQt(control.box.TopLeft()));
        return *picture;
    }
    TLabel* label = nullptr;
    if (control.kind == table::AboutKind::Link) {
        auto* link = new TZavriURLLabel(&panel);
        link->SetURL(ToQt(about.Url(control)));
        label = link;
    } else {
        label = new TLabel(&panel);
    }
    if (control.font) label->setFont(ToQt(*control.font));
    if (control.kind != table::AboutKind::Link) label->SetFontColor(ToQt(control.colour));  // links are navy
    label->SetAlignment(ToQt(control.align));
    label->SetCursor(control.cursor == table::Cursor::HandPoint ? crHandPoint : crDefault);
    label->SetCaption(ToQt(about.Caption(control)));
    label->SetAutoSize(control.autoSize);
    if (control.tabStop) label->setFocusPolicy(Qt::TabFocus);
    // "[X]" says nothing to a player who hears it, and a link says what it leads to.
    if (const std::string spoken = about.SpokenName(control); !spoken.empty())
        label->setAccessibleName(ToQt(spoken));
    if (control.autoSize) {
        label->move(ToQt(control.box.TopLeft()));
    } else {
        label->setGeometry(ToQt(control.box));
    }
    return *label;
}

}  // namespace

TForm2::TForm2(QWidget* owner, const table::Texts& texts)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), about_(texts) {
    setObjectName("Form2");
    setWindowTitle(ToQt(texts[table::Text::AboutCaption]));
    setFixedSize(ToQt(table::AboutWindowSize));
    setFont(ToQt(table::WindowFont));
    // The caption "Form2" says nothing to a player who hears it; the description is read on opening.
    setAccessibleName(ToQt(about_.Name()));
    setAccessibleDescription(ToQt(about_.Description()));

    auto* panel = new TPanel(this, ToQt(table::PanelFace));
    panel->setObjectName("Panel1");
    panel->setGeometry(rect());
    for (const table::AboutControl& control : table::AboutControls) {
        QWidget& placed = Place(*panel, control, about_);
        placed.setObjectName(control.name);
        placed.show();
    }
    FindControl<TLabel>(*panel, "Label2").OnClick = [this](TLabel&) { Label2Click(); };
    Stop(0).setFocus(Qt::TabFocusReason);
}

TLabel& TForm2::Stop(int stop) const {
    return FindControl<TLabel>(FindControl<TPanel>(*this, "Panel1"),
                               play::About::Stops()[static_cast<std::size_t>(stop)]->name);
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

// Tab walks the stops round as the About window says, Enter activates the focused one (Space does it
// on its release, as a label's own), Escape closes.
bool TForm2::focusNextPrevChild(bool next) {
    Act(play::About::OnKey(FocusedStop(), next ? play::About::Key::Tab : play::About::Key::Backtab));
    return true;
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Act(play::About::OnKey(FocusedStop(), play::About::Key::Escape));
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        Act(play::About::OnKey(FocusedStop(), play::About::Key::Enter));
    } else {
        QWidget::keyPressEvent(event);
    }
}

int TForm2::FocusedStop() const {
    const QWidget* focused = focusWidget();
    return focused == nullptr ? -1 : play::About::StopOf(focused->objectName().toUtf8().constData());
}

void TForm2::Act(play::About::Step step) {
    switch (step.kind) {
    case play::About::Step::Kind::None: break;
    case play::About::Step::Kind::Focus: Stop(step.stop).setFocus(Qt::TabFocusReason); break;
    case play::About::Step::Kind::Activate: Stop(step.stop).Click(); break;
    case play::About::Step::Kind::Close: Label2Click(); break;
    }
}

}  // namespace valimbo::ui

#include "Unit2.h"

#include <QKeyEvent>
#include <QRect>
#include <QShowEvent>
#include <algorithm>
#include <optional>
#include <vector>

#include "AppInfo.h"
#include "CasePictures.h"
#include "ZavriURLLabel.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Lookup.h"
#include "platform/Panel.h"
#include "platform/Picture.h"

namespace valimbo::ui {

namespace {

constexpr int ClientWidth = 352;
constexpr int ClientHeight = 152;
const QColor Navy(0, 0, 128);

enum class Kind { Label, Link, Picture };

struct Control {
    Kind kind;
    const char* name;
    QRect box;                       // a self-sizing control takes only its top-left from it
    QString content = {};            // the caption; the picture is the horizontal case
    std::optional<QFont> font = {};  // the window's font when empty
    QColor fontColor = Qt::black;
    bool autoSize = true;
    Qt::Alignment alignment = Qt::AlignLeft;
    int cursor = crDefault;
    QString url = {};
    bool tabStop = false;  // reached by Tab, marked when focused, clicked by Space
};

// On the panel, in the order of creation.
std::vector<Control> Controls() {
    const QString web = QString::fromUtf8(AuthorUrl);
    const QString mail = QString::fromUtf8(AuthorMail);
    QFont link = DesignFont("MS Sans Serif", 11);
    link.setUnderline(true);
    return {
        {.kind = Kind::Label,
         .name = "Label2",
         .box = {312, 2, 38, 25},
         .content = "[X]",
         .font = DesignFont("Verdana", 21, true),
         .tabStop = true},
        {.kind = Kind::Label,
         .name = "Label3",
         .box = {4, 100, 95, 13},
         .content = "Programming:",
         .autoSize = false,
         .alignment = Qt::AlignRight},
        {.kind = Kind::Link,
         .name = "ZavriURLLabel1",
         .box = {100, 100, 218, 13},
         .content = QString::fromUtf8(AuthorName) + " [" + web + "]",
         .font = link,
         .fontColor = Navy,
         .cursor = crHandPoint,
         .url = web,
         .tabStop = true},
        {.kind = Kind::Label,
         .name = "Label4",
         .box = {4, 117, 95, 13},
         .content = "Mail:",
         .autoSize = false,
         .alignment = Qt::AlignRight},
        {.kind = Kind::Link,
         .name = "ZavriURLLabel2",
         .box = {100, 117, 94, 13},
         .content = mail,
         .font = link,
         .fontColor = Navy,
         .cursor = crHandPoint,
         .url = "mailto:" + mail + "?Subject=\"Valimbo\"",
         .tabStop = true},
        {.kind = Kind::Label,
         .name = "Label5",
         .box = {60, 16, 248, 32},
         .content = "Valimbo",
         .font = DesignFont("Verdana", 27, true),
         .fontColor = Navy},
        {.kind = Kind::Picture, .name = "Image1", .box = {8, 16, 46, 32}},
        {.kind = Kind::Label,
         .name = "Label1",
         .box = {120, 56, 83, 18},
         .content = "v1.0 beta",
         .font = DesignFont("Verdana", 16, true)},
    };
}

QWidget& Place(QWidget& panel, const Control& control) {
    if (control.kind == Kind::Picture) {
        auto* picture = new TImage(&panel);
        SetCasePicture(*picture, art::CaseKind::kHorizontal);
        picture->move(control.box.topLeft());
        return *picture;
    }
    TLabel* label = nullptr;
    if (control.kind == Kind::Link) {
        auto* link = new TZavriURLLabel(&panel);
        link->SetURL(control.url);
        label = link;
    } else {
        label = new TLabel(&panel);
    }
    if (control.font) label->setFont(*control.font);
    label->SetFontColor(control.fontColor);
    label->SetAlignment(control.alignment);
    label->SetCursor(control.cursor);
    label->SetCaption(control.content);
    label->SetAutoSize(control.autoSize);
    if (control.tabStop) label->setFocusPolicy(Qt::TabFocus);
    if (control.autoSize) {
        label->move(control.box.topLeft());
    } else {
        label->setGeometry(control.box);
    }
    return *label;
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("Form2");
    setWindowTitle("Form2");
    setFixedSize(ClientWidth, ClientHeight);
    setFont(DesignFont("Tahoma", 11));

    auto* panel = new TPanel(this, QColor(232, 232, 232));
    panel->setObjectName("Panel1");
    panel->setGeometry(rect());
    for (const Control& control : Controls()) {
        QWidget& placed = Place(*panel, control);
        placed.setObjectName(control.name);
        placed.show();
    }
    FindControl<TLabel>(*panel, "Label2").OnClick = [this](TLabel&) { Label2Click(); };
    // The window opens with the focus on itself, not on its first control, so that no key acts
    // before Tab has shown the player where the focus is.
    setFocus();
}

void TForm2::Execute(QWidget& owner) {
    TForm2 form(&owner);
    form.exec();
}

void TForm2::Label2Click() {
    close();
}

// Centred over the owner's outer frame as it stands when shown; a negative left or top becomes 0.
void TForm2::showEvent(QShowEvent* event) {
    if (const QWidget* owner = parentWidget()) {
        const QRect outer = owner->frameGeometry();
        move(std::max(0, outer.left() + (outer.width() - ClientWidth) / 2),
             std::max(0, outer.top() + (outer.height() - ClientHeight) / 2));
    }
    QDialog::showEvent(event);
}

// A dialog closes on Escape and presses its default button on Enter; this one has no buttons and
// closes only by its "[X]".
void TForm2::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

}  // namespace valimbo::ui

#include "platform/ZavriURLLabel.h"

#include <QDesktopServices>
#include <QFont>
#include <QUrl>

#include "platform/FromTable.h"
#include "platform/LabelAccessible.h"
#include "platform/Once.h"
#include "table/Look.h"

namespace valimbo::ui {

namespace {

QAccessibleInterface* Links(const QString& className, QObject* object) {
    if (className != QLatin1String(TZavriURLLabel::staticMetaObject.className())) return nullptr;
    return new TLabelAccessible(*static_cast<TZavriURLLabel*>(object), QAccessible::Link);
}

}  // namespace

// The label takes its click and mouse events over; one assigned later replaces its own.
TZavriURLLabel::TZavriURLLabel(QWidget* parent) : TLabel(parent, true) {
    // To assistive technology the label is a link named by its caption.
    InstallOnce<[] { QAccessible::installFactory(&Links); }>();
    const int width = this->width();

    // Every property of the font is made the label's own, so it no longer follows its parent's.
    QFont own = font();
    own.setUnderline(true);
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    SetFontColor(ToQt(table::Navy));

    // The font change sized the label to its text; it keeps the new height but not the new width.
    resize(width, height());
    update();

    OnClick = [this](TLabel&) { OpenUrl(); };
    OnMouseEnter = [this](TLabel&) { MouseEnter(); };
    OnMouseLeave = [this](TLabel&) { MouseLeave(); };
}

// xdg-open gets the address as its one argument, with no shell in between; whether anything
// opened is not reported.
void TZavriURLLabel::OpenUrl() {
    QDesktopServices::openUrl(QUrl(url_));
}

void TZavriURLLabel::MouseEnter() {
    savedCursor_ = Cursor();
    SetCursor(crHandPoint);
}

void TZavriURLLabel::MouseLeave() {
    SetCursor(savedCursor_);
}

}  // namespace valimbo::ui

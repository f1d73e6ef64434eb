#include "ZavriURLLabel.h"

#include <QDesktopServices>
#include <QFont>
#include <QUrl>

#include "platform/LabelAccessible.h"

namespace valimbo::ui {

namespace {

QAccessibleInterface* Links(const QString& className, QObject* object) {
    if (className != QLatin1String(TZavriURLLabel::staticMetaObject.className())) return nullptr;
    return new TLabelAccessible(*static_cast<TZavriURLLabel*>(object), QAccessible::Link);
}

}  // namespace

TZavriURLLabel::TZavriURLLabel(QWidget* parent) : TLabel(parent, true) {
    // To assistive technology the label is a link named by its caption.
    static const bool linksInstalled = (QAccessible::installFactory(&Links), true);
    (void)linksInstalled;
    const int width = this->width();

    // Every property of the font is made the label's own, so it no longer follows its parent's.
    QFont own = font();
    own.setUnderline(true);
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    SetFontColor(QColor(0, 0, 128));

    // The font change sized the label to its text; it keeps the new height but not the new width.
    resize(width, height());
    update();

    savedClick_ = OnClick;
    OnClick = [this](TLabel& sender) { OpenUrl(sender); };
    savedMouseEnter_ = OnMouseEnter;
    savedMouseLeave_ = OnMouseLeave;
    OnMouseEnter = [this](TLabel& sender) { MouseEnter(sender); };
    OnMouseLeave = [this](TLabel& sender) { MouseLeave(sender); };
}

// xdg-open gets the address as its one argument, with no shell in between; whether anything
// opened is not reported.
void TZavriURLLabel::OpenUrl(TLabel&) {
    QDesktopServices::openUrl(QUrl(url_));
    if (savedClick_) savedClick_(*this);
}

void TZavriURLLabel::MouseEnter(TLabel& sender) {
    savedCursor_ = Cursor();
    SetCursor(crHandPoint);
    if (savedMouseEnter_) savedMouseEnter_(sender);
}

void TZavriURLLabel::MouseLeave(TLabel& sender) {
    SetCursor(savedCursor_);
    if (savedMouseLeave_) savedMouseLeave_(sender);
}

}  // namespace valimbo::ui

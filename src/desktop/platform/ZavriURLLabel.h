// A label that looks and acts like a web link: underlined navy text, the hand cursor while the mouse
// is over it, and a click that hands its URL to the desktop's opener.
#pragma once

#include <QString>

#include "platform/Label.h"

namespace valimbo::ui {

class TZavriURLLabel : public TLabel {
    Q_OBJECT

public:
    explicit TZavriURLLabel(QWidget* parent);

    QString URL() const { return url_; }
    void SetURL(const QString& url) { url_ = url; }

private:
    void OpenUrl();
    void MouseEnter();
    void MouseLeave();

    QString url_;
    int savedCursor_ = crDefault;  // the cursor it had when the mouse last came in
};

}  // namespace valimbo::ui

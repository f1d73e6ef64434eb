#include "platform/Button.h"

namespace valimbo::ui {

TButton::TButton(QWidget* parent, const QString& caption, const QRect& geometry)
    : QPushButton(caption, parent) {
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(geometry);
}

}  // namespace valimbo::ui

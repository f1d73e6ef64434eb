// A push button that Tab walks in creation order and that Enter presses when it has the focus.
#pragma once

#include <QPushButton>

namespace valimbo::ui {

class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(QWidget* parent, const QString& caption, const QRect& geometry);
};

}  // namespace valimbo::ui

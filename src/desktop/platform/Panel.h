// A panel control: a box in its face colour framed by a raised outer and a lowered inner bevel,
// each one pixel wide; the labels placed on it take the face colour as their background.
#pragma once

#include <QColor>
#include <QWidget>

namespace valimbo::ui {

class TPanel : public QWidget {
    Q_OBJECT

public:
    TPanel(QWidget* parent, const QColor& face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

}  // namespace valimbo::ui

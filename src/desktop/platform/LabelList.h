// Labels of a window that assistive technology meets as one list, while each stays where it is drawn:
// the list is their accessible parent, named, and its items are the labels shown, each by its caption.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace valimbo::ui {

class TLabel;

class TLabelList : public QObject {
    Q_OBJECT

public:
    TLabelList(QWidget& window, const QString& name, std::vector<TLabel*> labels);

    const QString& Name() const { return name_; }
    std::vector<TLabel*> Shown() const;
    // The list that label belongs to, or none.
    static TLabelList* Of(const TLabel& label);

private:
    QWidget& window_;
    QString name_;
    std::vector<TLabel*> labels_;
};

}  // namespace valimbo::ui

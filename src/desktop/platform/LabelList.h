// Labels of a window that assistive technology meets as one object of their own, while each stays where
// it is drawn: a list, named, whose items are the labels shown, each by its caption; or a group with no
// name, which a screen reader passes over, holding every label as it is, so that they do not crowd the
// window's own children (which a screen reader goes through each time the window is active again).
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
    enum class Kind { kList, kGroup };

    // A list; a group has no name.
    TLabelList(QWidget& window, Kind kind, const QString& name, std::vector<TLabel*> labels);

    bool IsList() const { return kind_ == Kind::kList; }
    const QString& Name() const { return name_; }
    std::vector<TLabel*> Shown() const;
    // What assistive technology meets in it: a list's labels shown, a group's every one.
    std::vector<TLabel*> Members() const;
    // The list that label belongs to, or none.
    static TLabelList* Of(const TLabel& label);

private:
    QWidget& window_;
    Kind kind_;
    QString name_;
    std::vector<TLabel*> labels_;
};

}  // namespace valimbo::ui

#include "platform/LabelList.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "platform/Label.h"
#include "platform/Once.h"

namespace valimbo::ui {

namespace {

constexpr char ListProperty[] = "valimbo.labelList";

class ListAccessible : public QAccessibleObject {
public:
    explicit ListAccessible(TLabelList& list) : QAccessibleObject(&list) {}

    // A client area is a filler on the accessibility bus, which a screen reader takes for layout alone.
    QAccessible::Role role() const override {
        return List().IsList() ? QAccessible::List : QAccessible::Client;
    }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? List().Name() : QString();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(List().Members().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<TLabel*> members = List().Members();
        if (index < 0 || index >= static_cast<int>(members.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(members[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<TLabel*> members = List().Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (child != nullptr && child->object() == members[i]) return static_cast<int>(i);
        }
        return -1;
    }
    // Where the shown items lie on the screen.
    QRect rect() const override {
        QRect all;
        for (const TLabel* label : List().Shown()) all |= QRect(label->mapToGlobal(QPoint()), label->size());
        return all;
    }

private:
    TLabelList& List() const { return *static_cast<TLabelList*>(object()); }
};

QAccessibleInterface* Lists(const QString& className, QObject* object) {
    if (className != QLatin1String(TLabelList::staticMetaObject.className())) return nullptr;
    return new ListAccessible(*static_cast<TLabelList*>(object));
}

}  // namespace

TLabelList::TLabelList(QWidget& window, Kind kind, const QString& name, std::vector<TLabel*> labels)
    : QObject(&window), window_(window), kind_(kind), name_(name), labels_(std::move(labels)) {
    InstallOnce<[] { QAccessible::installFactory(&Lists); }>();
    for (TLabel* label : labels_) label->setProperty(ListProperty, QVariant::fromValue<QObject*>(this));
}

std::vector<TLabel*> TLabelList::Shown() const {
    std::vector<TLabel*> shown;
    for (TLabel* label : labels_) {
        if (label->isVisibleTo(&window_)) shown.push_back(label);
    }
    return shown;
}

std::vector<TLabel*> TLabelList::Members() const {
    return kind_ == Kind::kList ? Shown() : labels_;
}

TLabelList* TLabelList::Of(const TLabel& label) {
    return qobject_cast<TLabelList*>(label.property(ListProperty).value<QObject*>());
}

}  // namespace valimbo::ui

// Finding a window's numbered controls by name ("Image7", "q1").
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace valimbo::ui {

[[noreturn]] void FailLookup(const QObject& owner, const QString& name, const char* wantedType, bool found);

// A direct child of owner named name, of type T; a missing control or one of another type is a
// programming fault and stops the program, in every build type.
template <typename T>
T& FindControl(const QObject& owner, const QString& name) {
    QObject* found = owner.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    T* typed = qobject_cast<T*>(found);
    if (typed == nullptr) FailLookup(owner, name, T::staticMetaObject.className(), found != nullptr);
    return *typed;
}

inline QString NumberedName(const char* prefix, int number) {
    return QLatin1String(prefix) + QString::number(number);
}

}  // namespace valimbo::ui

#include "platform/Lookup.h"

namespace valimbo::ui {

void FailLookup(const QObject& owner, const QString& name, const char* wantedType, bool found) {
    const QByteArray where = owner.objectName().toUtf8();
    const QByteArray what = name.toUtf8();
    if (found) {
        qFatal("valimbo: control %s of %s is not a %s", what.constData(), where.constData(), wantedType);
    }
    qFatal("valimbo: %s has no control named %s", where.constData(), what.constData());
}

}  // namespace valimbo::ui

#include "platform/Lookup.h"

#include "table/Checked.h"

namespace valimbo::ui {

// A failed lookup is a programming fault, stopped by the one rule for those.
void FailLookup(const QObject& owner, const QString& name, const char* wantedType, bool found) {
    const QString fault =
        found ? QString("control %1 of %2 is not a %3").arg(name, owner.objectName(), wantedType)
              : QString("%1 has no control named %2").arg(owner.objectName(), name);
    FailCheck(qUtf8Printable(fault), __FILE__, __LINE__);
}

}  // namespace valimbo::ui

#include "platform/PictureAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "platform/Once.h"
#include "platform/Picture.h"

namespace valimbo::ui {

namespace {

constexpr char ImageProperty[] = "valimbo.onlyShows";

QAccessibleInterface* Images(const QString& className, QObject* object) {
    if (className != QLatin1String(TImage::staticMetaObject.className()) ||
        !object->property(ImageProperty).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<TImage*>(object), QAccessible::Graphic);
}

}  // namespace

void ShowAsImage(TImage& picture) {
    InstallOnce<[] { QAccessible::installFactory(&Images); }>();
    picture.setProperty(ImageProperty, true);
}

}  // namespace valimbo::ui

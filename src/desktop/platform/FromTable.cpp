#include "platform/FromTable.h"

#include <QStringList>

#include "platform/Once.h"

namespace valimbo::ui {

namespace {

void InstallSubstitutes() {
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    for (const char* family : {"Tahoma", "Verdana", "MS Sans Serif"}) {
        QFont::insertSubstitutions(family, {"DejaVu Sans", "Liberation Sans"});
    }
}

}  // namespace

Qt::Alignment ToQt(table::Align align) {
    switch (align) {
    case table::Align::Left: return Qt::AlignLeft;
    case table::Align::Centre: return Qt::AlignHCenter;
    case table::Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QFont ToQt(const table::Font& font) {
    // Substitutes are process-wide in Qt; installing them on first use means no window can forget it.
    InstallOnce<&InstallSubstitutes>();
    QFont qt(QString::fromLatin1(font.family));
    qt.setPixelSize(font.pixelSize);
    qt.setBold(font.bold);
    qt.setUnderline(font.underline);
    return qt;
}

}  // namespace valimbo::ui

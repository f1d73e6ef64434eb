#include "platform/MessageBox.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

#include "platform/FromTable.h"

namespace valimbo::ui {

namespace {

// The dots per inch that the window manager's fonts are drawn at, on the box's screen. On X, where
// Xft.dpi is unset, that is the X screen's own resolution, which Qt does not use: Qt's logical
// resolution stands for Xft.dpi where it is set. The larger of the two never leaves a title short.
double TitleDotsPerInch(const QScreen& screen) {
    double dpi = screen.logicalDotsPerInchY() * screen.devicePixelRatio();
    // Qt answers for X on any platform; only its xcb platform has a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr) {
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (root != nullptr && root->height_in_millimeters > 0)
            dpi = std::max(dpi, root->height_in_pixels * 25.4 / root->height_in_millimeters);
    }
    return dpi;
}

// The box's least width, in its own pixels, at which the window manager shows its whole title.
int WidthForTitle(const QMessageBox& box) {
    const table::TitleBar& bar = table::BoxTitleBar;
    const QScreen& screen = *box.screen();
    const double scale = screen.devicePixelRatio();
    // The title's size in the box's pixels, which the scale makes larger than the window manager's.
    const double pixels = bar.points * TitleDotsPerInch(screen) / 72 / scale;
    // Qt gives small fonts whole pixel sizes: the exact advance is measured large and scaled down.
    constexpr int Large = 1000;
    QFont font(QString::fromLatin1(bar.family));
    font.setBold(bar.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(Large);
    const QString title = box.windowTitle();
    // The window manager hints its letters, each advance rounded to whole pixels: up to half a pixel
    // more for each letter than the exact advance.
    const double width =
        QFontMetricsF(font).horizontalAdvance(title) * pixels / Large + 0.5 * title.size() / scale;
    return static_cast<int>(std::ceil(width + bar.beside / scale));
}

// Text buttons only, as the system's own boxes have; the generic style on X would put icons on them.
// Buttons read the style when they are made, so it is set before they are added. The words are the
// game's, whatever the locale's language; a spacer keeps the box as wide as its title needs, since the
// box sets its own size from its layout when it is shown.
void MakeButtons(QMessageBox& box, QMessageBox::StandardButtons buttons, const table::Texts& texts) {
    box.setStyleSheet("QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }");
    box.setStandardButtons(buttons);
    for (const auto& [which, word] : {std::pair{QMessageBox::Yes, table::Text::YesButton},
                                      {QMessageBox::No, table::Text::NoButton},
                                      {QMessageBox::Ok, table::Text::OkButton}}) {
        if (QAbstractButton* button = box.button(which)) button->setText(ToQt(texts[word]));
    }
    auto* grid = static_cast<QGridLayout*>(box.layout());
    const QMargins margins = grid->contentsMargins();
    const int width = WidthForTitle(box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

bool AskYesNo(QWidget& owner, const QString& text, const QString& caption, const table::Texts& texts) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, &owner);
    MakeButtons(box, QMessageBox::Yes | QMessageBox::No, texts);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Inform(QWidget& owner, const QString& text, const QString& caption, const table::Texts& texts) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::NoButton, &owner);
    MakeButtons(box, QMessageBox::Ok, texts);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void TellFault(const QString& text, const QString& caption, const table::Texts& texts) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton);
    MakeButtons(box, QMessageBox::Ok, texts);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace valimbo::ui

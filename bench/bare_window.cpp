// The bare window that the program's start-up and memory are measured against: a window of the
// game's size, frame, colour and fonts holding the same 71 controls of our own kinds (45 labels,
// 23 pictures, 3 buttons), shown with the captions that the dealt board shows, but no game: no deal,
// and blank pictures with no numbers painted on them.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "Layout.h"
#include "core/Prizes.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Picture.h"

using valimbo::CaseCount;
using valimbo::ui::DesignFont;
using valimbo::ui::TButton;
using valimbo::ui::TImage;
using valimbo::ui::TLabel;

namespace {

namespace layout = valimbo::layout;

QImage Blank(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(253, 253, 253));
    picture.setPixelColor(0, height - 1, QColor(255, 0, 255));
    return picture;
}

void AddPicture(QWidget& owner, const QPoint& place, const QImage& picture, bool shown) {
    auto* image = new TImage(&owner);
    image->move(place);
    image->SetPicture(picture);
    image->setVisible(shown);
}

void AddLabel(QWidget& owner, const QRect& box, const QFont& font, const QColor& text,
              const QColor& background, const QString& caption, bool shown) {
    auto* label = new TLabel(&owner);
    label->setGeometry(box);
    label->setFont(font);
    label->SetAlignment(Qt::AlignHCenter);
    label->SetFontColor(text);
    label->SetColor(background);
    label->SetCaption(caption);
    label->setVisible(shown);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Bare window");
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(layout::WindowSize);
    window.move(layout::WindowPlace);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, layout::Cream);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.setFont(DesignFont("Tahoma", 11));

    const QImage horizontal = Blank(46, 32);
    const QImage vertical = Blank(32, 46);
    for (int slot = 1; slot <= CaseCount; ++slot) {
        AddPicture(window, layout::CasePlace(slot), slot <= layout::TopRowSlots ? horizontal : vertical,
                   true);
    }
    AddPicture(window, layout::PlayerCasePlace, horizontal, false);

    const QString hidden = "3000000";
    const QFont prize = DesignFont("Courier New", 11);
    for (int slot = 1; slot <= CaseCount; ++slot) {
        AddLabel(window, layout::PrizeLabelBox(slot), prize, Qt::black, layout::Cream, hidden, false);
    }
    const QFont board = DesignFont("Courier New", 13, true);
    for (int k = 1; k <= CaseCount; ++k) {
        AddLabel(window, layout::BoardEntryBox(k), board, Qt::white, layout::BoardGrey,
                 QString::fromStdString(valimbo::PrizeText(valimbo::PrizeTable[k])), true);
    }
    auto* prompt = new TLabel(&window, true);
    prompt->move(layout::PromptBox.topLeft());
    prompt->setFont(DesignFont("Verdana", 19, true));
    prompt->SetFontColor(QColor(255, 0, 0));
    prompt->SetColor(layout::Cream);
    prompt->SetCaption(QString::fromUtf8("Выбери свой чемодан"));
    prompt->show();

    for (const layout::ButtonRow& row : layout::Buttons) new TButton(&window, row.caption, row.box);

    window.show();
    window.activateWindow();
    return QApplication::exec();
}

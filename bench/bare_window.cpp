// The bare window that the program's start-up and memory are measured against: a window of the
// game's size, frame, colour and fonts, all from the table, holding the same 71 controls of our own
// kinds (45 labels, 23 pictures, 3 buttons), shown with the captions that the dealt board shows and
// the face numbers painted in their font, but no game: no deal, and blank pictures without the art.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include "art/CaseArt.h"
#include "core/Prizes.h"
#include "platform/Button.h"
#include "platform/FromTable.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "table/Geometry.h"
#include "table/Look.h"
#include "table/Texts.h"

using valimbo::CaseCount;
using valimbo::ui::TButton;
using valimbo::ui::TImage;
using valimbo::ui::TLabel;

namespace {

namespace table = valimbo::table;
using valimbo::ui::ToQt;

QImage Blank(const table::Size& size) {
    QImage picture(size.width, size.height, QImage::Format_RGB32);
    picture.fill(ToQt(table::FaceBackground));
    constexpr valimbo::art::Rgb key = valimbo::art::kKey;
    picture.setPixelColor(0, size.height - 1, QColor(key.r, key.g, key.b));
    return picture;
}

TImage& AddPicture(QWidget& owner, const QPoint& place, const QImage& picture, bool shown) {
    auto* image = new TImage(&owner);
    image->move(place);
    image->SetPicture(picture);
    image->setVisible(shown);
    return *image;
}

void AddLabel(QWidget& owner, const table::Box& box, const table::LabelLook& look, const QString& caption,
              bool shown) {
    auto* label = new TLabel(&owner);
    label->setGeometry(ToQt(box));
    label->SetLook(look);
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
    window.setFixedSize(ToQt(table::MainWindowSize));
    window.move(ToQt(table::MainWindowPlace));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, ToQt(table::Cream));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.setFont(ToQt(table::WindowFont));

    const QImage horizontal = Blank(table::LyingCase);
    const QImage vertical = Blank(table::StandingCase);
    for (int slot = 1; slot <= CaseCount; ++slot) {
        const bool lying = table::LiesFlat(slot);
        TImage& image =
            AddPicture(window, ToQt(table::CaseBox(slot).TopLeft()), lying ? horizontal : vertical, true);
        valimbo::ui::PaintFaceNumbers(image, lying, {slot});
    }
    AddPicture(window, ToQt(table::PlayerCaseBox(false).TopLeft()), horizontal, false);

    const QString hidden = QString::fromLatin1(table::LayoutCaption);
    for (int slot = 1; slot <= CaseCount; ++slot)
        AddLabel(window, table::PrizeLabelBox(slot), table::PrizeLabelLook, hidden, false);
    const table::Texts texts(table::Language::Russian);
    for (int k = 1; k <= CaseCount; ++k) {
        AddLabel(window, table::BoardEntryBox(k), table::BoardEntryLook, ToQt(valimbo::PrizeWords(k, texts)),
                 true);
    }
    auto* prompt = new TLabel(&window, true);
    prompt->move(ToQt(table::PromptBox.TopLeft()));
    prompt->SetLook(table::PromptLook);
    prompt->SetCaption(ToQt(texts[table::Text::PickPrompt]));
    prompt->show();

    for (const table::ButtonRow& row : table::Buttons)
        new TButton(&window, ToQt(texts[row.caption]), ToQt(row.box));

    window.show();
    window.activateWindow();
    return QApplication::exec();
}

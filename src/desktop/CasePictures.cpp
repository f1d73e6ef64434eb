#include "CasePictures.h"

#include <map>
#include <utility>

namespace valimbo::ui {

namespace {

QImage ToImage(const art::Picture& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            const art::Rgb c = picture.At(x, y);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace

QImage CaseBitmap(art::CaseKind kind) {
    static const QImage horizontal = BuiltInBitmap(":/resources/case_horizontal.bmp");
    static const QImage vertical = BuiltInBitmap(":/resources/case_vertical.bmp");
    return kind == art::CaseKind::kHorizontal ? horizontal : vertical;
}

QImage CaseArtAt(art::CaseKind kind, qreal scale) {
    // The GUI thread's alone, like every picture.
    static std::map<std::pair<art::CaseKind, qreal>, QImage> drawn;
    QImage& art = drawn[{kind, scale}];
    if (art.isNull()) {
        art = SeeThrough(ToImage(art::DrawCase(kind, scale)))
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        art.setDevicePixelRatio(scale);
    }
    return art;
}

void SetCasePicture(TImage& image, art::CaseKind kind) {
    image.SetPicture(CaseBitmap(kind), [kind](qreal scale) { return CaseArtAt(kind, scale); });
}

}  // namespace valimbo::ui

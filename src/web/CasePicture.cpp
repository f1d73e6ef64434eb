#include "CasePicture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Dom.h"
#include "PageImports.h"
#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::web {

namespace {

std::vector<std::uint8_t> Rgba(const art::Picture& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(picture.Width() * picture.Height() * 4));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const art::Rgb pixel = picture.At(x, y);
            rgba.insert(rgba.end(), {pixel.r, pixel.g, pixel.b,
                                     pixel == art::kKey ? std::uint8_t{0} : std::uint8_t{255}});
        }
    }
    return rgba;
}

}  // namespace

CanvasArt RenderCase(art::CaseKind kind, double scale) {
    scale = std::max(1.0, scale);
    const art::Picture picture = art::DrawCase(kind, scale);
    return {scale, picture.Width(), picture.Height(), Rgba(picture)};
}

void CasePicture::Draw(double scale, const std::vector<int>& numbers) {
    Draw(RenderCase(kind_, scale), numbers);
}

void CasePicture::Draw(const CanvasArt& art, const std::vector<int>& numbers) {
    scale_ = art.scale;
    vb_pixels(canvas_.c_str(), art.rgba.data(), art.width, art.height);
    for (const int number : numbers) PaintNumber(number);
}

void CasePicture::PaintNumber(int number) const {
    const std::string text = std::to_string(number);
    const std::string font = FontCss(table::FaceFont);
    const int width = FaceTextWidth(number);
    const table::Box& square = table::FaceSquare;
    const std::string background = ColourCss(table::FaceBackground);
    vb_fill(canvas_.c_str(), scale_, square.left, square.top, square.width, square.height,
            background.c_str());
    const table::Point place = table::FaceTextPlace(kind_ == art::CaseKind::kHorizontal, width);
    vb_opaque_text(canvas_.c_str(), scale_, place.x, place.y, width, FaceAscent() + FaceDescent(),
                   FaceAscent(), font.c_str(), text.c_str(), ColourCss(table::FaceText).c_str(),
                   background.c_str());
}

void CasePicture::CopyFrom(const CasePicture& other) {
    kind_ = other.kind_;
    scale_ = other.scale_;
    vb_copy_canvas(other.canvas_.c_str(), canvas_.c_str());
}

}  // namespace valimbo::web

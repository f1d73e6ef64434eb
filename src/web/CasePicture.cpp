/*
 * Renders case art to pixels and hands it to the page by kind, then fills canvases from it and
 * paints face numbers on top. RenderCase has to run before the Draw that takes its CanvasArt. That
 * Draw records the art's scale, by which PaintNumber places everything afterwards.
 */
#include "CasePicture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Dom.h"
#include "PageImports.h"
#include "table/Checked.h"
#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::web {

namespace {

std::vector<std::uint8_t> Rgba(const art::Picture& picture) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture.Width() * picture.Height()) * 4);
    std::size_t at = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const art::Rgb pixel = picture.At(x, y);
            rgba[at++] = pixel.r;
            rgba[at++] = pixel.g;
            rgba[at++] = pixel.b;
            // Alpha is all or nothing: 0 for an exact match with the key colour, 255 for any other
            // pixel.
            rgba[at++] = pixel == art::kKey ? 0 : 255;
        }
    }
    return rgba;
}

CaseArt ArtOf(art::CaseKind kind) {
    return kind == art::CaseKind::kHorizontal ? CaseArt::Lying : CaseArt::Standing;
}

}  // namespace

CanvasArt RenderCase(art::CaseKind kind, double scale) {
    // A scale of 0.5 becomes 1, and the raised value is returned so that numbers match the art.
    scale = std::max(1.0, scale);
    const art::Picture picture = art::DrawCase(kind, scale);
    // The pixel buffer is a temporary, valid only until this call returns.
    vb_art(ArtOf(kind), Rgba(picture).data(), picture.Width(), picture.Height());
    return {kind, scale};
}

void CasePicture::Draw(double scale, const std::vector<int>& numbers) {
    Draw(RenderCase(kind_, scale), numbers);
}

void CasePicture::Draw(const CanvasArt& art, const std::vector<int>& numbers) {
    // The page is told only the kind below, so art of the other kind would leave scale_ wrong for
    // the pixels.
    VALIMBO_CHECK(art.kind == kind_);
    scale_ = art.scale;
    vb_pixels(canvas_.c_str(), ArtOf(kind_));
    for (const int number : numbers) PaintNumber(number);
}

void CasePicture::PaintNumber(int number) const {
    const std::string text = std::to_string(number);
    const std::string font = FontCss(table::FaceFont);
    // Computed from font metrics: 12 gives 2 * 1139 * 11 / 2048, rounded to 12 logical pixels.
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
    // Numbers painted later on the copy need the scale its pixels were drawn at.
    scale_ = other.scale_;
    vb_copy_canvas(other.canvas_.c_str(), canvas_.c_str());
}

}  // namespace valimbo::web

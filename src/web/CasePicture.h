// A case picture on a canvas: the case art drawn at the device's pixels, and face numbers painted on
// it. Which numbers a face shows is the presenter's to say; a new scale draws the picture again with them.
#pragma once

#include <string>
#include <vector>

#include "art/CaseArt.h"

namespace valimbo::web {

// The art of one kind of case at one scale, as the page keeps it: drawn once for every case it shows,
// until the art of its kind is drawn again.
struct CanvasArt {
    art::CaseKind kind;
    double scale;  // at least 1
};

// Draws the art of a kind at scale (device pixels per logical pixel) and hands it to the page, the key
// colour see-through.
CanvasArt RenderCase(art::CaseKind kind, double scale);

class CasePicture {
public:
    CasePicture(std::string canvas, art::CaseKind kind) : canvas_(std::move(canvas)), kind_(kind) {}

    // Draws the art at scale (device pixels per logical pixel) and paints the numbers on it, oldest first.
    void Draw(double scale, const std::vector<int>& numbers = {});
    // The same with the art of this picture's kind that the page was given last.
    void Draw(const CanvasArt& art, const std::vector<int>& numbers = {});
    art::CaseKind Kind() const { return kind_; }
    // A white square, then the number in its opaque white cell centred on the face; nothing else of
    // an earlier number is erased.
    void PaintNumber(int number) const;
    // Becomes a copy of other's picture, numbers and all.
    void CopyFrom(const CasePicture& other);

private:
    std::string canvas_;
    art::CaseKind kind_;
    double scale_ = 1;
};

}  // namespace valimbo::web

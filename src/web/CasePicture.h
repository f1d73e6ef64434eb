// A case picture on a canvas: the case art drawn at the device's pixels, and face numbers painted on
// it. Which numbers a face shows is the presenter's to say; a new scale draws the picture again with them.
#pragma once

#include <string>
#include <vector>

#include "art/CaseArt.h"

namespace valimbo::web {

class CasePicture {
public:
    CasePicture(std::string canvas, art::CaseKind kind) : canvas_(std::move(canvas)), kind_(kind) {}

    // Draws the art at scale (device pixels per logical pixel) and paints the numbers on it, oldest first.
    void Draw(double scale, const std::vector<int>& numbers = {});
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

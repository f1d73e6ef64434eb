// A case picture on a canvas: the case art drawn at the device's pixels and the face numbers painted
// on it since, kept so that a new scale draws the same picture again, sharp.
#pragma once

#include <string>
#include <vector>

#include "art/CaseArt.h"

namespace valimbo::web {

class CasePicture {
public:
    CasePicture(std::string canvas, art::CaseKind kind) : canvas_(std::move(canvas)), kind_(kind) {}

    // Draws the art at scale (device pixels per logical pixel) and paints the numbers again.
    void Draw(double scale);
    // A white square, then the number in its opaque white cell centred on the face; nothing else of
    // an earlier number is erased.
    void PaintNumber(int number);
    // Becomes a copy of other's picture, numbers and all.
    void CopyFrom(const CasePicture& other);

private:
    struct Number {
        int value;
        int left;   // of the text's cell, whose height is the font's and the same for every number
        int width;  // of the text
    };
    void Paint(const Number& number) const;

    std::string canvas_;
    art::CaseKind kind_;
    double scale_ = 1;
    std::vector<Number> numbers_;  // the painted ones whose remains can still show, oldest first
};

}  // namespace valimbo::web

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

    // Draws the art at scale (device pixels per logical pixel) and paints the numbers on it, oldest
    // first: for each a white square, then the number in its opaque white cell centred on the face,
    // nothing else of an earlier number erased.
    void Draw(double scale, const std::vector<int>& numbers = {});
    // The same with the art of this picture's kind that the page was given last.
    void Draw(const CanvasArt& art, const std::vector<int>& numbers = {});
    art::CaseKind Kind() const { return kind_; }
    // Paints a number over the picture as it is (drawn at least once).
    void PaintOver(int number) const;
    // Drawn at least once: a picture never drawn shows nothing yet, and has nothing to draw anew.
    bool Drawn() const { return drawn_; }
    // Becomes a copy of other's picture, numbers and all.
    void CopyFrom(const CasePicture& other);

private:
    void Paint(int number) const;  // on the drawing

    std::string canvas_;
    double scale_ = 1;
    art::CaseKind kind_;
    bool drawn_ = false;
};

}  // namespace valimbo::web

// The art of the two case pictures, drawn pixel by pixel at any scale of the screen, without Qt.
// At scale 1 it is the committed pictures; at other scales the same drawing at a finer grain.
#pragma once

#include <cstdint>
#include <vector>

namespace valimbo::art {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// See-through in the window; the picture shows it nowhere but at its outermost corner pixels.
constexpr Rgb kKey{255, 0, 255};

enum class CaseKind { kHorizontal, kVertical };

// Pixels in rows from the top, each row from the left.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb& At(int x, int y) { return pixels_[y * width_ + x]; }
    Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// The number of screen pixels that `logical` pixels span at scale: logical * scale, rounded.
int ScreenPixels(int logical, double scale);

// The case at scale (1 for the 46 x 32 or 32 x 46 picture itself, 2 for twice as fine, 1.5 ...),
// ScreenPixels of its logical size on each side. Scale is at least 1.
Picture DrawCase(CaseKind kind, double scale);

}  // namespace valimbo::art

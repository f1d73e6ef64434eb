// The case pictures' art. Every measure of the drawing is in logical pixels; a Grain turns places
// into screen pixels, and its one-pixel lines into lines of a whole number of pixels.
#include "art/CaseArt.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace valimbo::art {

namespace {

constexpr Rgb kFace{253, 253, 253};
constexpr Rgb kGuard{0, 0, 0};
constexpr Rgb kGuardShine{88, 90, 96};
constexpr Rgb kOutline{58, 60, 66};
constexpr Rgb kShellLit{196, 199, 205};
constexpr Rgb kShell{150, 153, 160};
constexpr Rgb kShellShade{114, 117, 124};
constexpr Rgb kRecessShadow{100, 103, 110};
// The lit walls of the recess below and right of the face, from the face outward; all stay light,
// since a number's white square can reach past the face on those sides.
constexpr Rgb kRecessLit[] = {{242, 243, 245}, {229, 231, 234}, {214, 216, 221}};
constexpr Rgb kFitting{30, 31, 35};
constexpr Rgb kFittingShine{84, 87, 94};

constexpr int kGuardSide = 6;
constexpr int kFootLength = 6;
constexpr int kFootDepth = 3;
constexpr int kFootInset = 8;

struct Box {  // logical pixels, edges included
    int left, top, right, bottom;
};

enum class Side { kBottom, kLeft };

struct CaseLook {
    int width, height;
    Box face;
    Side fittings;
};

constexpr CaseLook Look(CaseKind kind) {
    return kind == CaseKind::kHorizontal ? CaseLook{46, 32, {6, 5, 40, 25}, Side::kBottom}
                                         : CaseLook{32, 46, {6, 5, 26, 39}, Side::kLeft};
}

// Logical measures in screen pixels at one scale.
class Grain {
public:
    explicit Grain(double scale)
        : scale_(scale), line_(std::max(1, At(1))), corner_(std::max(1, static_cast<int>(scale))) {}
    // Where a logical edge lies, or how long a logical span is.
    int At(int logical) const { return ScreenPixels(logical, scale_); }
    // How thick a one-pixel line of the drawing is.
    int Line() const { return line_; }
    // How wide the see-through corner is: the screen pixels wholly inside the outermost logical one.
    int Corner() const { return corner_; }

private:
    double scale_;
    int line_;
    int corner_;
};

// The shell: a dark outline, lit on its top and left edges and shaded on its bottom and right.
void DrawShell(Picture& p, const Grain& g) {
    const int w = p.Width(), h = p.Height(), line = g.Line();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            Rgb c = kShell;
            if (edge < line) {
                c = kOutline;
            } else if (edge < 2 * line) {
                const bool lit = (x < 2 * line || y < 2 * line) && x < w - 2 * line && y < h - 2 * line;
                c = lit ? kShellLit : kShellShade;
            }
            p.At(x, y) = c;
        }
    }
}

// The face sits in a shallow recess lit from the top-left: a dark line along its upper and left
// edges, light walls below and right of it.
void DrawFace(Picture& p, const Grain& g, const Box& face) {
    const int left = g.At(face.left), top = g.At(face.top);
    const int right = g.At(face.right + 1), bottom = g.At(face.bottom + 1);  // just past the face
    const int shadow = g.Line();
    const int walls = g.At(std::size(kRecessLit));
    // How far out a pixel lies along one axis: -1 in the shadow, 0 over the face, else its wall.
    const auto out = [&](int at, int first, int past) {
        if (at < first) return -1;
        if (at < past) return 0;
        return static_cast<int>((at - past) * std::size(kRecessLit) / walls) + 1;
    };
    for (int y = top - shadow; y < bottom + walls; ++y) {
        for (int x = left - shadow; x < right + walls; ++x) {
            const int ox = out(x, left, right);
            const int oy = out(y, top, bottom);
            const int wall = std::max(ox, oy);
            if (ox == 0 && oy == 0) {
                p.At(x, y) = kFace;
            } else if (wall > 0) {
                p.At(x, y) = kRecessLit[wall - 1];
            } else {
                p.At(x, y) = kRecessShadow;
            }
        }
    }
}

// Two small feet on one long side, kFootInset pixels from either end of it, each other's mirror.
void DrawFittings(Picture& p, const Grain& g, Side side) {
    const bool bottom = side == Side::kBottom;
    const int length = bottom ? p.Width() : p.Height();
    const int across = bottom ? p.Height() : p.Width();
    const int first = g.At(kFootInset), past = g.At(kFootInset + kFootLength);
    const int depthOf = g.At(kFootDepth), line = g.Line();
    for (int along = first; along < past; ++along) {
        for (int depth = 0; depth < depthOf; ++depth) {  // depth 0 is the picture's edge
            const bool end = along < first + line || along >= past - line;
            if (depth < line && end) continue;  // rounds the foot off
            const Rgb c = depth >= depthOf - line ? kFittingShine : kFitting;
            for (int at : {along, length - 1 - along}) {
                if (bottom) {
                    p.At(at, across - 1 - depth) = c;
                } else {
                    p.At(depth, at) = c;
                }
            }
        }
    }
}

// Black corner guards, each a right triangle with legs of kGuardSide pixels; the outermost pixel of
// three corners is the key colour, so those corners look rounded in the window.
void DrawGuards(Picture& p, const Grain& g) {
    const int w = p.Width(), h = p.Height(), line = g.Line(), keyed = g.Corner();
    const int last = g.At(kGuardSide) - 1;  // the greatest i + j of the triangle's pixels
    struct Corner {
        int x, y, dx, dy;
        bool keyed;
    };
    const Corner corners[] = {
        {0, 0, 1, 1, true},
        {w - 1, 0, -1, 1, false},
        {0, h - 1, 1, -1, true},
        {w - 1, h - 1, -1, -1, true},
    };
    for (const Corner& c : corners) {
        for (int j = 0; j <= last; ++j) {
            for (int i = 0; i + j <= last; ++i) {
                Rgb colour = i + j > last - line ? kGuardShine : kGuard;
                if (i < keyed && j < keyed && c.keyed) colour = kKey;
                p.At(c.x + i * c.dx, c.y + j * c.dy) = colour;
            }
        }
    }
}

}  // namespace

int ScreenPixels(int logical, double scale) {
    return static_cast<int>(std::floor(logical * scale + 0.5));
}

Picture DrawCase(CaseKind kind, double scale) {
    const CaseLook look = Look(kind);
    const Grain grain(std::max(1.0, scale));
    Picture p(grain.At(look.width), grain.At(look.height));
    DrawShell(p, grain);
    DrawFace(p, grain, look.face);
    DrawFittings(p, grain, look.fittings);
    DrawGuards(p, grain);
    return p;
}

}  // namespace valimbo::art

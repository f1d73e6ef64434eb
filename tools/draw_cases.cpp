// Draws the two case pictures of the board and writes them as 24-bit BMP files into the directory
// given on the command line, at scale 1 unless a scale follows it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "art/CaseArt.h"

namespace {

using valimbo::art::CaseKind;
using valimbo::art::Picture;
using valimbo::art::Rgb;

struct CaseFile {
    const char* name;
    CaseKind kind;
};

constexpr CaseFile kCases[] = {
    {"case_horizontal.bmp", CaseKind::kHorizontal},
    {"case_vertical.bmp", CaseKind::kVertical},
};

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An uncompressed 24-bit BMP with a BITMAPINFOHEADER; rows bottom-up, each padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const Picture& p) {
    constexpr std::uint32_t kHeaders = 14 + 40;
    const std::uint32_t stride = (3 * p.Width() + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * p.Height();
    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, kHeaders + imageSize, 4);
    PutLittleEndian(out, 0, 4);  // reserved
    PutLittleEndian(out, kHeaders, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, p.Width(), 4);
    PutLittleEndian(out, p.Height(), 4);  // positive: bottom-up
    PutLittleEndian(out, 1, 2);           // planes
    PutLittleEndian(out, 24, 2);          // bits per pixel
    PutLittleEndian(out, 0, 4);           // BI_RGB, no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 3780, 4);  // 96 dpi, in pixels per metre
    PutLittleEndian(out, 3780, 4);
    PutLittleEndian(out, 0, 4);  // colours used
    PutLittleEndian(out, 0, 4);  // important colours
    for (int y = p.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < p.Width(); ++x) {
            const Rgb c = p.At(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.resize(out.size() + stride - 3 * p.Width(), 0);
    }
    return out;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

// A scale other than 1 draws the pictures as a screen of that scale shows them (for the icons).
std::optional<double> ScaleArgument(int argc, char** argv) {
    if (argc == 2) return 1;
    if (argc != 3) return std::nullopt;
    char* end = nullptr;
    const double scale = std::strtod(argv[2], &end);
    if (*end != '\0' || !(scale >= 1 && scale <= 16)) return std::nullopt;
    return scale;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<double> scale = ScaleArgument(argc, argv);
    if (!scale) {
        std::fprintf(stderr, "usage: draw_cases OUTPUT_DIRECTORY [SCALE from 1 to 16]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "draw_cases: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    for (const CaseFile& file : kCases) {
        const std::filesystem::path path = dir / file.name;
        if (!WriteFile(path, EncodeBmp(valimbo::art::DrawCase(file.kind, *scale)))) {
            std::fprintf(stderr, "draw_cases: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

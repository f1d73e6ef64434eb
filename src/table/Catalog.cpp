/*
 * Finds a text's translation by binary search directly in the bytes of a compiled gettext catalog,
 * and picks the language out of a catalog's header. The catalog is parsed afresh on each lookup
 * and nothing is copied, so a returned view points into the catalog or into the caller's text and
 * lives no longer than those bytes. Reads of numbers go through one bounds-checked function, so a
 * truncated catalog yields the untranslated text.
 */
#include "table/Catalog.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "table/Texts.h"

namespace valimbo::table {

namespace {

// A .mo file: a magic number that also tells its byte order, a revision, the number of texts, and
// where the tables of the texts and of their translations begin; each table's entry is a length and
// the offset of its string, the texts sorted as strcmp orders them.
class MoFile {
public:
    explicit MoFile(std::span<const unsigned char> bytes) : bytes_(bytes) {
        // Read as little-endian on any machine: the bytes DE 12 04 95 give Magic, the reverse
        // order SwappedMagic.
        const std::optional<std::uint32_t> magic = Word(0, false);
        if (!magic) return;
        if (*magic == Magic) {
            valid_ = true;
        } else if (*magic == SwappedMagic) {
            valid_ = swapped_ = true;
        }
        // A count of 0 for an invalid file keeps Find from entering its loop.
        count_ = valid_ ? Word(8).value_or(0) : 0;
        originals_ = valid_ ? Word(12).value_or(0) : 0;
        translations_ = valid_ ? Word(16).value_or(0) : 0;
    }

    std::optional<std::string_view> Find(std::string_view text) const {
        std::uint32_t low = 0;
        std::uint32_t high = count_;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const std::optional<std::string_view> original = String(originals_, middle);
            if (!original) return std::nullopt;
            if (*original == text) return String(translations_, middle);
            // string_view compares chars as unsigned bytes, which agrees with strcmp's order for
            // UTF-8 too.
            if (*original < text) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint32_t Magic = 0x950412de;
    static constexpr std::uint32_t SwappedMagic = 0xde120495;

    std::optional<std::uint32_t> Word(std::size_t at) const { return Word(at, swapped_); }
    std::optional<std::uint32_t> Word(std::size_t at, bool swapped) const {
        // Testing at first keeps the subtraction from wrapping; of 10 bytes, 6 is the last place a
        // word fits.
        if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t byte = bytes_[at + static_cast<std::size_t>(swapped ? i : 3 - i)];
            word = (word << 8) | byte;
        }
        return word;
    }

    // The index-th string of the table at table.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
        // Entries take 8 bytes: index 3 of a table at 28 has its length at 52 and its offset at
        // 56.
        const std::size_t entry = table + static_cast<std::size_t>(index) * 8;
        const std::optional<std::uint32_t> length = Word(entry);
        const std::optional<std::uint32_t> offset = Word(entry + 4);
        if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length)
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
    }

    std::span<const unsigned char> bytes_;
    bool valid_ = false;
    bool swapped_ = false;
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;
    std::uint32_t translations_ = 0;
};

}  // namespace

std::string_view Translated(std::span<const unsigned char> catalog, std::string_view text) {
    const std::optional<std::string_view> found = MoFile(catalog).Find(text);
    return found && !found->empty() ? *found : text;
}

Language LanguageOfHeader(std::string_view header) {
    constexpr std::string_view field = "Language: ";
    for (std::size_t line = 0; line < header.size();) {
        // A last line without a newline gives npos, cut here to the header's end; line then passes
        // size() and the loop stops.
        const std::size_t end = std::min(header.find('\n', line), header.size());
        const std::string_view text = header.substr(line, end - line);
        if (text.starts_with(field)) return LanguageFromTag(text.substr(field.size()), Language::Russian);
        line = end + 1;
    }
    return Language::Russian;
}

}  // namespace valimbo::table

/*
 * Turns the text of a .fnt file into glyph, kerning and page tables and shares the finished fonts
 * by file name. get looks in the cache, then reads the file and passes its text to parse, which
 * cuts it into lines, has splitLine break each into a tag and its values, and fills the font
 * according to the tag. A bad page, char or kerning line costs only itself, while a font without
 * glyphs is rejected as a whole. The find and get methods of the font then only read these tables.
 */
#include "engine/render/BitmapFont.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Points and pixels of a font page: far beyond any real texture, small enough for exact float sums.
constexpr float kMaxMeasure = 65536.0f;
constexpr long kMaxCodePoint = 0x10FFFF;
constexpr long kMaxPage = 255;

// Built on first use, so it is ready even if another static object's constructor asks for a font.
// Neither this map nor the set below is locked.
std::unordered_map<std::string, std::shared_ptr<BitmapFont>>& fonts() {
    static std::unordered_map<std::string, std::shared_ptr<BitmapFont>> s_fonts;
    return s_fonts;
}

// Names of missing files already logged; clearCache leaves them in place, so clearing the fonts
// does not repeat the message.
std::set<std::string>& reportedFiles() {
    static std::set<std::string> s_reported;
    return s_reported;
}

// One line of the format: a tag, then key=value pairs; a value may be quoted and hold spaces.
struct FntLine {
    std::string tag;
    std::unordered_map<std::string, std::string> values;

    bool has(const char* key) const { return values.count(key) != 0; }
    // A missing value reads as 0; one that is not a finite number, or lies beyond any glyph's size, as nothing.
    std::optional<float> number(const char* key) const {
        auto found = values.find(key);
        if (found == values.end()) {
            return 0.0f;
        }
        const float value = std::strtof(found->second.c_str(), nullptr);
        if (!std::isfinite(value) || std::fabs(value) > kMaxMeasure) {
            return std::nullopt;
        }
        return value;
    }
    // A whole number from first to last; nothing when it is missing, not a number or outside that range.
    std::optional<long> whole(const char* key, long first, long last) const {
        auto found = values.find(key);
        if (found == values.end()) {
            return std::nullopt;
        }
        const char* text = found->second.c_str();
        char* end = nullptr;
        // strtol sets errno on overflow but does not reset it on success, so an older ERANGE would
        // otherwise reject a good number. If end has not moved, there were no digits at all.
        errno = 0;
        const long value = std::strtol(text, &end, 10);
        if (end == text || errno == ERANGE || value < first || value > last) {
            return std::nullopt;
        }
        return value;
    }
    std::string text(const char* key) const {
        auto found = values.find(key);
        return found == values.end() ? std::string{} : found->second;
    }
};

// Walks the line once with a single index: first the tag up to a blank, then pairs until the end.
// For `page id=0 file="my font.png"` the tag is page and the values are id → 0 and file → my
// font.png, without the quotes.
FntLine splitLine(std::string_view line) {
    FntLine result;
    size_t i = 0;
    auto skipSpaces = [&] {
        // A carriage return counts as a blank, so lines ending in CRLF read like those ending in
        // LF.
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        result.tag.push_back(line[i++]);
    }
    while (true) {
        skipSpaces();
        if (i >= line.size()) {
            break;
        }
        std::string key;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') {
            key.push_back(line[i++]);
        }
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                ++i;
                while (i < line.size() && line[i] != '"') {
                    value.push_back(line[i++]);
                }
                // Steps over the closing quote. If it is missing, the index ends one past the
                // line's size, which is why the loops test with < and >= rather than for equality.
                ++i;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                    value.push_back(line[i++]);
                }
            }
        }
        // A key without "=" is stored with an empty value, so has() is true for it; a repeated key
        // keeps its last value.
        result.values[key] = value;
    }
    return result;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash stays on, so a file name can be appended directly: "fonts/a.fnt" gives "fonts/". A
    // bare name gives an empty string.
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& fntFile) {
    auto found = fonts().find(fntFile);
    if (found != fonts().end()) {
        return found->second;
    }
    FileUtils& files = FileUtils::getInstance();
    std::shared_ptr<BitmapFont> font;
    if (files.isFileExist(fntFile)) {
        font = parse(files.getStringFromFile(fntFile), fntFile);
    } else if (reportedFiles().insert(fntFile).second) {
        log("BitmapFont: \"%s\" not found", fntFile.c_str());
    }
    // Only a finished font is cached, so a name that failed is tried again at the next call.
    if (font) {
        fonts().emplace(fntFile, font);
    }
    return font;
}

void BitmapFont::clearCache() {
    // Drops only the cache's share; a font that someone still holds lives on, along with its
    // pages, and the next get builds a new one.
    fonts().clear();
}

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& fileName) {
    auto font = std::make_shared<BitmapFont>();
    const std::string folder = folderOf(FileUtils::getInstance().fullPathForFilename(fileName));
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const FntLine line = splitLine(text.substr(start, end - start));
        // Moved on before the line is handled, because the branches below use continue and would
        // otherwise read the same line forever.
        start = end + 1;
        ++lineNumber;
        if (line.tag == "info") {
            // The sign is dropped, so size=-32 and size=32 both give 32.
            font->m_fontSize = std::fabs(line.number("size").value_or(0.0f));
        } else if (line.tag == "common") {
            font->m_lineHeight = line.number("lineHeight").value_or(0.0f);
        } else if (line.tag == "page") {
            // The value -1 stands for a missing or out-of-range id, which the check below rejects.
            const int id = static_cast<int>(line.whole("id", 0, kMaxPage).value_or(-1));
            const std::string file = line.text("file");
            if (id < 0 || file.empty()) {
                log("BitmapFont: %s line %d: a page needs id 0..255 and a file; skipped", fileName.c_str(), lineNumber);
                continue;
            }
            const std::string beside = folder + file;
            Texture2D* page = TextureCache::getInstance()->addImage(
                !folder.empty() && FileUtils::getInstance().isFileExist(beside) ? beside : file);
            // Pages may come in any order: id 2 on its own makes three slots, of which 0 and 1
            // stay null until their lines arrive.
            if (font->m_pages.size() <= static_cast<size_t>(id)) {
                font->m_pages.resize(static_cast<size_t>(id) + 1);
            }
            font->m_pages[static_cast<size_t>(id)] = page;
        } else if (line.tag == "char") {
            const std::optional<long> id = line.whole("id", 0, kMaxCodePoint);
            // A char without a page belongs to page 0, but one whose page is present and invalid
            // is skipped rather than drawn from the wrong image.
            const std::optional<long> glyphPage = line.has("page") ? line.whole("page", 0, kMaxPage) : 0L;
            const std::optional<float> measures[] = {
                line.number("x"),       line.number("y"),       line.number("width"),   line.number("height"),
                line.number("xoffset"), line.number("yoffset"), line.number("xadvance")};
            const bool measured = std::all_of(std::begin(measures), std::end(measures),
                                              [](const std::optional<float>& m) { return m.has_value(); });
            // Offsets and the advance may be negative; only width and height may not.
            if (!id || !glyphPage || !measured || *measures[2] < 0.0f || *measures[3] < 0.0f) {
                log("BitmapFont: %s line %d: a char needs an id 0..0x10FFFF, a page 0..255 and sizes of 0 to 65536; "
                    "skipped",
                    fileName.c_str(), lineNumber);
                continue;
            }
            Glyph glyph;
            glyph.rect = Rect(*measures[0], *measures[1], *measures[2], *measures[3]);
            glyph.xOffset = *measures[4];
            glyph.yOffset = *measures[5];
            glyph.xAdvance = *measures[6];
            glyph.page = static_cast<int>(*glyphPage);
            // A second line for the same id replaces the first.
            font->m_glyphs[static_cast<char32_t>(*id)] = glyph;
        } else if (line.tag == "kerning") {
            const std::optional<long> first = line.whole("first", 0, kMaxCodePoint);
            const std::optional<long> second = line.whole("second", 0, kMaxCodePoint);
            const std::optional<float> amount = line.number("amount");
            if (!first || !second || !amount) {
                log("BitmapFont: %s line %d: a kerning needs two ids 0..0x10FFFF and an amount; skipped",
                    fileName.c_str(), lineNumber);
                continue;
            }
            font->m_kernings[{static_cast<char32_t>(*first), static_cast<char32_t>(*second)}] = *amount;
        }
    }
    if (font->m_glyphs.empty()) {
        log("BitmapFont: %s has no char lines; no font", fileName.c_str());
        return nullptr;
    }
    // The two fallbacks lean on each other: with size=32 and no lineHeight both end up 32, and
    // with lineHeight=40 and no size both are 40. If neither is given, both stay 0.
    if (font->m_lineHeight <= 0.0f) {
        log("BitmapFont: %s has no common lineHeight; using the font size", fileName.c_str());
        font->m_lineHeight = font->m_fontSize;
    }
    if (font->m_fontSize <= 0.0f) {
        log("BitmapFont: %s has no info size; using the line height", fileName.c_str());
        font->m_fontSize = font->m_lineHeight;
    }
    return font;
}

// The pointer leads into the font's own table, so it is valid only as long as the font is held.
const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t codePoint) const {
    auto found = m_glyphs.find(codePoint);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(char32_t left, char32_t right) const {
    // The pair is ordered: the kerning of "AV" says nothing about "VA".
    auto found = m_kernings.find({left, right});
    return found == m_kernings.end() ? 0.0f : found->second;
}

Texture2D* BitmapFont::getPage(int page) const {
    // The index is checked here because a char line may name a page that no page line defined.
    if (page < 0 || static_cast<size_t>(page) >= m_pages.size()) {
        return nullptr;
    }
    return m_pages[static_cast<size_t>(page)].get();
}

}  // namespace eng

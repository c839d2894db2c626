#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace eng {

class Texture2D;

// A bitmap font in the BMFont text format (".fnt": info, common, page, char and kerning lines) with its page images.
// Units are pixels of the pages.
class BitmapFont final {
public:
    struct Glyph {
        Rect rect;  // in the page, origin top-left, y down
        float xOffset = 0.0f;
        float yOffset = 0.0f;  // from the line's top down to the glyph's top
        float xAdvance = 0.0f;
        int page = 0;
    };

    // Read once per file and shared. Null (one log line per file) when it is missing or has no glyphs; lines that do
    // not parse are logged and skipped. Pages are looked up beside the .fnt file first, then by name.
    static std::shared_ptr<BitmapFont> get(const std::string& fntFile);
    static void clearCache();
    // `fileName` names the text in the log and says where its pages lie.
    static std::shared_ptr<BitmapFont> parse(std::string_view text, const std::string& fileName);

    const Glyph* findGlyph(char32_t codePoint) const;
    float getKerning(char32_t left, char32_t right) const;
    float getLineHeight() const { return m_lineHeight; }
    // The size the font was drawn at, which a requested size is measured against.
    float getFontSize() const { return m_fontSize; }
    // Null when the font names no such page.
    Texture2D* getPage(int page) const;

private:
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
    std::vector<RefPtr<Texture2D>> m_pages;
    float m_lineHeight = 0.0f;
    float m_fontSize = 0.0f;
};

}  // namespace eng

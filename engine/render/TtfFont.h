#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Types.h"
#include "engine/render/Image.h"

struct _TTF_Font;

namespace eng {

// A TrueType font file opened at one pixel size, optionally drawing only the outline of its glyphs (SDL2_ttf).
// Fonts are shared: one per file, size and outline width.
class TtfFont final {
public:
    // The font file is found through FileUtils. Null (one log line per file) when it cannot be opened.
    static std::shared_ptr<TtfFont> get(const std::string& fontFile, int sizePx, int outlinePx);
    static void clearCache();

    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    // Pixels.
    float getAdvance(char32_t codePoint) const;
    float getKerning(char32_t left, char32_t right) const;
    // Left edge of the glyph's ink relative to the pen; negative when the ink reaches left of the pen.
    int getLeftBearing(char32_t codePoint) const;
    bool hasGlyph(char32_t codePoint) const;
    // Distance from one baseline to the next, and the height of a rendered line.
    int getLineSkip() const;
    int getHeight() const;

    // A line of text in one colour (straight alpha). An outline font's image is 2 x outline larger on each axis.
    std::optional<Image> render(std::u32string_view text, const Color4B& color) const;

    // For std::make_shared only; use get().
    explicit TtfFont(_TTF_Font* font);

private:
    _TTF_Font* m_font;
};

}  // namespace eng

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Types.h"
#include "engine/render/Image.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name behind TTF_Font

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
    // Where the pen stands in the glyph's image, from its left edge: ink reaching left of the pen widens the image.
    int getGlyphOriginX(char32_t codePoint) const;
    bool hasGlyph(char32_t codePoint) const;
    // Distance from one baseline to the next, and the height of a rendered line.
    int getLineSkip() const;
    int getHeight() const;

    // One glyph in one colour (straight alpha), as tall as a line (getHeight()), the baseline at the ascent.
    // An outline font's image is 2 x outline larger on each axis, with its glyph shifted by the outline on both.
    std::optional<Image> renderGlyph(char32_t codePoint, const Color4B& color) const;

    // For std::make_shared only; use get().
    explicit TtfFont(_TTF_Font* font);

private:
    _TTF_Font* m_font;
};

}  // namespace eng

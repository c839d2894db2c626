/*
 * Opens fonts through SDL_ttf once per file, size and outline width, and answers glyph
 * measurements and rendering from the opened font. get() looks in the shared map first and starts
 * SDL_ttf only on a miss, so callers need no separate start-up call. The map holds a reference to
 * each font until clearCache(), so a font stays open even when no caller uses it.
 */
#include "engine/render/TtfFont.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SurfaceImage.h"

namespace eng {

namespace {

using FontKey = std::tuple<std::string, int, int>;

std::map<FontKey, std::shared_ptr<TtfFont>>& fonts() {
    static std::map<FontKey, std::shared_ptr<TtfFont>> s_fonts;
    return s_fonts;
}

struct GlyphMetrics {
    int minX = 0;
    int advance = 0;
};

// Pixels; none when the font cannot measure the glyph.
std::optional<GlyphMetrics> glyphMetrics(TTF_Font* font, char32_t codePoint) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return std::nullopt;
    }
    return GlyphMetrics{minX, advance};
}

// File names already logged as failing, so that a caller asking again every frame does not flood
// the log.
std::set<std::string>& reportedFiles() {
    static std::set<std::string> s_reported;
    return s_reported;
}

// TTF_Init counts its calls, so it is made only when the library is not running yet.
bool startTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log("TtfFont: SDL_ttf does not start: %s", TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<TtfFont> TtfFont::get(const std::string& fontFile, int sizePx, int outlinePx) {
    const FontKey key{fontFile, sizePx, outlinePx};
    auto found = fonts().find(key);
    if (found != fonts().end()) {
        return found->second;
    }
    if (!startTtf()) {
        return nullptr;
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    TTF_Font* font = path.empty() || sizePx <= 0 ? nullptr : TTF_OpenFont(path.c_str(), sizePx);
    // A failure is not cached: the next get() tries the file again. It does so silently even at
    // another size, since the log is keyed by file name alone.
    if (font == nullptr) {
        if (reportedFiles().insert(fontFile).second) {
            log("TtfFont: cannot open font \"%s\" at size %d: %s", fontFile.c_str(), sizePx,
                path.empty() ? "not found" : TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontKerning(font, 1);
    if (outlinePx > 0) {
        TTF_SetFontOutline(font, outlinePx);
    }
    auto shared = std::make_shared<TtfFont>(font);
    fonts().emplace(key, shared);
    return shared;
}

// Drops only the map's references: a font still held elsewhere stays open, and the next get() for
// its key opens a second one.
void TtfFont::clearCache() {
    fonts().clear();
}

TtfFont::TtfFont(_TTF_Font* font) : m_font(font) {}

TtfFont::~TtfFont() {
    // The static map can outlive SDL_ttf, and once the library has shut down its fonts must not be
    // closed.
    if (TTF_WasInit() != 0) {
        TTF_CloseFont(m_font);
    }
}

float TtfFont::getAdvance(char32_t codePoint) const {
    const std::optional<GlyphMetrics> metrics = glyphMetrics(m_font, codePoint);
    return metrics ? static_cast<float>(metrics->advance) : 0.0f;
}

float TtfFont::getKerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_font, left, right));
}

// With minX -3 the ink starts three pixels left of the pen, so the origin is 3; with minX 2, or
// without metrics, it is 0.
int TtfFont::getGlyphOriginX(char32_t codePoint) const {
    const std::optional<GlyphMetrics> metrics = glyphMetrics(m_font, codePoint);
    return metrics && metrics->minX < 0 ? -metrics->minX : 0;
}

bool TtfFont::hasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(m_font, codePoint) != 0;
}

int TtfFont::getLineSkip() const {
    return TTF_FontLineSkip(m_font);
}

int TtfFont::getHeight() const {
    return TTF_FontHeight(m_font);
}

std::optional<Image> TtfFont::renderGlyph(char32_t codePoint, const Color4B& color) const {
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    return takeSurfaceAsImage(TTF_RenderGlyph32_Blended(m_font, codePoint, sdlColor));
}

}  // namespace eng

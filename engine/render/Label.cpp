/*
 * Lays out text and draws it in one of three ways. TrueType text is composed on the CPU into one
 * picture, uploaded as one or more tiles; bitmap text is a quad per glyph taken from the font's
 * pages; and once a letter is asked for, child sprites take over and the label itself draws
 * nothing. A change that affects layout goes through rebuild, which discards sprites and textures
 * before laying out again. Letters stay index for index with the code points, and layout works in
 * pixels from the top while the resulting boxes are in points from the bottom.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/BitmapFont.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TtfFont.h"
#include "engine/render/Utf8.h"

namespace eng {

namespace {

// All four corners are compared because a rotated or mirrored transform can put any of them at an
// extreme.
Rect quadBounds(const Quad& quad) {
    const float minX = std::min({quad.topLeft.x, quad.bottomLeft.x, quad.topRight.x, quad.bottomRight.x});
    const float maxX = std::max({quad.topLeft.x, quad.bottomLeft.x, quad.topRight.x, quad.bottomRight.x});
    const float minY = std::min({quad.topLeft.y, quad.bottomLeft.y, quad.topRight.y, quad.bottomRight.y});
    const float maxY = std::max({quad.topLeft.y, quad.bottomLeft.y, quad.topRight.y, quad.bottomRight.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// These characters take part in layout but have no ink, so their letters stay invisible and never
// get a sprite.
bool isLayoutOnly(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n';
}

int roundToPixel(float value) {
    return static_cast<int>(std::lround(value));
}

// 255 leaves the other value unchanged, and the fraction is dropped: 128 * 128 / 255 gives 64. The
// product is computed as int, so it does not overflow.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

// A glyph as a label draws it, premultiplied: its fill and, with an outline, the ring around it, which is larger by
// the outline width on every side.
struct GlyphCell {
    Image fill;
    // Empty when there is no outline or when the ring could not be rendered; the fill is still
    // drawn then.
    std::optional<Image> ring;
    int originX = 0;  // where the pen stands, from the cell's left edge
    int width = 0;
    int height = 0;
};

// Both layOutTrueType and packTrueTypeLetters build their glyphs here, so a letter's cell has the
// same size in the whole picture as in the atlas. Only a failed fill makes the result empty.
std::optional<GlyphCell> renderCell(char32_t c, const TtfFont& fill, const TtfFont* ring, int pad,
                                    const Color4B& textColor, const Color4B& outlineColor) {
    std::optional<Image> glyph = fill.renderGlyph(c, textColor);
    if (!glyph) {
        return std::nullopt;
    }
    GlyphCell cell;
    cell.fill = std::move(*glyph);
    cell.fill.premultiply();
    // The fill is drawn `pad` inside the cell, which moves the pen by the same amount.
    cell.originX = fill.getGlyphOriginX(c) + pad;
    cell.width = cell.fill.getWidth() + 2 * pad;
    cell.height = cell.fill.getHeight() + 2 * pad;
    if (ring != nullptr) {
        cell.ring = ring->renderGlyph(c, outlineColor);
        if (cell.ring) {
            cell.ring->premultiply();
            // The rendered ring can be larger than fill plus padding: a fill 10 wide with pad 2
            // asks for 14, but a ring of 15 makes the cell 15.
            cell.width = std::max(cell.width, cell.ring->getWidth());
            cell.height = std::max(cell.height, cell.ring->getHeight());
        }
    }
    return cell;
}

// The part of a premultiplied image in the rectangle, which lies inside it.
Image cut(const Image& image, int left, int top, int width, int height) {
    Image part(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4), true);
    // Copied row by row, since a row of the source can be longer than a row of the part.
    for (int y = 0; y < height; ++y) {
        std::copy_n(image.pixelAt(left, top + y), static_cast<size_t>(width) * 4, part.pixelAt(0, y));
    }
    return part;
}

}  // namespace

// Null only when the object could not be created. A font that cannot be loaded still gives a
// label, with zero content size and nothing to draw.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = eng::create<Label>();
    if (label != nullptr) {
        label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    }
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
    Label* label = eng::create<Label>();
    if (label != nullptr) {
        label->initWithBMFont(fntFile, text, hAlignment, maxLineWidth);
    }
    return label;
}

Label::Label() = default;

Label::~Label() = default;

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // Set before rebuild, which chooses the layout by it.
    m_bitmap = false;
    m_fontFile = fontFile;
    m_ttfSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_text = text;
    m_codePoints = utf8ToCodePoints(text);
    rebuild();
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                           float maxLineWidth) {
    m_bitmap = true;
    m_fontFile = fntFile;
    // Bitmap text has no fixed height, and a negative width counts as no wrapping. Vertical
    // alignment is left alone because layOutBitmap does not use it.
    m_dimensions = Size(std::max(maxLineWidth, 0.0f), 0.0f);
    m_hAlignment = hAlignment;
    m_text = text;
    m_codePoints = utf8ToCodePoints(text);
    rebuild();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text keeps the existing letter sprites, with whatever movement or fading
    // they were given.
    if (text == m_text) {
        return;
    }
    m_text = text;
    m_codePoints = utf8ToCodePoints(text);
    rebuild();
}

void Label::setTextColor(const Color4B& color) {
    if (color == m_textColor) {
        return;
    }
    // Stored before the loop below, because letterColor reads it.
    m_textColor = color;
    // A bitmap font's colour is a tint at draw time; TrueType glyphs are drawn in it.
    if (m_bitmap) {
        for (Letter& letter : m_letters) {
            if (letter.sprite != nullptr) {
                letter.sprite->setColor(letterColor());
            }
        }
    } else {
        rebuild();
    }
}

// A width of zero or less removes the outline. A bitmap label stores the values but its layout and
// drawing do not use them, so it needs no rebuild.
void Label::enableOutline(const Color4B& color, int widthPx) {
    m_outlineColor = color;
    m_outlineWidth = std::max(widthPx, 0);
    if (!m_bitmap) {
        rebuild();
    }
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, m_vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (hAlignment != m_hAlignment || vAlignment != m_vAlignment) {
        m_hAlignment = hAlignment;
        m_vAlignment = vAlignment;
        rebuild();
    }
}

void Label::setMaxLineWidth(float width) {
    setDimensions(width, m_dimensions.height);
}

void Label::setDimensions(float width, float height) {
    // Clamped before comparing, so a negative width on a label that already has width 0 changes
    // nothing.
    const Size dimensions(std::max(width, 0.0f), std::max(height, 0.0f));
    if (!(dimensions == m_dimensions)) {
        m_dimensions = dimensions;
        rebuild();
    }
}

// Zero or less means the font's own size. The value is kept on a TrueType label too, but only a
// bitmap layout reads it.
void Label::setBMFontSize(float size) {
    if (size != m_bmFontSize) {
        m_bmFontSize = size;
        if (m_bitmap) {
            rebuild();
        }
    }
}

float Label::getBMFontSize() const {
    if (m_bmFontSize > 0.0f || !m_bitmap) {
        return m_bmFontSize;
    }
    const std::shared_ptr<BitmapFont> font = BitmapFont::get(m_fontFile);
    // The font's size is in pixels: 32 at a content scale of 2 is reported as 16 points.
    return font ? font->getFontSize() / contentScaleFactor() : 0.0f;
}

// The one place where letters, tiles and the letter atlas are thrown away. Sprites returned
// earlier by getLetter leave the label here, so callers have to ask for them again.
void Label::rebuild() {
    // Must come before the letters are reset, since their sprite pointers are the only record of
    // which children to remove.
    dropLetterSprites();
    m_letters.assign(m_codePoints.size(), Letter{});
    m_tiles.clear();
    m_letterTexture = nullptr;
    if (m_bitmap) {
        layOutBitmap();
    } else {
        layOutTrueType();
    }
}

void Label::layOutTrueType() {
    const float scale = contentScaleFactor();
    // Fonts are opened at whole pixel sizes: 18 points at a content scale of 2 gives 36.
    const int sizePx = roundToPixel(m_ttfSize * scale);
    const std::shared_ptr<TtfFont> fill = TtfFont::get(m_fontFile, sizePx, 0);
    // With no tiles and no visible letters, draw then adds nothing.
    if (!fill) {
        setContentSize(Size::ZERO);
        return;
    }
    const int pad = m_outlineWidth;
    // The same font and size, opened with an outline. If it is not available the text is drawn
    // without a ring, but the space for it stays reserved.
    const std::shared_ptr<TtfFont> ring = pad > 0 ? TtfFont::get(m_fontFile, sizePx, pad) : nullptr;
    const TtfFont& font = *fill;
    TextLayout::Metrics metrics;
    metrics.advance = [&font](char32_t c) { return font.getAdvance(c); };
    metrics.kerning = [&font](char32_t a, char32_t b) { return font.getKerning(a, b); };
    // The limit is passed in pixels, the unit of the advances and kerning given above.
    const TextLayout::Result layout =
        TextLayout::layOut(m_codePoints, metrics, m_dimensions.width * scale, m_hAlignment);

    const int lineSkip = font.getLineSkip();
    // The last line counts with its full height, the others with the line skip: two lines with
    // skip 40, height 44 and pad 2 take 40 + 44 + 4 = 88.
    const int textHeight = (layout.lineCount - 1) * lineSkip + font.getHeight() + 2 * pad;
    // Text taller than the given dimensions enlarges the box instead of being cut, so `top` below
    // is never negative.
    const int height = std::max(textHeight, roundToPixel(m_dimensions.height * scale));
    int top = 0;
    if (m_vAlignment == TextVAlignment::Center) {
        top = (height - textHeight) / 2;
    } else if (m_vAlignment == TextVAlignment::Bottom) {
        top = height - textHeight;
    }

    // Each glyph is drawn on its own at its laid-out pen position, so a letter sprite shows exactly its glyph.
    std::vector<std::optional<GlyphCell>> cells(m_codePoints.size());
    // Goes below zero when a glyph's ink starts left of the text's edge.
    int minLeft = 0;
    int maxRight = static_cast<int>(std::ceil(layout.width)) + 2 * pad;
    for (size_t k = 0; k < m_codePoints.size(); ++k) {
        const char32_t c = m_codePoints[k];
        if (!layout.characters[k].placed || isLayoutOnly(c) || !font.hasGlyph(c)) {
            continue;
        }
        cells[k] = renderCell(c, font, ring.get(), pad, m_textColor, m_outlineColor);
        if (!cells[k]) {
            continue;
        }
        Letter& letter = m_letters[k];
        letter.visible = true;
        // The pen of the line's start stands `pad` in from the left, past the outline.
        const int left = roundToPixel(layout.characters[k].x) + pad - cells[k]->originX;
        // Still relative to the text's left edge, so x may be negative here; minLeft is taken off
        // once the canvas has been drawn.
        letter.rectPx = Rect(static_cast<float>(left), static_cast<float>(top + layout.characters[k].line * lineSkip),
                             static_cast<float>(cells[k]->width), static_cast<float>(cells[k]->height));
        // The canvas grows to hold overhanging ink: a glyph starting at -3 in text 100 wide makes
        // it 103 wide.
        minLeft = std::min(minLeft, left);
        maxRight = std::max(maxRight, left + cells[k]->width);
    }
    // Within given dimensions the box is what was asked for, and ink reaching past it is cut off.
    if (m_dimensions.width > 0.0f) {
        minLeft = 0;
        maxRight = static_cast<int>(std::ceil(layout.width)) + 2 * pad;
    }
    const int width = maxRight - minLeft;
    setContentSize(Size(width / scale, height / scale));
    Image canvas(width, height);
    // Outlines first, so that no outline covers a neighbour's fill.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < cells.size(); ++k) {
            if (!cells[k]) {
                continue;
            }
            // The rectangles have not been shifted yet, so the offset is taken off here as well.
            // The loop that shifts them has to stay after this one.
            const int x = static_cast<int>(m_letters[k].rectPx.getMinX()) - minLeft;
            const int y = static_cast<int>(m_letters[k].rectPx.getMinY());
            if (pass == 0 && cells[k]->ring) {
                canvas.drawOver(*cells[k]->ring, x, y);
            } else if (pass == 1) {
                // Inset by the outline width, so the ring shows evenly around the fill.
                canvas.drawOver(cells[k]->fill, x + pad, y + pad);
            }
        }
    }
    for (Letter& letter : m_letters) {
        if (letter.visible) {
            letter.rectPx.origin.x -= static_cast<float>(minLeft);
            // Turns top-down pixels into bottom-up points: in a picture 88 high, a cell ending at
            // 44 has its lower edge at (88 - 44) / 2 = 22 when the scale is 2.
            letter.box = Rect(letter.rectPx.getMinX() / scale, (height - letter.rectPx.getMaxY()) / scale,
                              letter.rectPx.size.width / scale, letter.rectPx.size.height / scale);
        }
    }
    // Adds one piece at its pixel position, with the same vertical flip as the letters. A texture
    // that could not be created leaves its piece out.
    auto addTile = [&](const Image& picture, int left, int top) {
        if (Texture2D* texture = Texture2D::createWithImage(picture)) {
            const float pieceWidth = static_cast<float>(picture.getWidth());
            const float pieceHeight = static_cast<float>(picture.getHeight());
            m_tiles.push_back(Tile{texture, Rect(left / scale, (height - top - pieceHeight) / scale, pieceWidth / scale,
                                                 pieceHeight / scale)});
        }
    };
    // Text wider (or taller) than the GPU's largest texture is drawn in pieces.
    const int tileSize = Texture2D::getMaxSizePx();
    // The usual case uploads the canvas directly and avoids copying it.
    if (width <= tileSize && height <= tileSize) {
        addTile(canvas, 0, 0);
        return;
    }
    // The last row and column take what is left: with a limit of 4096, a width of 5000 gives
    // pieces of 4096 and 904.
    for (int top = 0; top < height; top += tileSize) {
        for (int left = 0; left < width; left += tileSize) {
            addTile(cut(canvas, left, top, std::min(tileSize, width - left), std::min(tileSize, height - top)), left,
                    top);
        }
    }
}

// Composes no picture: each letter refers to its glyph on a font page. The tiles stay empty, which
// is how draw knows to go letter by letter.
void Label::layOutBitmap() {
    const std::shared_ptr<BitmapFont> font = BitmapFont::get(m_fontFile);
    if (!font) {
        setContentSize(Size::ZERO);
        return;
    }
    // With a wanted size of 24 points, a content scale of 2 and a font size of 32, the factor
    // below is 24 * 2 / 32 / 2 = 0.75 points per font pixel. Without a wanted size it is 1 / 2.
    const float pixelsPerPoint = contentScaleFactor();
    // Font pixels to label points.
    const float scale = (m_bmFontSize > 0.0f ? m_bmFontSize * pixelsPerPoint / font->getFontSize() : 1.0f) /
                        pixelsPerPoint;
    const BitmapFont& glyphs = *font;
    TextLayout::Metrics metrics;
    metrics.advance = [&glyphs](char32_t c) {
        const BitmapFont::Glyph* glyph = glyphs.findGlyph(c);
        // A character the font lacks takes no room.
        return glyph != nullptr ? glyph->xAdvance : 0.0f;
    };
    metrics.kerning = [&glyphs](char32_t a, char32_t b) { return glyphs.getKerning(a, b); };
    // Layout runs in font pixels, so the width limit is divided by the factor: 150 points at 0.75
    // become 200.
    const TextLayout::Result layout =
        TextLayout::layOut(m_codePoints, metrics, m_dimensions.width / scale, m_hAlignment);
    const float lineHeight = font->getLineHeight();
    const float height = layout.lineCount * lineHeight;
    setContentSize(Size(layout.width * scale, height * scale));
    for (size_t k = 0; k < m_codePoints.size(); ++k) {
        const BitmapFont::Glyph* glyph = font->findGlyph(m_codePoints[k]);
        const TextLayout::Placement& placement = layout.characters[k];
        // Skipped letters stay invisible, but keep their place so that indices still match the
        // text.
        if (glyph == nullptr || !placement.placed || isLayoutOnly(m_codePoints[k]) || glyph->rect.size.width <= 0.0f ||
            glyph->rect.size.height <= 0.0f || font->getPage(glyph->page) == nullptr) {
            continue;
        }
        Letter& letter = m_letters[k];
        letter.visible = true;
        letter.texture = font->getPage(glyph->page);
        letter.rectPx = glyph->rect;
        // What a sprite needs beyond the normal pixel-to-point conversion: at 0.75 and a content
        // scale of 2 this is 1.5, and a glyph 20 pixels wide shows at 20 / 2 * 1.5 = 15 points,
        // the width of its box.
        letter.scale = scale * pixelsPerPoint;
        const float glyphTop = placement.line * lineHeight + glyph->yOffset;
        // Measured from the bottom: with height 80, glyph top 10 and glyph height 30, the lower
        // edge is at 40 font pixels, or 30 points at 0.75.
        letter.box = Rect((placement.x + glyph->xOffset) * scale, (height - glyphTop - glyph->rect.size.height) * scale,
                          glyph->rect.size.width * scale, glyph->rect.size.height * scale);
    }
}

Color3B Label::letterColor() const {
    const Color3B own = getColor();
    // TrueType glyphs already contain the text colour, so multiplying by it again would darken
    // them.
    if (!m_bitmap) {
        return own;
    }
    return Color3B(multiply(own.r, m_textColor.r), multiply(own.g, m_textColor.g), multiply(own.b, m_textColor.b));
}

// The first valid request switches the whole label to sprites, not just this letter. The pointer
// is good until the next rebuild, which removes the sprite from the label.
Sprite* Label::getLetter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_letters.size()) {
        return nullptr;
    }
    if (!m_letterMode) {
        makeLetterSprites();
    }
    return m_letters[static_cast<size_t>(index)].sprite;
}

void Label::makeLetterSprites() {
    m_letterMode = true;
    // Must run before the loop, because TrueType letters have no texture until the atlas is made.
    if (!m_bitmap) {
        packTrueTypeLetters();
    }
    for (Letter& letter : m_letters) {
        if (!letter.visible || letter.texture == nullptr) {
            continue;
        }
        Sprite* sprite = Sprite::createWithTexture(letter.texture, letter.rectPx);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setScale(letter.scale);
        // Placed by the centre of its box, so the sprite covers the spot where the label drew the
        // glyph.
        sprite->setPosition(Vec2(letter.box.getMidX(), letter.box.getMidY()));
        // The label's state is copied once; setOpacity and setColor pass later changes on to the
        // sprites.
        sprite->setOpacity(getOpacity());
        sprite->setColor(letterColor());
        sprite->setGLProgramState(getGLProgramState());
        sprite->setBlendFunc(getBlendFunc());
        addChild(sprite);
        letter.sprite = sprite;
    }
}

// Renders the glyphs again instead of cutting them from the tiles, where neighbouring glyphs and
// outlines may overlap.
void Label::packTrueTypeLetters() {
    // Size and padding are worked out as in layOutTrueType, since the letters keep the boxes
    // computed there.
    const int sizePx = roundToPixel(m_ttfSize * contentScaleFactor());
    const std::shared_ptr<TtfFont> fill = TtfFont::get(m_fontFile, sizePx, 0);
    const int pad = m_outlineWidth;
    const std::shared_ptr<TtfFont> ring = pad > 0 ? TtfFont::get(m_fontFile, sizePx, pad) : nullptr;
    if (!fill) {
        return;
    }
    // Rows of glyph cells, each cell its glyph with its own outline.
    constexpr int kRowWidth = 1024;
    // The images wait here because the atlas size is known only after the last one is placed.
    std::vector<std::pair<size_t, Image>> cells;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int width = 0;
    for (size_t k = 0; k < m_letters.size(); ++k) {
        Letter& letter = m_letters[k];
        if (!letter.visible) {
            continue;
        }
        std::optional<GlyphCell> cell =
            renderCell(m_codePoints[k], *fill, ring.get(), pad, m_textColor, m_outlineColor);
        if (!cell) {
            letter.visible = false;
            continue;
        }
        // Moving the image out does not empty the optional, so the test below still tells whether
        // there was a ring.
        Image image = cell->ring ? std::move(*cell->ring) : std::move(cell->fill);
        if (cell->ring) {
            image.drawOver(cell->fill, pad, pad);
        }
        // A row's first cell is accepted at any width, so a glyph wider than the row gets one to
        // itself. With x at 1000, a cell 40 wide starts a new row.
        if (x > 0 && x + image.getWidth() > kRowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // From here the rectangle is a place in the atlas, no longer in the whole picture. The box
        // is untouched, so the letter stays where it was on the label.
        letter.rectPx = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(image.getWidth()),
                             static_cast<float>(image.getHeight()));
        x += image.getWidth();
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, image.getHeight());
        cells.emplace_back(k, std::move(image));
    }
    // Text with nothing but spaces and line breaks needs no atlas.
    if (cells.empty()) {
        return;
    }
    // `y` counts only the finished rows, so the current one is added.
    Image atlas(width, y + rowHeight);
    for (const auto& [k, image] : cells) {
        atlas.drawOver(image, static_cast<int>(m_letters[k].rectPx.getMinX()),
                       static_cast<int>(m_letters[k].rectPx.getMinY()));
    }
    // The label holds the atlas, and the letters only point into it. If creation fails they get
    // null and makeLetterSprites skips them.
    m_letterTexture = Texture2D::createWithImage(atlas);
    for (const auto& [k, image] : cells) {
        m_letters[k].texture = m_letterTexture.get();
    }
}

void Label::dropLetterSprites() {
    for (Letter& letter : m_letters) {
        if (letter.sprite != nullptr) {
            removeChild(letter.sprite, true);
            letter.sprite = nullptr;
        }
    }
    // Lets the label draw its own text again until a letter is next asked for.
    m_letterMode = false;
}

void Label::setOpacity(uint8_t opacity) {
    ShadedNode::setOpacity(opacity);
    // Overwrites any fade a letter had of its own.
    for (Letter& letter : m_letters) {
        if (letter.sprite != nullptr) {
            letter.sprite->setOpacity(opacity);
        }
    }
}

void Label::setColor(const Color3B& color) {
    // The base class goes first, because letterColor reads the node colour it stores.
    ShadedNode::setColor(color);
    for (Letter& letter : m_letters) {
        if (letter.sprite != nullptr) {
            letter.sprite->setColor(letterColor());
        }
    }
}

void Label::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    // The child sprites show the text now; drawing it here too would double it.
    if (m_letterMode) {
        return;
    }
    // The tint below is multiplied by the opacity to match the textures: a red of 200 at opacity
    // 128 becomes 200 * 128 / 255 = 100.
    const uint8_t opacity = getDisplayedOpacity();
    Color3B color = getDisplayedColor();
    if (m_bitmap) {
        color = Color3B(multiply(color.r, m_textColor.r), multiply(color.g, m_textColor.g),
                        multiply(color.b, m_textColor.b));
    }
    // Every texture here is premultiplied.
    const Color4B tint(multiply(color.r, opacity), multiply(color.g, opacity), multiply(color.b, opacity), opacity);
    // Maps a box in label space to world corners, and a pixel rectangle to texture coordinates
    // from 0 to 1.
    auto quadFor = [&](const Rect& box, const Rect& rectPx, const Texture2D& texture) {
        const float wide = static_cast<float>(texture.getPixelsWide());
        const float high = static_cast<float>(texture.getPixelsHigh());
        const float u0 = rectPx.getMinX() / wide;
        const float u1 = rectPx.getMaxX() / wide;
        const float v0 = rectPx.getMinY() / high;
        const float v1 = rectPx.getMaxY() / high;
        Quad quad;
        auto corner = [&](Vertex& vertex, float x, float y, float u, float v) {
            const Vec2 world = transform.transformPoint(Vec2(x, y));
            vertex.x = world.x;
            vertex.y = world.y;
            vertex.u = u;
            vertex.v = v;
            vertex.color = tint;
        };
        // The box's upper edge takes the smaller v, since label space runs upwards and the texture
        // downwards.
        corner(quad.topLeft, box.getMinX(), box.getMaxY(), u0, v0);
        corner(quad.bottomLeft, box.getMinX(), box.getMinY(), u0, v1);
        corner(quad.topRight, box.getMaxX(), box.getMaxY(), u1, v0);
        corner(quad.bottomRight, box.getMaxX(), box.getMinY(), u1, v1);
        return quad;
    };
    // A label parked off the screen (a popup's, waiting to slide in) costs no draw call.
    auto add = [&](Texture2D& texture, const Quad& quad) {
        // The screen test applies only when collecting for the screen; for another target, being
        // outside the screen says nothing about visibility.
        if (!renderer.isCollectingForScreen() || quadBounds(quad).intersectsRect(renderer.getScreenRect())) {
            renderer.addQuad(DrawState{&texture, getGLProgramState(), getBlendFunc()}, getGlobalZOrder(), quad);
        }
    };
    // Only TrueType text has tiles, and each one shows its whole texture.
    if (!m_tiles.empty()) {
        for (const Tile& tile : m_tiles) {
            const Rect all(Vec2::ZERO, tile.texture->getContentSizeInPixels());
            add(*tile.texture, quadFor(tile.box, all, *tile.texture));
        }
        return;
    }
    for (const Letter& letter : m_letters) {
        // The texture is also null for TrueType letters that have not been packed, so those are
        // passed over.
        if (letter.visible && letter.texture != nullptr) {
            add(*letter.texture, quadFor(letter.box, letter.rectPx, *letter.texture));
        }
    }
}

}  // namespace eng

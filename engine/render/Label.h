#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/ShadedNode.h"
#include "engine/render/TextAlignment.h"

namespace eng {

class Sprite;
class Texture2D;

// Text, from a TrueType font (SDL2_ttf) or a bitmap font (BMFont text ".fnt").
//
// '\n' breaks a line, '\t' moves to the next stop of four space widths; with a maximum line width (or dimensions)
// words wrap and lines align left, centre or right within it. Content size is the laid-out text in points (the
// dimensions, when given); an outline adds its width on every side.
//
// Letters: getLetter(i) gives the sprite of the i-th character (counting code points, including spaces and line
// breaks), which can be moved, faded and run actions like any sprite; it is null for spaces, line breaks, tabs and
// characters the font has no glyph for. Once a letter has been asked for, the label draws through its letter sprites.
// A letter's opacity is its own: setting the label's opacity sets every letter's, and a letter faded afterwards shows
// at its own opacity whatever the label's is. Changing the text, font or layout makes new letters.
class Label final : public ShadedNode {
public:
    // Font size in points; dimensions in points (zero width: no wrapping; zero height: as tall as the text).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    // Max line width in points, 0 for none.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::Left, float maxLineWidth = 0.0f);

    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Code points, spaces and line breaks included.
    int getStringLength() const { return static_cast<int>(m_codePoints.size()); }

    // Colour of the glyphs (0..255); white by default. The node colour tints on top of it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }
    // TrueType only: an outline of the given colour, width in pixels, around every glyph.
    void enableOutline(const Color4B& color, int widthPx);
    int getOutlineSize() const { return m_outlineWidth; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    // Points; 0 for no wrapping.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_dimensions.width; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    // Bitmap fonts only: the height to show the font at, in points (the font's own size by default).
    void setBMFontSize(float size);
    float getBMFontSize() const;
    float getTTFFontSize() const { return m_ttfSize; }

    Sprite* getLetter(int index);

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

    using ShadedNode::init;
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                        float maxLineWidth);

private:
    struct Letter {
        bool visible = false;
        Texture2D* texture = nullptr;
        Rect rectPx;  // in the texture, origin top-left
        Rect box;     // in the label's space, points
        float scale = 1.0f;
        Sprite* sprite = nullptr;  // a child once letters are in use
    };
    // A piece of the TrueType text's picture: pieces no larger than the GPU's largest texture cover it.
    struct Tile {
        RefPtr<Texture2D> texture;
        Rect box;  // in the label's space, points
    };

    void rebuild();
    void layOutTrueType();
    void layOutBitmap();
    void dropLetterSprites();
    void makeLetterSprites();
    // TrueType letters show their glyphs from an atlas of their own, made when letters are first asked for.
    void packTrueTypeLetters();
    Color3B letterColor() const;

    bool m_bitmap = false;
    std::string m_fontFile;
    float m_ttfSize = 0.0f;
    float m_bmFontSize = 0.0f;
    std::string m_text;
    std::u32string m_codePoints;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_outlineColor = Color4B::BLACK;
    int m_outlineWidth = 0;
    TextHAlignment m_hAlignment = TextHAlignment::Left;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    Size m_dimensions;

    std::vector<Letter> m_letters;
    std::vector<Tile> m_tiles;          // the whole TrueType text
    RefPtr<Texture2D> m_letterTexture;  // its letters, one glyph each
    bool m_letterMode = false;
};

}  // namespace eng

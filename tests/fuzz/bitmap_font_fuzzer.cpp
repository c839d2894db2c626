// Any bytes as a bitmap font; a font that parses is asked for every glyph, kerning and page it may name.
#include "engine/render/BitmapFont.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/HeadlessGl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::fuzz::silenceLog();
    eng::fuzz::openHeadlessGl();
    const auto font = eng::BitmapFont::parse(eng::fuzz::asText(data, size), "fuzz.fnt");
    if (font != nullptr) {
        for (char32_t c : {U'A', U' ', U'0', char32_t(0x10FFFF)}) {
            if (const auto* glyph = font->findGlyph(c)) (void)font->getPage(glyph->page);
            (void)font->getKerning(c, U'A');
        }
    }
    // Page names are the input's own: drop their placeholders so the cache does not grow over the run.
    eng::TextureCache::destroyInstance();
    return 0;
}

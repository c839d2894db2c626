#include "engine/render/TextureCache.h"

#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

std::unique_ptr<TextureCache> s_instance;

constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderCell = 8;

Image makeChecker() {
    Image image(kPlaceholderSize, kPlaceholderSize);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            uint8_t* pixel = image.pixelAt(x, y);
            pixel[0] = 255;
            pixel[1] = magenta ? 0 : 255;
            pixel[2] = 255;
            pixel[3] = 255;
        }
    }
    return image;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<TextureCache>();
    }
    return s_instance.get();
}

void TextureCache::destroyInstance() {
    // Bitmap fonts hold their pages as textures of this cache.
    BitmapFont::clearCache();
    s_instance.reset();
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

Texture2D* TextureCache::getPlaceholder() {
    if (!m_placeholder) {
        m_placeholder = Texture2D::createWithImage(makeChecker());
        if (m_placeholder) {
            m_placeholder->markPlaceholder();
        }
    }
    return m_placeholder.get();
}

Texture2D* TextureCache::addImage(const std::string& fileName, bool premultipliedFile) {
    if (Texture2D* cached = getTextureForKey(fileName)) {
        return cached;
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
    std::optional<Image> image = ImageCodec::readFile(path);
    if (image && premultipliedFile) {
        image = Image(image->getWidth(), image->getHeight(), std::move(image->getPixels()), true);
    }
    Texture2D* texture = image ? Texture2D::createWithImage(std::move(*image), path) : nullptr;
    if (texture == nullptr) {
        log("TextureCache: image \"%s\" %s; showing the placeholder", fileName.c_str(),
            path.empty() ? "not found" : "cannot be read");
        texture = getPlaceholder();
    }
    if (texture != nullptr) {
        m_textures[fileName] = texture;
    }
    return texture;
}

Texture2D* TextureCache::addImageFromMemory(const std::vector<uint8_t>& fileBytes, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) {
        return cached;
    }
    std::optional<Image> image = ImageCodec::decode(fileBytes);
    Texture2D* texture = image ? Texture2D::createWithImage(std::move(*image)) : nullptr;
    if (texture == nullptr) {
        log("TextureCache: the image data for \"%s\" is not a readable image; showing the placeholder", key.c_str());
        texture = getPlaceholder();
    }
    if (texture != nullptr) {
        m_textures[key] = texture;
    }
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture != nullptr) {
        m_textures[key] = texture;
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    m_textures.erase(key);
}

void TextureCache::removeUnusedTextures() {
    // A texture shared by several keys (the placeholder) counts one reference per key.
    std::unordered_map<Texture2D*, unsigned> cacheReferences;
    for (const auto& [key, texture] : m_textures) {
        ++cacheReferences[texture.get()];
    }
    const unsigned placeholderOwn = m_placeholder ? 1 : 0;
    std::erase_if(m_textures, [&](const auto& entry) {
        Texture2D* texture = entry.second.get();
        const unsigned own = cacheReferences[texture] + (texture == m_placeholder.get() ? placeholderOwn : 0);
        return texture->getReferenceCount() <= own;
    });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace eng

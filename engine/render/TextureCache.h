#pragma once

#include <cstdint>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Texture2D;

// Shares one texture per image file. Names are resolved through FileUtils, so "Play_Btn.png" is found in whichever
// asset folder holds it; the cache keys on the name as given.
class TextureCache final {
public:
    static TextureCache* getInstance();
    // Drops the cache, the bitmap fonts whose pages it holds, and every texture only they hold.
    static void destroyInstance();

    // The texture of an image file (PNG or JPEG). A file that is missing or unreadable gives a 64 x 64 pixel
    // magenta and white checker and one log line; the same name then keeps giving that checker without logging again.
    // `premultipliedFile`: the file's colours are already multiplied by alpha, so they are taken as they are.
    Texture2D* addImage(const std::string& fileName, bool premultipliedFile = false);
    // An image file held in memory, under a key of the caller's choosing (a particle file's embedded image).
    // Undecodable bytes give the checker, as a missing file does.
    Texture2D* addImageFromMemory(const std::vector<uint8_t>& fileBytes, const std::string& key);
    // Registers a texture made elsewhere under a key.
    void addTexture(Texture2D* texture, const std::string& key);

    // Null when nothing is cached under that key.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    // The checker itself, for anything else that needs to show a missing image.
    Texture2D* getPlaceholder();

    // Use getInstance(); public only for std::make_unique.
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    RefPtr<Texture2D> m_placeholder;
};

}  // namespace eng

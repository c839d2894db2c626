#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Texture2D;
class WorkerPool;

// Shares one texture per image file. Names are resolved through FileUtils, so "Play_Btn.png" is found in whichever
// asset folder holds it; the cache keys on the name as given.
//
// Image files are decoded off the game thread. addImage reads the file and its header (the size) at once and gives a
// texture of that size whose pixels a worker decodes (see Texture2D::createDecoding); uploadDecoded() uploads
// finished ones on the game thread, each frame a little (Platform). The director holds a scene change back until the
// next scene's textures are up (Director::setSceneChangeGate, installed by Platform), so the old scene keeps drawing
// meanwhile; a decoding texture drawn before that waits for its pixels (decoding them itself if no worker has taken
// them yet), so every caller sees a whole texture. Workers are handed files only while the pictures decoded and not
// yet uploaded stay within a few megabytes, so a scene change does not hold the next scene's pictures twice, decoded
// and uploaded. The workers only decode the bytes they are handed: nothing GL, nothing of the cache's maps.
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
    // Uploads decoded textures, oldest first, until `budgetMs` of the game thread is spent (at least one a call);
    // a budget of zero or less waits for every decode and uploads them all. True once none is left decoding.
    bool uploadDecoded(double budgetMs);
    size_t getDecodingCount() const { return m_decoding.size(); }
    // Starts decoding pictures a later scene will ask for, so its change need not wait for them. Each is cached under
    // its name and also under the path it was found at, the key by which sheets and skeletons ask for their pages.
    // The textures come back for the caller to hold until that scene has taken them: the release after a scene
    // change drops what only the cache holds, so one the scene never takes goes at the change after the hold ends.
    std::vector<RefPtr<Texture2D>> preload(const std::vector<std::string>& fileNames, bool premultipliedFiles = false);

    // Registers a texture made elsewhere under a key.
    void addTexture(Texture2D* texture, const std::string& key);

    // Null when nothing is cached under that key.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    // How many references the cache itself holds on each texture it has: one per key (a preloaded picture is known
    // by its bare name and by the path it was found at).
    std::unordered_map<const Texture2D*, unsigned> ownReferences() const;
    void removeAllTextures();

    // The checker itself, for anything else that needs to show a missing image.
    Texture2D* getPlaceholder();

    // Use getInstance(); public only for std::make_unique.
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    struct DecodeJob;
    // A texture whose pixels are decoding or wait for a worker, oldest first; `posted` once a worker has it.
    struct Decoding {
        RefPtr<Texture2D> texture;
        std::shared_ptr<DecodeJob> job;
        size_t bytes = 0;
        bool posted = false;
    };

    // Takes the bytes only when it starts a decode; nothing when the header gives no usable size.
    Texture2D* startDecoding(const std::string& path, std::vector<uint8_t>& fileBytes, bool premultipliedFile);
    // Hands waiting decodes to the workers while the pictures decoded and not yet uploaded stay within
    // `aheadBytes` (one at least).
    void postDecodes(size_t aheadBytes);

    // Guards the key map, which a loader on another thread may query; textures themselves are the game thread's.
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    RefPtr<Texture2D> m_placeholder;
    std::vector<Decoding> m_decoding;
    // Last, so it is joined first: queued decodes finish before the textures waiting for them go.
    std::unique_ptr<WorkerPool> m_workers;
};

}  // namespace eng

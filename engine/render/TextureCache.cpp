/*
 * Maps names to shared textures and runs their decoding in the background. addImage() reads a
 * file, and startDecoding() queues a job in m_decoding, which postDecodes() hands to the workers
 * within a memory limit. uploadDecoded() then finishes textures from the front of that queue and
 * refills the workers. The mutex covers just the key map; the queue, the placeholder and the
 * worker pool have no lock and belong to the game thread. Failures end in the placeholder, stored
 * under the requested key like any other texture.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

std::unique_ptr<TextureCache> s_instance;

constexpr int kPlaceholderSize = 64;
// Decoded pictures held ahead of their upload: one 2048 x 2048 page, or a few smaller pictures decoding at once.
constexpr size_t kDecodeAheadBytes = 16u * 1024u * 1024u;

// Marks the pixels of a premultiplied file as such without changing them. Unmarked, they would be
// multiplied again at texture creation: a colour of 128 at alpha 128 would drop to about 64.
std::optional<Image> decodeAs(const std::vector<uint8_t>& fileBytes, bool premultipliedFile) {
    std::optional<Image> image = ImageCodec::decode(fileBytes);
    if (image && premultipliedFile && !image->isPremultiplied()) {
        image = Image(image->getWidth(), image->getHeight(), std::move(image->getPixels()), true);
    }
    return image;
}

}  // namespace

// One file's decode, run once by whichever comes first: a worker, or the game thread drawing the texture early.
struct TextureCache::DecodeJob {
    std::vector<uint8_t> fileBytes;
    bool premultipliedFile = false;
    std::promise<std::optional<Image>> pixels;
    std::atomic<bool> taken{false};

    // exchange() gives false to the first caller alone, so the promise is set once; a second
    // set_value() would throw. The other caller returns at once without a result, and waiting for
    // one is left to the future.
    void run() {
        if (taken.exchange(true)) {
            return;
        }
        pixels.set_value(decodeAs(fileBytes, premultipliedFile));
        // The job lives on in m_decoding until its texture is uploaded, so the file's bytes are
        // freed early.
        fileBytes = {};
    }
};

// Made on the first call, and made anew if called after destroyInstance().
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

TextureCache::~TextureCache() {
    // The workers finish what they hold before the textures they decode for go.
    m_workers.reset();
}

Texture2D* TextureCache::getPlaceholder() {
    if (!m_placeholder) {
        // Kept in a member besides the key map, a reference that removeUnusedTextures() has to
        // count as the cache's own.
        m_placeholder = Texture2D::createWithImage(Image::checker(kPlaceholderSize, kPlaceholderSize));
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
    std::optional<std::vector<uint8_t>> fileBytes = ImageCodec::readBytes(path);
    Texture2D* texture = nullptr;
    if (fileBytes) {
        // If the header gives no usable size, fileBytes is left as it was, which the direct decode
        // below relies on.
        texture = startDecoding(path, *fileBytes, premultipliedFile);
        // A file whose header gives no usable size is decoded here, so a broken one gets the placeholder at once.
        if (texture == nullptr) {
            std::optional<Image> image = decodeAs(*fileBytes, premultipliedFile);
            texture = image ? Texture2D::createWithImage(std::move(*image), path) : nullptr;
        }
    }
    if (texture == nullptr) {
        log("TextureCache: image \"%s\" %s; showing the placeholder", fileName.c_str(),
            path.empty() ? "not found" : "cannot be read");
        texture = getPlaceholder();
    }
    if (texture != nullptr) {
        // Locked for the map alone, so reading and decoding a file never block a lookup from
        // another thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_textures[fileName] = texture;
    }
    return texture;
}

std::vector<RefPtr<Texture2D>> TextureCache::preload(const std::vector<std::string>& fileNames,
                                                     bool premultipliedFiles) {
    std::vector<RefPtr<Texture2D>> textures;
    textures.reserve(fileNames.size());
    for (const std::string& fileName : fileNames) {
        Texture2D* texture = addImage(fileName, premultipliedFiles);
        const std::string path = FileUtils::getInstance().fullPathForFilename(fileName);
        // The checker is not stored under the path, so asking by path tries the file again. A
        // texture already known under the path keeps its place.
        if (texture != m_placeholder.get() && !path.empty() && getTextureForKey(path) == nullptr) {
            addTexture(texture, path);
        }
        textures.emplace_back(texture);
    }
    return textures;
}

Texture2D* TextureCache::startDecoding(const std::string& path, std::vector<uint8_t>& fileBytes,
                                       bool premultipliedFile) {
    const std::optional<ImageHeader> header = readImageHeader(fileBytes);
    // Larger pictures than the GPU takes are turned away here, before a texture of that size is
    // promised.
    if (!header || header->width > Texture2D::getMaxSizePx() || header->height > Texture2D::getMaxSizePx()) {
        return nullptr;
    }
    if (!m_workers) {
        // SDL_image loads its codecs on first use; that must not race between workers.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // SDL keeps an error buffer per thread that only its own threads free by themselves.
        m_workers = std::make_unique<WorkerPool>(WorkerPool::defaultThreadCount(), [] { SDL_TLSCleanup(); });
    }
    // Shared by the queue entry, the texture's decodeNow and the task posted to a worker, so it
    // outlives whichever of them ends first.
    auto job = std::make_shared<DecodeJob>();
    job->fileBytes = std::move(fileBytes);
    job->premultipliedFile = premultipliedFile;
    Texture2D* texture =
        Texture2D::createDecoding(header->width, header->height, path, job->pixels.get_future(), [job] { job->run(); });
    if (texture == nullptr) {
        return nullptr;
    }
    // Appended at the end, which keeps the queue oldest first; the job may have to wait for room
    // before a worker gets it.
    m_decoding.push_back({texture, job, texture->getBytes(), false});
    postDecodes(kDecodeAheadBytes);
    return texture;
}

void TextureCache::postDecodes(size_t aheadBytes) {
    size_t ahead = 0;
    for (Decoding& decoding : m_decoding) {
        if (!decoding.texture->isDecoding()) {
            // Drawn before its turn, and so decoded and uploaded already.
            continue;
        }
        if (!decoding.posted) {
            // With the 16 MiB limit, four 1024 x 1024 pictures of 4 MiB are posted and a fifth
            // waits. When nothing is ahead, a picture is posted whatever its size, or one above
            // the limit would never start.
            if (ahead > 0 && ahead + decoding.bytes > aheadBytes) {
                // Stops instead of trying smaller pictures further on: uploads go in queue order,
                // so those would only hold memory while waiting.
                return;
            }
            decoding.posted = true;
            m_workers->post([job = decoding.job] { job->run(); });
        }
        // Pictures posted by earlier calls count too, as their pixels take memory until they are
        // uploaded.
        ahead += decoding.bytes;
    }
}

bool TextureCache::uploadDecoded(double budgetMs) {
    const bool waitForAll = budgetMs <= 0.0;
    if (waitForAll) {
        // Lifts the limit, so the workers decode the whole queue in parallel while this thread
        // waits on one texture after another.
        postDecodes(SIZE_MAX);
    }
    const auto start = std::chrono::steady_clock::now();
    size_t done = 0;
    for (; done < m_decoding.size(); ++done) {
        Texture2D* texture = m_decoding[done].texture.get();
        if (texture->isDecoding() && !waitForAll) {
            const double spent =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // The first texture is exempt from the budget but not from being decoded. With 4 ms
            // and a first upload of 5 ms, the second is left for the next call. An undecoded
            // texture also holds back finished ones behind it.
            if ((done > 0 && spent >= budgetMs) || !texture->isDecoded()) {
                break;
            }
        }
        // Does nothing for a texture that was drawn early, which then just leaves the queue.
        texture->finishDecoding();
    }
    m_decoding.erase(m_decoding.begin(), m_decoding.begin() + static_cast<std::ptrdiff_t>(done));
    // The uploads made room under the limit, so waiting decodes can be posted now.
    if (!m_decoding.empty()) {
        postDecodes(kDecodeAheadBytes);
    }
    return m_decoding.empty();
}

Texture2D* TextureCache::addImageFromMemory(const std::vector<uint8_t>& fileBytes, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) {
        return cached;
    }
    std::optional<Image> image = ImageCodec::decode(fileBytes);
    // No path is passed, so the texture keeps a copy of its pixels: there is no file to reload
    // them from.
    Texture2D* texture = image ? Texture2D::createWithImage(std::move(*image)) : nullptr;
    if (texture == nullptr) {
        log("TextureCache: the image data for \"%s\" is not a readable image; showing the placeholder", key.c_str());
        texture = getPlaceholder();
    }
    if (texture != nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_textures[key] = texture;
    }
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture != nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Replaces whatever the key held; the former texture lives on if something else holds it.
        m_textures[key] = texture;
    }
}

// Takes the mutex itself, which is not recursive, so it must not be called with m_mutex held.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Drops every key of the texture, where removeTextureForKey() leaves its other keys in place.
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_textures.erase(key);
}

std::unordered_map<const Texture2D*, unsigned> TextureCache::ownReferences() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::unordered_map<const Texture2D*, unsigned> references;
    for (const auto& [key, texture] : m_textures) {
        // Counts map entries alone, so the references from m_placeholder and the decoding queue
        // are not included.
        ++references[texture.get()];
    }
    return references;
}

void TextureCache::removeUnusedTextures() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A texture shared by several keys (the placeholder) counts one reference per key.
    std::unordered_map<Texture2D*, unsigned> cacheReferences;
    for (const auto& [key, texture] : m_textures) {
        ++cacheReferences[texture.get()];
    }
    const unsigned placeholderOwn = m_placeholder ? 1 : 0;
    std::erase_if(m_textures, [&](const auto& entry) {
        Texture2D* texture = entry.second.get();
        // A preloaded picture under two keys has 2 of its own: at a count of 2 both entries go, at
        // 3 someone else holds it and both stay. Erasing the first lowers the count, so the second
        // still passes the test. The checker under three keys has 4, one being m_placeholder's.
        const unsigned own = cacheReferences[texture] + (texture == m_placeholder.get() ? placeholderOwn : 0);
        // A queued texture has one more reference from m_decoding, so it stays until it is
        // uploaded.
        return texture->getReferenceCount() <= own;
    });
}

void TextureCache::removeAllTextures() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The placeholder and the decoding queue are kept, so pending uploads still go on.
    m_textures.clear();
}

}  // namespace eng

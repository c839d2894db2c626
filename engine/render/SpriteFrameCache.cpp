/*
 * Loads atlas property lists into a table of frames by name and decides when they can be dropped.
 * Loading picks the key names by format, finds the page texture, then turns each entry into a
 * frame stored under its name and aliases. A second table records which names each file brought;
 * it marks the file as loaded and drives removal by file. Removal of unused frames compares
 * reference counts with what the caches themselves hold.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PlistReader.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Created by the first getInstance and released by destroyInstance, after which earlier pointers
// dangle and the next getInstance starts with an empty cache.
std::unique_ptr<SpriteFrameCache> s_instance;

// The keys of a frame's rectangle in the page (size as shown), offset of the trimmed part, untrimmed size and
// turned flag, which the formats name differently.
struct FrameKeys {
    const char* rect;
    const char* offset;
    const char* originalSize;
    const char* rotated;
};
constexpr FrameKeys kFormat2Keys{"frame", "offset", "sourceSize", "rotated"};
constexpr FrameKeys kFormat3Keys{"textureRect", "spriteOffset", "spriteSourceSize", "textureRotated"};

// Points of a sprite sheet: far beyond any texture, small enough that every sum on them stays exact and finite.
constexpr float kMaxExtent = 65536.0f;

// The numbers of a property-list geometry string such as "{{1,2},{3,4}}" or "{5,6}", in order. A number that is not
// finite or lies beyond kMaxExtent spoils the whole string: it gives no numbers.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* cursor = text.c_str();
    while (*cursor != '\0') {
        if (*cursor == '-' || *cursor == '+' || *cursor == '.' || (*cursor >= '0' && *cursor <= '9')) {
            char* end = nullptr;
            const float value = std::strtof(cursor, &end);
            // A lone sign or dot is no number and strtof does not advance past it, so the loop
            // must step over it itself or it would never end.
            if (end == cursor) {
                ++cursor;
                continue;
            }
            // The finite check is needed because strtof also accepts text such as "-inf", which
            // gets here through its sign.
            if (!std::isfinite(value) || std::fabs(value) > kMaxExtent) {
                return {};
            }
            numbers.push_back(value);
            cursor = end;
        } else {
            ++cursor;
        }
    }
    return numbers;
}

// Succeeds only with exactly four numbers and no negative width or height; x and y may be
// negative. On failure rect is left untouched.
bool readRect(const ValueMap& entry, const char* key, Rect& rect) {
    auto found = entry.find(key);
    if (found == entry.end()) {
        return false;
    }
    const std::vector<float> n = numbersIn(found->second.asString());
    if (n.size() != 4 || n[2] < 0.0f || n[3] < 0.0f) {
        return false;
    }
    rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Writes both values or neither, so the caller can preset defaults: "{5}" leaves both as they
// were.
bool readPair(const ValueMap& entry, const char* key, float& first, float& second) {
    auto found = entry.find(key);
    if (found == entry.end()) {
        return false;
    }
    const std::vector<float> n = numbersIn(found->second.asString());
    if (n.size() != 2) {
        return false;
    }
    first = n[0];
    second = n[1];
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/a.plist" gives "ui/",
    // while "a.plist" gives an empty string.
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

// The page named by an atlas: beside the atlas file when it is there, else wherever the search paths find it.
Texture2D* pageFor(const std::string& plistPath, const std::string& pageName) {
    const std::string beside = folderOf(plistPath) + pageName;
    // With an empty plist path, the name built above is just the page name, which the fallback
    // handles.
    if (!plistPath.empty() && FileUtils::getInstance().isFileExist(beside)) {
        return TextureCache::getInstance()->addImage(beside);
    }
    return TextureCache::getInstance()->addImage(pageName);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<SpriteFrameCache>();
    }
    return s_instance.get();
}

void SpriteFrameCache::destroyInstance() {
    s_instance.reset();
}

SpriteFrameCache::SpriteFrameCache() = default;

SpriteFrameCache::~SpriteFrameCache() = default;

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, std::string{});
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // Files are known by the exact string passed in, so the same string must be used to ask about
    // or remove them.
    if (isSpriteFramesWithFileLoaded(plist)) {
        return;
    }
    const ValueMap root = PlistReader::readValueMap(plist);
    auto framesEntry = root.find("frames");
    if (framesEntry == root.end() || framesEntry->second.getType() != Value::Type::Map) {
        log("SpriteFrameCache: %s has no \"frames\" dictionary; no frames added", plist.c_str());
        return;
    }
    // Stands in when the file has no metadata dictionary, so the lookups below need no separate
    // case. It has to outlive the reference bound to it.
    const ValueMap noMetadata;
    auto metadata = root.find("metadata");
    const ValueMap& meta = metadata != root.end() && metadata->second.getType() == Value::Type::Map
                               ? metadata->second.asValueMap()
                               : noMetadata;
    // Formats 1 and 2 share their frame keys; a file without a format is read as format 2.
    auto format = meta.find("format");
    const int formatNumber = format == meta.end() ? 2 : format->second.asInt();
    if (formatNumber < 1 || formatNumber > 3) {
        log("SpriteFrameCache: %s has metadata format %d, which this reader does not know (1, 2 or 3); no frames "
            "added",
            plist.c_str(), formatNumber);
        return;
    }
    const FrameKeys& keys = formatNumber == 3 ? kFormat3Keys : kFormat2Keys;
    // The caller's page name wins, then the metadata's, then one derived from the atlas name:
    // "ui/a.plist" gives "ui/a.png", and a name without a dot just gets ".png" added.
    std::string pageName = textureFile;
    if (pageName.empty()) {
        auto name = meta.find("textureFileName");
        if (name != meta.end()) {
            pageName = name->second.asString();
        }
        if (pageName.empty()) {
            // An atlas without metadata names its page after itself.
            pageName = plist.substr(0, plist.find_last_of('.')) + ".png";
            log("SpriteFrameCache: %s names no \"textureFileName\"; using %s", plist.c_str(), pageName.c_str());
        }
    }
    Texture2D* page = pageFor(FileUtils::getInstance().fullPathForFilename(plist), pageName);
    if (page == nullptr) {
        return;
    }

    // Creating this entry is what marks the file as loaded, even if every frame is skipped later.
    // The returns above come before it, so a failed load can be tried again.
    std::set<std::string>& names = m_framesOfFile[plist];
    for (const auto& [name, value] : framesEntry->second.asValueMap()) {
        const ValueMap& entry = value.asValueMap();
        Rect rect;
        if (!readRect(entry, keys.rect, rect)) {
            log("SpriteFrameCache: %s frame \"%s\" has no valid \"%s\" {{x,y},{w,h}}; skipped", plist.c_str(),
                name.c_str(), keys.rect);
            continue;
        }
        Vec2 offset;
        // Results are ignored on purpose of the presets: a missing or malformed offset stays zero,
        // and a missing original size stays that of the rectangle, meaning untrimmed.
        readPair(entry, keys.offset, offset.x, offset.y);
        Size original = rect.size;
        readPair(entry, keys.originalSize, original.width, original.height);
        auto rotatedEntry = entry.find(keys.rotated);
        const bool rotated = rotatedEntry != entry.end() && rotatedEntry->second.asBool();
        SpriteFrame* frame = SpriteFrame::createWithTexture(page, rect, rotated, offset, original);
        if (frame == nullptr) {
            continue;
        }
        // A name that already exists is replaced, whichever file it came from. Sprites showing the
        // old frame are not affected, as they copied its values.
        m_frames[name] = frame;
        names.insert(name);
        auto aliases = entry.find("aliases");
        if (aliases != entry.end() && aliases->second.getType() == Value::Type::Vector) {
            for (const Value& alias : aliases->second.asValueVector()) {
                // Aliases share one frame object, which therefore carries one cache reference per
                // name; removeUnusedSpriteFrames counts on that.
                m_frames[alias.asString()] = frame;
                names.insert(alias.asString());
            }
        }
    }
}

// The name is not recorded under any file, so removal by file or by disuse passes over it unless a
// loaded file lists the same name.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame != nullptr) {
        m_frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    // The insertion succeeds only the first time, which limits the log to one line per name. The
    // names are kept when frames are removed, so a name reported once stays quiet.
    if (frame == nullptr && m_reportedNames.insert(name).second) {
        log("SpriteFrameCache: no frame named \"%s\" is loaded", name.c_str());
    }
    return frame;
}

// The pointer is borrowed: a caller that keeps it beyond the frame's removal needs its own
// reference.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return m_framesOfFile.count(plist) != 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The file that brought the name still counts as loaded, so loading it again does not bring
    // the frame back until the file itself is removed.
    m_frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto file = m_framesOfFile.find(plist);
    if (file == m_framesOfFile.end()) {
        return;
    }
    for (const std::string& name : file->second) {
        m_frames.erase(name);
    }
    // Erased last because the loop reads its names. From here on the file can be loaded again.
    m_framesOfFile.erase(file);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // What the caches themselves hold: each frame once per name it has, each page once per frame on it, and the
    // texture cache's own references on top.
    std::unordered_map<const SpriteFrame*, unsigned> namesOfFrame;
    for (const auto& [name, frame] : m_frames) {
        ++namesOfFrame[frame.get()];
    }
    std::unordered_map<const Texture2D*, unsigned> framesOnPage;
    for (const auto& [frame, names] : namesOfFrame) {
        ++framesOnPage[frame->getTexture()];
    }
    std::unordered_map<const Texture2D*, unsigned> textureCacheHolds = TextureCache::getInstance()->ownReferences();
    auto unused = [&](const SpriteFrame* frame) {
        const Texture2D* page = frame->getTexture();
        // A frame with one alias has two references from the cache, so a third means somebody
        // keeps it. Likewise, a page with 10 frames and one texture cache reference is unused at
        // 11, and a sprite showing it makes 12.
        return frame->getReferenceCount() <= namesOfFrame[frame] &&
               (page == nullptr || page->getReferenceCount() <= framesOnPage[page] + textureCacheHolds[page]);
    };
    std::vector<std::string> files;
    for (const auto& [file, names] : m_framesOfFile) {
        // A file goes as a whole or not at all: one used frame keeps all its names. Names already
        // removed don't count, so a file with none left is dropped too.
        const bool allUnused = std::all_of(names.begin(), names.end(), [&](const std::string& name) {
            auto found = m_frames.find(name);
            return found == m_frames.end() || unused(found->second.get());
        });
        if (allUnused) {
            files.push_back(file);
        }
    }
    // Removal waits until every file is judged, because it erases entries from the map walked
    // above and would make the collected counts wrong.
    for (const std::string& file : files) {
        removeSpriteFramesFromFile(file);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_framesOfFile.clear();
}

}  // namespace eng

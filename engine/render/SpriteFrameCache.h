#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace eng {

class SpriteFrame;

// Sprite frames by name, loaded from atlas property lists ("x.plist" beside its page "x.png"): a root dict with
// "frames" and "metadata" ("textureFileName", "size", "format"). A frame of format 2 (and 1) is a dict of "frame"
// "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize" "{w,h}" and "sourceColorRect"; one of format 3 has
// "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", "spriteSize" and "aliases" (more names for
// the same frame). The rectangle is the frame's size as shown; a turned frame lies in the page turned 90 degrees
// clockwise, its width running down the page (see SpriteFrame).
class SpriteFrameCache final {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Loads every frame of the atlas, with the page named by its metadata (looked up beside the plist first, then by
    // name). A missing or broken file, or one of a format other than 1, 2 or 3, logs and adds nothing, and is not
    // counted as loaded; a bad frame entry logs its name and is skipped. Loading a loaded file again does nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    // The same with the page given by the caller.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null, with one log line per name, when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null without logging.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Drops the frames of every loaded file whose pages nothing else uses (no sprite shows them, nobody keeps one of
    // their frames), so the texture cache can release the pages; a scene that needs the file again loads it again.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

    // Use getInstance(); public only for std::make_unique.
    SpriteFrameCache();
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::unordered_map<std::string, std::set<std::string>> m_framesOfFile;
    mutable std::set<std::string> m_reportedNames;
};

}  // namespace eng

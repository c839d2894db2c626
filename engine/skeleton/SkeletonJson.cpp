/*
 * Turns the JSON text of a skeleton export into a SkeletonData. The sections are read in a fixed
 * order, because later ones look up names in earlier ones: bones, slots, skins, linked meshes,
 * events, then animations. A fault in the bone or slot list that breaks the structure ends the
 * read with null, while a bad value or an unknown part elsewhere is logged and replaced by a
 * fallback or left out. Positions and lengths are multiplied by the caller's scale as they are
 * read; angles, scale factors and bone weights are not.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/BoneTimeline.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/DrawOrderTimeline.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"

namespace eng {

namespace {

// Animations keep the order of the file: games pick them by position in the list.
using Json = nlohmann::ordered_json;

// Beyond any pose, key time or size a skeleton really has; keeps every sum and conversion after it finite.
constexpr double kMaxMagnitude = 1e7;
// Meshes index their vertices with 16 bits.
constexpr int kMaxVertices = 65535;

// Thrown only inside this file, for faults that leave no usable skeleton; read() turns it into null.
struct StructuralFault {
    // Becomes the tail of the log line, after the file name, so it says where the fault lies, as
    // in "bones[3] has no name".
    std::string message;
};

// Holds the state of reading one document. The helpers find bones, slots, skins and events through
// m_data, which read() creates first, so none of the section readers may run before it.
class Reader final {
public:
    Reader(std::shared_ptr<const Atlas> atlas, float scale, const std::string& fileName)
        : m_atlas(std::move(atlas)), m_scale(scale), m_fileName(fileName) {}

    std::shared_ptr<SkeletonData> read(const Json& root);

private:
    // A mesh that takes its geometry from another mesh. It is parked here because the parent may
    // stand later in the same skin or in a skin not yet read. The skin pointer stays valid while
    // more skins are added, as SkeletonData owns each Skin through its own pointer, and the region
    // belongs to the atlas that m_atlas keeps alive.
    struct LinkedMesh {
        Skin* skin;
        int slotIndex;
        std::string key;
        std::string name;
        std::string parent;
        std::string parentSkin;
        Color4F color;
        const AtlasRegion* region;
    };

    void warn(const std::string& where, const std::string& message) const {
        log("skeleton %s: %s: %s", m_fileName.c_str(), where.c_str(), message.c_str());
    }
    // The whole message is the key: insert reports true just the first time a text is seen. Suited
    // to faults that would repeat for each key or animation, such as an unsupported timeline kind.
    void warnOnce(const std::string& message) {
        if (m_warned.insert(message).second) {
            log("skeleton %s: %s", m_fileName.c_str(), message.c_str());
        }
    }

    float number(const Json& object, const char* key, float fallback, const std::string& where) const;
    // A whole number from first to last; the fallback (and a warning) for anything else.
    int whole(const Json& object, const char* key, int fallback, int first, int last, const std::string& where) const;
    static bool isWhole(const Json& value, int first, int last);
    std::string text(const Json& object, const char* key, const std::string& fallback, const std::string& where) const;
    Color4F color(const Json& object, const char* key, const std::string& where) const;
    CurveTimeline::Curve curve(const Json& key, const std::string& where) const;
    const Json* member(const Json& object, const char* key, bool wantArray, const std::string& where) const;

    void readBones(const Json& bones);
    void readSlots(const Json& slots);
    void readSkin(const std::string& name, const Json& attachments, const std::string& where);
    void readAttachment(Skin& skin, int slotIndex, const std::string& key, const Json& map, const std::string& where);
    bool readVertices(const Json& map, int vertexCount, VertexAttachment::Vertices& out,
                      const std::string& where) const;
    void resolveLinkedMeshes();
    void readEvents(const Json& events);
    void readAnimation(const std::string& name, const Json& map);
    void readSlotTimelines(const Json& slots, std::vector<std::unique_ptr<Timeline>>& timelines,
                           const std::string& where);
    void readBoneTimelines(const Json& bones, std::vector<std::unique_ptr<Timeline>>& timelines,
                           const std::string& where);
    std::unique_ptr<DrawOrderTimeline> readDrawOrder(const Json& keys, const std::string& where);
    std::vector<int> drawOrderKey(const Json& offsets, const std::string& where) const;
    std::vector<SkeletonEvent> readEventKeys(const Json& keys, const std::string& where);
    // Largest "time" among keys; every kind of key counts towards an animation's duration.
    float lastKeyTime(const Json& keys, const std::string& where) const;

    std::shared_ptr<const Atlas> m_atlas;
    float m_scale;
    std::string m_fileName;
    // Null until read() starts. When a StructuralFault is thrown, the half-built skeleton goes
    // away with the Reader.
    std::shared_ptr<SkeletonData> m_data;
    std::vector<LinkedMesh> m_linkedMeshes;
    std::set<std::string> m_warned;
};

// Finds a nested array or object. Absent and null are both silent, as optional sections are often
// left out; a value of the wrong kind is logged. All three give null, so callers test for one
// case. The result points into the parsed document and is good only while that lives.
const Json* Reader::member(const Json& object, const char* key, bool wantArray, const std::string& where) const {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    if (wantArray ? !it->is_array() : !it->is_object()) {
        warn(where + "." + key, wantArray ? "expected an array; ignored" : "expected an object; ignored");
        return nullptr;
    }
    return &*it;
}

// Missing keys take the fallback silently, while null, text and numbers beyond the limit take it
// with a warning. Callers apply the scale to the result, so the limit holds for the value as
// written in the file and the fallback is in file units too.
float Reader::number(const Json& object, const char* key, float fallback, const std::string& where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number() || std::fabs(it->get<double>()) > kMaxMagnitude) {
        warn(where + "." + key, "expected a number of at most 1e7; using " + std::to_string(fallback));
        return fallback;
    }
    return it->get<float>();
}

// Accepts whole numbers written either way: with a range of 0 to 10, both 5 and 5.0 pass, while
// 5.5 and 11 fail. Callers check with this before get<int>(), which would otherwise cut off a
// fraction or overflow.
bool Reader::isWhole(const Json& value, int first, int last) {
    if (value.is_number_integer()) {
        // Compared as the stored kind: an unsigned value above the signed range must not wrap.
        return value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(std::max(last, 0)) &&
                                                value.get<std::uint64_t>() >= std::uint64_t(std::max(first, 0))
                                          : value.get<std::int64_t>() >= first && value.get<std::int64_t>() <= last;
    }
    return value.is_number_float() && value.get<double>() == std::trunc(value.get<double>()) &&
           value.get<double>() >= first && value.get<double>() <= last;
}

int Reader::whole(const Json& object, const char* key, int fallback, int first, int last,
                  const std::string& where) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!isWhole(*it, first, last)) {
        warn(where + "." + key, "expected a whole number from " + std::to_string(first) + " to " +
                                    std::to_string(last) + "; using " + std::to_string(fallback));
        return fallback;
    }
    // The range check has passed, so the conversion is exact even for a value stored as 3.0.
    return it->get<int>();
}

// Null counts as missing and takes the fallback without a warning. An attachment key relies on
// this, where a null name means that the slot shows nothing.
std::string Reader::text(const Json& object, const char* key, const std::string& fallback,
                         const std::string& where) const {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return fallback;
    }
    if (!it->is_string()) {
        warn(where + "." + key, "expected a string; using '" + fallback + "'");
        return fallback;
    }
    return it->get<std::string>();
}

// Reads RRGGBBAA, or RRGGBB with full alpha. Missing is plain white, which leaves the picture's
// own colours as they are; anything unreadable is white as well, with a warning.
Color4F Reader::color(const Json& object, const char* key, const std::string& where) const {
    const Color4F white{1, 1, 1, 1};
    const auto it = object.find(key);
    if (it == object.end()) {
        return white;
    }
    // A value that is not a string becomes empty text, which then fails the length check below.
    const std::string hex = it->is_string() ? it->get<std::string>() : std::string();
    // The digits are checked first because strtoul would also take signs and blanks, and would
    // stop quietly at a bad character.
    const bool valid = (hex.size() == 8 || hex.size() == 6) &&
                       hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!valid) {
        warn(where + "." + key, "expected a colour RRGGBBAA; using white");
        return white;
    }
    // Turns two hex digits into 0 to 1, or gives 1 when the text ends before them. For "ff8000"
    // the channels are 255/255 = 1, 128/255 = about 0.5 and 0; alpha starts at 6, and 6 + 2 is
    // more than 6 characters, so it is 1.
    auto channel = [&hex](size_t i) {
        return i + 2 <= hex.size() ? float(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f : 1.0f;
    };
    return Color4F{channel(0), channel(2), channel(4), channel(6)};
}

// Reads how a key eases towards the next one. No "curve" at all and the word "linear" both return
// the default Curve untouched, and so does a value that cannot be read, after a warning.
CurveTimeline::Curve Reader::curve(const Json& key, const std::string& where) const {
    CurveTimeline::Curve result;
    const auto it = key.find("curve");
    if (it == key.end()) {
        return result;
    }
    if (it->is_string() && it->get<std::string>() == "stepped") {
        result.type = CurveTimeline::CurveType::Stepped;
    } else if (it->is_number()) {
        // Here "curve" holds the first control value itself and the other three lie beside it in
        // the key. An absent one takes its default from 0, 0, 1, 1, so a key with only "curve":
        // 0.25 gives 0.25, 0, 1, 1.
        result.type = CurveTimeline::CurveType::Bezier;
        result.c1 = number(key, "curve", 0, where);
        result.c2 = number(key, "c2", 0, where);
        result.c3 = number(key, "c3", 1, where);
        result.c4 = number(key, "c4", 1, where);
    } else if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) {
                   return v.is_number() && std::fabs(v.get<double>()) <= kMaxMagnitude;
               })) {
        // Exports before 3.8 write the four control values as one array.
        result.type = CurveTimeline::CurveType::Bezier;
        result.c1 = (*it)[0].get<float>();
        result.c2 = (*it)[1].get<float>();
        result.c3 = (*it)[2].get<float>();
        result.c4 = (*it)[3].get<float>();
    } else if (!(it->is_string() && it->get<std::string>() == "linear")) {
        warn(where + ".curve", "expected \"stepped\" or a number; using linear");
    }
    return result;
}

// Runs the section readers in the order their lookups need. Only bones are required: without
// slots, skins, events or animations the result is still a skeleton.
std::shared_ptr<SkeletonData> Reader::read(const Json& root) {
    m_data = std::make_shared<SkeletonData>();
    m_data->setName(m_fileName);
    // Copied, not moved: reading attachments still needs m_atlas to find regions and to name the
    // atlas in warnings.
    m_data->setAtlas(m_atlas);

    if (const Json* skeleton = member(root, "skeleton", false, "root")) {
        const std::string version = text(*skeleton, "spine", "", "skeleton");
        // Searching back from position 0 can match only at the start, so this tests for the prefix
        // "3.8". Another version is still read, after the warning.
        if (!version.empty() && version.rfind("3.8", 0) != 0) {
            warn("skeleton.spine", "written by version " + version + ", read as 3.8");
        }
        m_data->setSize(number(*skeleton, "width", 0, "skeleton") * m_scale,
                        number(*skeleton, "height", 0, "skeleton") * m_scale);
    }

    const Json* bones = member(root, "bones", true, "root");
    if (bones == nullptr || bones->empty()) {
        // Nothing can stand without a bone: each slot must name one, and weighted vertices refer
        // to them by index.
        throw StructuralFault{"no bones"};
    }
    readBones(*bones);
    if (const Json* slots = member(root, "slots", true, "root")) {
        readSlots(*slots);
    }
    // Constraints are visited only to be logged. The name is part of the text, so each differently
    // named constraint gets its own line.
    for (const char* kind : {"ik", "transform", "path"}) {
        if (const Json* constraints = member(root, kind, true, "root")) {
            for (const Json& entry : *constraints) {
                const std::string name = entry.is_object() ? text(entry, "name", "", kind) : std::string();
                warnOnce(std::string(kind) + " constraint '" + name + "' is not supported; its bones keep their pose");
            }
        }
    }

    const auto skins = root.find("skins");
    if (skins != root.end() && skins->is_array()) {
        for (size_t i = 0; i < skins->size(); ++i) {
            const Json& skin = (*skins)[i];
            const std::string where = "skins[" + std::to_string(i) + "]";
            if (!skin.is_object()) {
                warn(where, "expected an object; skipped");
                continue;
            }
            const Json* attachments = member(skin, "attachments", false, where);
            // A skin without attachments is still added, with an empty object in their place, so
            // that it can be found by name.
            readSkin(text(skin, "name", "default", where), attachments ? *attachments : Json::object(), where);
        }
    } else if (skins != root.end() && skins->is_object()) {
        // Exports before 3.8 map each skin's name to its attachments.
        for (const auto& [name, attachments] : skins->items()) {
            if (attachments.is_object()) {
                readSkin(name, attachments, "skins." + name);
            }
        }
    } else if (skins != root.end()) {
        warn("skins", "expected an array; no attachments read");
    }
    // Must follow the last skin, since a parent may be in any of them, and come before the
    // animations, whose attachment keys are checked against what the skins hold by then.
    resolveLinkedMeshes();

    // Event keys inside animations look up their declarations and keep pointers to them, so the
    // declarations come first.
    if (const Json* events = member(root, "events", false, "root")) {
        readEvents(*events);
    }
    if (const Json* animations = member(root, "animations", false, "root")) {
        for (const auto& [name, map] : animations->items()) {
            if (map.is_object()) {
                readAnimation(name, map);
            } else {
                warn("animations." + name, "expected an object; skipped");
            }
        }
    }
    return m_data;
}

// Adds the bones in file order. What it enforces is relied on later: names are unique, the root is
// at index 0, and each parent has a lower index than its child, so one forward pass over the list
// meets parents first.
void Reader::readBones(const Json& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Json& map = bones[i];
        const std::string where = "bones[" + std::to_string(i) + "]";
        if (!map.is_object() || !map.contains("name") || !map["name"].is_string()) {
            throw StructuralFault{where + " has no name"};
        }
        BoneData bone;
        bone.name = map["name"].get<std::string>();
        // With two bones of one name, the later could not be reached by name, and slots or
        // timelines meant for it would attach to the first.
        if (m_data->findBoneIndex(bone.name) >= 0) {
            throw StructuralFault{where + ": a second bone named '" + bone.name + "'"};
        }
        const std::string parent = text(map, "parent", "", where);
        if (!parent.empty()) {
            // Only the bones already added can be found, and this one is added at the end of the
            // loop. A bone that names itself or a later bone therefore fails, which also rules out
            // cycles. With "root" at 0, a second bone whose parent is "root" gets parentIndex 0.
            bone.parentIndex = m_data->findBoneIndex(parent);
            if (bone.parentIndex < 0) {
                throw StructuralFault{where + ": parent '" + parent + "' is not an earlier bone"};
            }
        } else if (i > 0) {
            // Only index 0 may be a root. In turn a first bone that does name a parent fails
            // above, because no bone exists yet.
            throw StructuralFault{where + ": only the first bone may have no parent"};
        }
        // Lengths and offsets take the scale: with 0.5, an x of 120 becomes 60. The rotation,
        // scale and shear below are free of units and stay as written; a missing scale means 1,
        // not 0, which would flatten the bone.
        bone.length = number(map, "length", 0, where) * m_scale;
        bone.x = number(map, "x", 0, where) * m_scale;
        bone.y = number(map, "y", 0, where) * m_scale;
        bone.rotation = number(map, "rotation", 0, where);
        bone.scaleX = number(map, "scaleX", 1, where);
        bone.scaleY = number(map, "scaleY", 1, where);
        bone.shearX = number(map, "shearX", 0, where);
        bone.shearY = number(map, "shearY", 0, where);
        // "normal", whether written or assumed, sets nothing and leaves the mode BoneData starts
        // with; an unknown word does the same after its warning.
        const std::string mode = text(map, "transform", "normal", where);
        if (mode == "onlyTranslation") {
            bone.transformMode = TransformMode::OnlyTranslation;
        } else if (mode == "noRotationOrReflection") {
            bone.transformMode = TransformMode::NoRotationOrReflection;
        } else if (mode == "noScale") {
            bone.transformMode = TransformMode::NoScale;
        } else if (mode == "noScaleOrReflection") {
            bone.transformMode = TransformMode::NoScaleOrReflection;
        } else if (mode != "normal") {
            warn(where + ".transform", "unknown mode '" + mode + "'; using normal");
        }
        m_data->addBone(std::move(bone));
    }
}

// Adds the slots in file order, which is the setup draw order. Their indexes are what attachments
// and slot timelines store, and what draw order keys count their offsets from.
void Reader::readSlots(const Json& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const Json& map = slots[i];
        const std::string where = "slots[" + std::to_string(i) + "]";
        if (!map.is_object() || !map.contains("name") || !map["name"].is_string()) {
            throw StructuralFault{where + " has no name"};
        }
        SlotData slot;
        slot.name = map["name"].get<std::string>();
        // Skins, timelines and draw order keys name slots by text alone, so a second slot of that
        // name would leave them ambiguous.
        if (m_data->findSlotIndex(slot.name) >= 0) {
            throw StructuralFault{where + ": a second slot named '" + slot.name + "'"};
        }
        const std::string bone = text(map, "bone", "", where);
        slot.boneIndex = m_data->findBoneIndex(bone);
        // This ends the read instead of skipping the slot, because leaving one out would shift the
        // index of all that follow and with it the setup places that draw order offsets are based
        // on.
        if (slot.boneIndex < 0) {
            throw StructuralFault{where + ": bone '" + bone + "' does not exist"};
        }
        slot.color = color(map, "color", where);
        if (map.contains("dark")) {
            warn(where + ".dark", "a two-colour tint's dark colour is not drawn; the slot tints with its colour only");
        }
        // Kept as a name and not checked here, since the skins that could hold it are read later.
        slot.attachmentName = text(map, "attachment", "", where);
        const std::string blend = text(map, "blend", "normal", where);
        if (blend == "additive") {
            slot.blendMode = BlendMode::Additive;
        } else if (blend == "multiply") {
            slot.blendMode = BlendMode::Multiply;
        } else if (blend == "screen") {
            slot.blendMode = BlendMode::Screen;
        } else if (blend != "normal") {
            warn(where + ".blend", "unknown mode '" + blend + "'; using normal");
        }
        m_data->addSlot(std::move(slot));
    }
}

// Fills one skin from a map of slot name to attachments, each under its key. Slots are turned into
// indexes at once; an unknown slot costs only its own attachments, and the rest of the skin is
// still read.
void Reader::readSkin(const std::string& name, const Json& attachments, const std::string& where) {
    Skin& skin = m_data->addSkin(name);
    for (const auto& [slotName, entries] : attachments.items()) {
        const int slotIndex = m_data->findSlotIndex(slotName);
        if (slotIndex < 0) {
            warn(where, "slot '" + slotName + "' does not exist; its attachments are skipped");
            continue;
        }
        if (!entries.is_object()) {
            warn(where + "." + slotName, "expected an object; skipped");
            continue;
        }
        for (const auto& [key, map] : entries.items()) {
            if (map.is_object()) {
                readAttachment(skin, slotIndex, key, map, where + "." + slotName + "." + key);
            } else {
                warn(where + "." + slotName + "." + key, "expected an object; skipped");
            }
        }
    }
}

// Builds one attachment and files it in the skin under its slot and key. An attachment that cannot
// be built is logged and left out, so one faulty entry does not spoil the skeleton. Linked meshes
// are only noted here, for resolveLinkedMeshes to finish.
void Reader::readAttachment(Skin& skin, int slotIndex, const std::string& key, const Json& map,
                            const std::string& where) {
    const std::string type = text(map, "type", "region", where);
    // Each name falls back to the one before it. Key "hat" with neither name nor path shows the
    // image "hat"; with the name "hat_red" it shows "hat_red", yet it is still filed under "hat",
    // the key that lookups use.
    const std::string name = text(map, "name", key, where);
    const std::string path = text(map, "path", name, where);

    // Called only for the types that show an image, so a bounding box gives no warning about a
    // missing one. It logs the failure itself, and callers just stop on null.
    auto findRegion = [&]() -> const AtlasRegion* {
        const AtlasRegion* region = m_atlas->findRegion(path);
        if (region == nullptr) {
            warn(where, "image '" + path + "' is not in " + m_atlas->getFileName() + "; not drawn");
        }
        return region;
    };

    if (type == "region") {
        const AtlasRegion* region = findRegion();
        if (region == nullptr) {
            return;
        }
        RegionAttachment::Placement placement;
        placement.x = number(map, "x", 0, where) * m_scale;
        placement.y = number(map, "y", 0, where) * m_scale;
        placement.rotation = number(map, "rotation", 0, where);
        placement.scaleX = number(map, "scaleX", 1, where);
        placement.scaleY = number(map, "scaleY", 1, where);
        // Without a size the picture's original one from the atlas is used, and it is scaled like
        // a written one: an original width of 200 at scale 0.5 gives 100.
        placement.width = number(map, "width", float(region->originalWidth), where) * m_scale;
        placement.height = number(map, "height", float(region->originalHeight), where) * m_scale;
        placement.color = color(map, "color", where);
        skin.addAttachment(slotIndex, key, std::make_unique<RegionAttachment>(name, placement, *region));
    } else if (type == "boundingbox") {
        VertexAttachment::Vertices vertices;
        // Without "vertexCount" this passes 0, which readVertices refuses, so the box is skipped
        // with a warning.
        if (readVertices(map, whole(map, "vertexCount", 0, 0, kMaxVertices, where), vertices, where)) {
            skin.addAttachment(slotIndex, key, std::make_unique<BoundingBoxAttachment>(name, std::move(vertices)));
        }
    } else if (type == "mesh") {
        const AtlasRegion* region = findRegion();
        const Json* uvs = member(map, "uvs", true, where);
        const Json* triangles = member(map, "triangles", true, where);
        // The number of vertices comes from the texture coordinates, two for each vertex, so an
        // odd count cannot be used. The upper limit keeps each index within 16 bits.
        if (region == nullptr || uvs == nullptr || triangles == nullptr || uvs->size() % 2 != 0 ||
            uvs->size() / 2 > size_t(kMaxVertices)) {
            // A missing region was already logged by findRegion; a second line would blame the
            // geometry for it.
            if (region != nullptr) {
                warn(where, "a mesh needs 'uvs' (pairs) and 'triangles'; skipped");
            }
            return;
        }
        const int vertexCount = int(uvs->size() / 2);
        MeshAttachment::Shape shape;
        for (const Json& uv : *uvs) {
            // A bad coordinate becomes 0 instead of being dropped, since a gap would shift all
            // later pairs: the list must keep two entries for each vertex.
            shape.regionUVs.push_back(uv.is_number() && std::fabs(uv.get<double>()) <= kMaxMagnitude ? uv.get<float>()
                                                                                                     : 0.0f);
        }
        for (const Json& index : *triangles) {
            // Stricter than isWhole alone: 2.0 is refused, because an index has to be stored as an
            // integer. One bad index drops the whole mesh, as leaving it out would regroup the
            // triangles after it.
            if (!index.is_number_integer() || !isWhole(index, 0, vertexCount - 1)) {
                warn(where + ".triangles", "index out of range; mesh skipped");
                return;
            }
            // With at most 65535 vertices the highest index is 65534, so the cast loses nothing.
            shape.triangles.push_back(uint16_t(index.get<int>()));
        }
        VertexAttachment::Vertices vertices;
        if (readVertices(map, vertexCount, vertices, where)) {
            skin.addAttachment(slotIndex, key,
                               std::make_unique<MeshAttachment>(name, std::move(vertices), std::move(shape),
                                                                color(map, "color", where), *region));
        }
    } else if (type == "linkedmesh") {
        const AtlasRegion* region = findRegion();
        if (region != nullptr) {
            // The region is its own, not the parent's: only the geometry is borrowed. Parent and
            // skin are kept as names until all skins are there, and a missing skin name means
            // "default".
            m_linkedMeshes.push_back(LinkedMesh{&skin, slotIndex, key, name, text(map, "parent", "", where),
                                                text(map, "skin", "default", where), color(map, "color", where),
                                                region});
        }
    } else if (type == "path" || type == "point" || type == "clipping") {
        warn(where, type + " attachments are not supported; skipped");
    } else {
        warn(where, "unknown attachment type '" + type + "'; skipped");
    }
}

// Reads vertices in either of two layouts, told apart by length: exactly two values for each
// vertex means plain positions, anything else is taken as weighted. A weighted vertex with one
// bone already needs five values, so a list where each vertex has a bone is longer than the plain
// form. On false, out may be partly filled and callers drop it.
bool Reader::readVertices(const Json& map, int vertexCount, VertexAttachment::Vertices& out,
                          const std::string& where) const {
    const Json* values = member(map, "vertices", true, where);
    // All values are checked here once, so the reads below need only check ranges and the end of
    // the list.
    if (values == nullptr || vertexCount <= 0 || !std::all_of(values->begin(), values->end(), [](const Json& v) {
            return v.is_number() && std::fabs(v.get<double>()) <= kMaxMagnitude;
        })) {
        warn(where + ".vertices", "expected numbers for " + std::to_string(vertexCount) + " vertices; skipped");
        return false;
    }
    out.vertexCount = vertexCount;
    const Json& v = *values;
    if (v.size() == size_t(vertexCount) * 2) {
        for (const Json& value : v) {
            out.vertices.push_back(value.get<float>() * m_scale);
        }
        return true;
    }
    // Weighted: per vertex a bone count, then for each bone its index, x, y and weight.
    const int boneCount = int(m_data->getBones().size());
    // Moves through the flat list across all vertices, because the space a vertex takes depends on
    // its bone count: 1 + 4 * count values.
    size_t i = 0;
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        if (i >= v.size()) {
            warn(where + ".vertices", "fewer values than vertices; skipped");
            return false;
        }
        // Comes before the multiplication below, so count is known to be between 0 and the number
        // of bones.
        if (!isWhole(v[i], 0, boneCount)) {
            warn(where + ".vertices", "a vertex names more bones than the skeleton has; skipped");
            return false;
        }
        const int count = v[i++].get<int>();
        // Each bone takes four values. With i at 1 and a count of 2, the list must hold at least
        // 9. Having checked this, the inner loop can read on without testing for the end.
        if (i + size_t(count) * 4 > v.size()) {
            warn(where + ".vertices", "weights run past the end; skipped");
            return false;
        }
        // Splits the list in two: bones gets the count and then the indexes, vertices gets x, y
        // and weight for each bone. At scale 0.5, the values 1, 3, 10, 20, 1 put 1, 3 into bones
        // and 5, 10, 1 into vertices.
        out.bones.push_back(count);
        for (int k = 0; k < count; ++k) {
            if (!isWhole(v[i], 0, boneCount - 1)) {
                warn(where + ".vertices", "bone index out of range; skipped");
                return false;
            }
            const int bone = v[i++].get<int>();
            out.bones.push_back(bone);
            out.vertices.push_back(v[i++].get<float>() * m_scale);
            out.vertices.push_back(v[i++].get<float>() * m_scale);
            // A weight is a share, not a length, so it does not take the scale.
            out.vertices.push_back(v[i++].get<float>());
        }
    }
    // Leftover values mean that the counts did not line up with the vertices, so what was read so
    // far cannot be relied on either.
    if (i != v.size()) {
        warn(where + ".vertices", "more values than vertices; skipped");
        return false;
    }
    return true;
}

// Completes the parked meshes once all skins are read. They are taken in the order read and each
// becomes an attachment of its skin, so a later one may name an earlier one as its parent.
void Reader::resolveLinkedMeshes() {
    for (const LinkedMesh& linked : m_linkedMeshes) {
        const Skin* skin = m_data->findSkin(linked.parentSkin);
        // The parent is looked up by its key in the same slot as the linked mesh; a mesh of that
        // key under another slot does not count.
        const Attachment* parent = skin ? skin->findAttachment(linked.slotIndex, linked.parent) : nullptr;
        // The type is tested before the cast below, which does no check of its own.
        if (parent == nullptr || parent->getType() != AttachmentType::Mesh) {
            warn(linked.skin->getName() + "." + linked.key, "linked mesh parent '" + linked.parent +
                                                                "' is not a mesh of skin '" + linked.parentSkin +
                                                                "'; skipped");
            continue;
        }
        const auto& mesh = static_cast<const MeshAttachment&>(*parent);
        // Vertices and shape come from the parent and were scaled when it was read, so they must
        // not be scaled again. Name, colour and region are the linked mesh's own.
        linked.skin->addAttachment(linked.slotIndex, linked.key,
                                   std::make_unique<MeshAttachment>(linked.name, mesh.getVertices(), mesh.getShape(),
                                                                    linked.color, *linked.region));
    }
    m_linkedMeshes.clear();
}

// Declares the events and their default values, which a key in an animation may override one by
// one. An event whose body is not an object is still declared, with 0, 0 and empty text, so keys
// that name it are kept.
void Reader::readEvents(const Json& events) {
    for (const auto& [name, map] : events.items()) {
        const std::string where = "events." + name;
        const Json empty = Json::object();
        const Json& values = map.is_object() ? map : empty;
        EventData event;
        event.name = name;
        // Takes the full range of int, as whole() is not bound by the limit that number() sets.
        event.intValue = whole(values, "int", 0, INT_MIN, INT_MAX, where);
        event.floatValue = number(values, "float", 0, where);
        event.stringValue = text(values, "string", "", where);
        m_data->addEvent(std::move(event));
    }
}

// Returns the maximum, not the time of the last entry: keys at 0, 1.5 and 1 give 1.5 and one
// warning about their order. The keys themselves are not sorted. Several callers ignore the result
// and call it just for that warning. An empty list gives 0.
float Reader::lastKeyTime(const Json& keys, const std::string& where) const {
    float last = 0;
    float previous = 0;
    bool ordered = true;
    for (const Json& key : keys) {
        if (!key.is_object()) {
            continue;
        }
        const float time = number(key, "time", 0, where);
        ordered = ordered && time >= previous;
        previous = time;
        last = std::max(last, time);
    }
    if (!ordered) {
        warn(where, "keys are not in time order");
    }
    return last;
}

// Gathers the timelines and events of one animation, and takes as its duration the latest key
// among them and among the kinds that are not played.
void Reader::readAnimation(const std::string& name, const Json& map) {
    const std::string where = "animations." + name;
    std::vector<std::unique_ptr<Timeline>> timelines;
    float duration = 0;

    if (const Json* slots = member(map, "slots", false, where)) {
        readSlotTimelines(*slots, timelines, where + ".slots");
    }
    if (const Json* bones = member(map, "bones", false, where)) {
        readBoneTimelines(*bones, timelines, where + ".bones");
    }
    // Exports before 3.8 spell it in lower case.
    const char* orderName = map.contains("drawOrder") ? "drawOrder" : "draworder";
    if (const Json* drawOrder = member(map, orderName, true, where)) {
        timelines.push_back(readDrawOrder(*drawOrder, where + "." + orderName));
    }
    std::vector<SkeletonEvent> events;
    if (const Json* keys = member(map, "events", true, where)) {
        events = readEventKeys(*keys, where + ".events");
        if (!events.empty()) {
            // readEventKeys returns the events sorted by time, so the last one is the latest.
            duration = std::max(duration, events.back().time);
        }
    }
    // Has to run before the timelines are moved into the clip at the end.
    for (const auto& timeline : timelines) {
        duration = std::max(duration, timeline->getDuration());
    }

    // Kinds not played here still make the animation as long as the editor shows it.
    for (const char* kind : {"ik", "transform", "path", "deform"}) {
        const auto it = map.find(kind);
        if (it == map.end()) {
            continue;
        }
        warnOnce(std::string(kind) + " timelines are not supported; ignored");
        // Walks down through nested objects to whatever depth the key lists lie at, with a list of
        // open nodes in place of recursion. The first array met on a path is taken as a list of
        // keys and not entered further. The order of visits does not matter, as only the largest
        // time is kept.
        std::vector<const Json*> pending{&*it};
        while (!pending.empty()) {
            const Json* node = pending.back();
            pending.pop_back();
            if (node->is_array()) {
                duration = std::max(duration, lastKeyTime(*node, where + "." + kind));
            } else if (node->is_object()) {
                for (const auto& [unused, child] : node->items()) {
                    pending.push_back(&child);
                }
            }
        }
    }
    m_data->addAnimation(std::make_unique<SkeletonClip>(name, std::move(timelines), std::move(events), duration));
}

// Builds one timeline for each slot and kind. An unknown slot or kind is logged and skipped, and
// the others still play.
void Reader::readSlotTimelines(const Json& slots, std::vector<std::unique_ptr<Timeline>>& timelines,
                               const std::string& where) {
    for (const auto& [slotName, kinds] : slots.items()) {
        const int slotIndex = m_data->findSlotIndex(slotName);
        if (slotIndex < 0 || !kinds.is_object()) {
            warn(where + "." + slotName, "no such slot; its timelines are skipped");
            continue;
        }
        for (const auto& [kind, keys] : kinds.items()) {
            const std::string at = where + "." + slotName + "." + kind;
            if (!keys.is_array()) {
                warn(at, "expected an array of keys; skipped");
                continue;
            }
            // Called for its warning about key order; the duration is taken from the finished
            // timelines later.
            lastKeyTime(keys, at);
            if (kind == "attachment") {
                auto timeline = std::make_unique<AttachmentTimeline>(slotIndex);
                for (const Json& key : keys) {
                    if (!key.is_object()) {
                        continue;
                    }
                    // No name, or null, gives empty text: from this key on the slot shows nothing.
                    const std::string attachment = text(key, "name", "", at);
                    timeline->addKey(number(key, "time", 0, at), attachment);
                    // Empty text needs no match. Any other name is looked for under this slot in
                    // all skins, since which one a skeleton will wear is not known here. The key
                    // has been added either way; the check only decides on the warning.
                    bool known = attachment.empty();
                    for (const auto& skin : m_data->getSkins()) {
                        known = known || skin->findAttachment(slotIndex, attachment) != nullptr;
                    }
                    if (!known) {
                        warnOnce(at + ": attachment '" + attachment + "' is in no skin; the slot shows nothing");
                    }
                }
                timelines.push_back(std::move(timeline));
            } else if (kind == "color" || kind == "twoColor") {
                // A two-colour key tints like a plain one; its dark colour is not drawn.
                const char* colorKey = kind == "color" ? "color" : "light";
                if (kind == "twoColor") {
                    warn(at, "the keys' dark colour is not drawn; they tint with their light colour only");
                }
                auto timeline = std::make_unique<ColorTimeline>(slotIndex);
                for (const Json& key : keys) {
                    if (key.is_object()) {
                        timeline->addKey(number(key, "time", 0, at), color(key, colorKey, at), curve(key, at));
                    }
                }
                timelines.push_back(std::move(timeline));
            } else {
                warn(at, "unknown slot timeline; skipped");
            }
        }
    }
}

// Builds one timeline for each bone and kind. All four kinds share BoneTimeline, with a pair of
// values in each key; rotation fills just the first.
void Reader::readBoneTimelines(const Json& bones, std::vector<std::unique_ptr<Timeline>>& timelines,
                               const std::string& where) {
    for (const auto& [boneName, kinds] : bones.items()) {
        const int boneIndex = m_data->findBoneIndex(boneName);
        if (boneIndex < 0 || !kinds.is_object()) {
            warn(where + "." + boneName, "no such bone; its timelines are skipped");
            continue;
        }
        for (const auto& [kind, keys] : kinds.items()) {
            const std::string at = where + "." + boneName + "." + kind;
            if (!keys.is_array()) {
                warn(at, "expected an array of keys; skipped");
                continue;
            }
            // Starts out set for "rotate" and "shear": a missing value is 0 and nothing is scaled.
            // The branches below change what differs, so "rotate" passes through them untouched.
            Timeline::Property property = Timeline::Property::Rotate;
            float fallback = 0;
            float unit = 1;
            if (kind == "translate") {
                property = Timeline::Property::Translate;
                unit = m_scale;
            } else if (kind == "scale") {
                property = Timeline::Property::Scale;
                // A missing axis of a scale key means unchanged, which is 1: a key with only "x":
                // 2 gives 2 and 1.
                fallback = 1;
            } else if (kind == "shear") {
                property = Timeline::Property::Shear;
            } else if (kind != "rotate") {
                warn(at, "unknown bone timeline; skipped");
                continue;
            }
            lastKeyTime(keys, at);
            auto timeline = std::make_unique<BoneTimeline>(property, boneIndex);
            for (const Json& key : keys) {
                if (!key.is_object()) {
                    continue;
                }
                const float time = number(key, "time", 0, at);
                if (property == Timeline::Property::Rotate) {
                    timeline->addKey(time, number(key, "angle", 0, at), 0, curve(key, at));
                } else {
                    // unit differs from 1 only for translation. At scale 0.5, a translate key with
                    // "x": 10 and no y gives 5 and 0.
                    timeline->addKey(time, number(key, "x", fallback, at) * unit, number(key, "y", fallback, at) * unit,
                                     curve(key, at));
                }
            }
            timelines.push_back(std::move(timeline));
        }
    }
}

std::unique_ptr<DrawOrderTimeline> Reader::readDrawOrder(const Json& keys, const std::string& where) {
    lastKeyTime(keys, where);
    auto timeline = std::make_unique<DrawOrderTimeline>();
    for (const Json& key : keys) {
        if (!key.is_object()) {
            continue;
        }
        const Json* offsets = member(key, "offsets", true, where);
        // A key without offsets passes an empty list, the same one drawOrderKey returns when it
        // falls back to the setup order.
        timeline->addKey(number(key, "time", 0, where), offsets ? drawOrderKey(*offsets, where) : std::vector<int>{});
    }
    return timeline;
}

// Returns, for each place from back to front, the index of the slot drawn there. With slots 0 to 3
// and slot 0 moved by 2, slot 0 takes place 2, the slots 1, 2 and 3 are left over, and filling the
// gaps gives 1, 2, 0, 3. If any entry is faulty the whole key falls back to an empty list.
std::vector<int> Reader::drawOrderKey(const Json& offsets, const std::string& where) const {
    // Listed slots move by their offset from their setup place; the others keep their setup order around them.
    const int slotCount = int(m_data->getSlots().size());
    // -1 marks a place that no listed slot has taken yet.
    std::vector<int> order(size_t(slotCount), -1);
    std::vector<int> unchanged;
    int next = 0;
    for (const Json& entry : offsets) {
        const int slot = entry.is_object() ? m_data->findSlotIndex(text(entry, "slot", "", where)) : -1;
        // next is the lowest slot not yet dealt with, so one comparison catches an unknown slot
        // (-1), a slot listed twice and one listed out of order.
        if (slot < next) {
            warn(where, "offsets name unknown slots or are out of slot order; setup order used");
            return {};
        }
        while (next < slot) {
            unchanged.push_back(next++);
        }
        // The offset is held to the slot count in either direction, so the sum cannot overflow;
        // whether it lands inside the list is tested next.
        const int target = slot + whole(entry, "offset", 0, -slotCount, slotCount, where);
        if (target < 0 || target >= slotCount || order[size_t(target)] != -1) {
            warn(where, "an offset moves a slot outside the list or onto another; setup order used");
            return {};
        }
        // next equals slot at this point, so this stores the slot and also marks it as dealt with.
        order[size_t(target)] = next++;
    }
    while (next < slotCount) {
        unchanged.push_back(next++);
    }
    size_t u = 0;
    for (int& place : order) {
        if (place == -1) {
            // Each listed slot took exactly one place, so there are as many gaps as slots left
            // over and u does not run past the end.
            place = unchanged[u++];
        }
    }
    return order;
}

// Turns event keys into a list sorted by time. A key whose event was not declared is dropped,
// since there is no EventData for it to point to.
std::vector<SkeletonEvent> Reader::readEventKeys(const Json& keys, const std::string& where) {
    lastKeyTime(keys, where);
    std::vector<SkeletonEvent> events;
    for (const Json& key : keys) {
        if (!key.is_object()) {
            continue;
        }
        const std::string name = text(key, "name", "", where);
        const EventData* data = m_data->findEvent(name);
        if (data == nullptr) {
            warn(where, "event '" + name + "' is not declared; skipped");
            continue;
        }
        // Values absent from the key come from the declaration. The data pointer leads to an
        // EventData owned by the skeleton, so it stays good as long as the skeleton does.
        events.push_back(SkeletonEvent{
            data, number(key, "time", 0, where), whole(key, "int", data->intValue, INT_MIN, INT_MAX, where),
            number(key, "float", data->floatValue, where), text(key, "string", data->stringValue, where)});
    }
    // Stable, so events at the same time keep their order in the file: keys at 1, 0.5 and 1 come
    // out as the second, the first, then the third.
    std::stable_sort(events.begin(), events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    return events;
}

}  // namespace

// Checks the input, then has a Reader do the work. Failures are returned as null after a log line,
// and neither of the two kinds of exception caught below reaches the caller.
std::shared_ptr<SkeletonData> SkeletonJson::read(const std::string& jsonText, std::shared_ptr<const Atlas> atlas,
                                                 float scale, const std::string& fileName) {
    if (atlas == nullptr) {
        log("skeleton %s: no atlas to take its images from", fileName.c_str());
        return nullptr;
    }
    // The last argument turns exceptions off: text that cannot be parsed gives a discarded value,
    // which is tested next.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log("skeleton %s: not a JSON object", fileName.c_str());
        return nullptr;
    }
    try {
        return Reader(std::move(atlas), scale, fileName).read(root);
    } catch (const StructuralFault& fault) {
        log("skeleton %s: %s", fileName.c_str(), fault.message.c_str());
    } catch (const nlohmann::json::exception& error) {
        // Catches what the checks in Reader did not foresee, such as the library refusing a
        // conversion; the skeleton is then dropped as with a structural fault.
        log("skeleton %s: %s", fileName.c_str(), error.what());
    }
    return nullptr;
}

}  // namespace eng

/*
 * Feeds skeleton JSON to the reader and checks both the data it builds and the log lines it
 * leaves. Some tests load the shared critter file, which is sound apart from features the reader
 * does not support; others pass short inline documents with one or more faults. Two grades of
 * fault are kept apart: one in the structure of bones or slots makes the whole read return null,
 * while a bad value elsewhere is logged and then defaulted or dropped, and the rest is still read.
 * Log lines name the document and, for many faults, the path to the offending value.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace eng {
namespace {

// Wraps a read with the critter atlas and a scale of 1, so numbers in the text come out unchanged
// and image names are resolved against that atlas. The last argument is the label that log lines
// carry.
std::shared_ptr<SkeletonData> readInline(const std::string& json) {
    return SkeletonJson::read(json, test::critterAtlas(), 1.0f, "inline.json");
}

TEST(SkeletonJsonTest, ReadsBonesAndSlotsWithTheLoadScale) {
    // At scale 2 lengths and positions come out doubled: the expected x of 60, length of 20 and
    // width of 80 stand for 30, 10 and 40 in the file.
    const auto data = test::loadCritter(2.0f);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getBones().size(), 4u);
    const BoneData* head = data->findBone("head");
    ASSERT_NE(head, nullptr);
    // Parents are kept as indexes into the bone list, so the link is compared with a lookup by
    // name instead of a pointer.
    EXPECT_EQ(head->parentIndex, data->findBoneIndex("body"));
    EXPECT_FLOAT_EQ(head->x, 60.0f);
    EXPECT_FLOAT_EQ(head->length, 20.0f);
    EXPECT_FLOAT_EQ(head->rotation, 90.0f) << "angles do not scale";
    EXPECT_EQ(data->findBone("wing")->transformMode, TransformMode::OnlyTranslation);
    EXPECT_FLOAT_EQ(data->getWidth(), 80.0f);

    const SlotData* wing = data->findSlot("wing_slot");
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->index, 1);
    EXPECT_EQ(wing->blendMode, BlendMode::Additive);
    EXPECT_FLOAT_EQ(wing->color.r, 1.0f);
    EXPECT_FLOAT_EQ(wing->color.g, 0.0f);
    // Colour channels are hex bytes divided by 255, so the byte 80 becomes 128 / 255, slightly
    // more than one half.
    EXPECT_FLOAT_EQ(wing->color.a, 128.0f / 255.0f);
    EXPECT_EQ(wing->attachmentName, "wing");
    // A slot that shows nothing in the setup pose has an empty attachment name; it is still found
    // as a slot.
    EXPECT_EQ(data->findSlot("hidden")->attachmentName, "");
    EXPECT_EQ(data->findSlot("absent"), nullptr);
    EXPECT_EQ(data->findBone("absent"), nullptr);
}

TEST(SkeletonJsonTest, ReadsSkinsAndEveryAttachmentKind) {
    test::LogCapture log;
    const auto data = test::loadCritter();
    ASSERT_NE(data, nullptr);
    const Skin* skin = data->getDefaultSkin();
    ASSERT_NE(skin, nullptr);
    const int eye = data->findSlotIndex("eye");

    // The body picture was trimmed by the packer: only its packed part is drawn, where it lay in the original.
    const auto* body = static_cast<const RegionAttachment*>(skin->findAttachment(0, "body"));
    ASSERT_NE(body, nullptr);
    // static_cast checks nothing itself, so the type tag has to confirm that the attachment really
    // is a region.
    ASSERT_EQ(body->getType(), AttachmentType::Region);
    // Corners run bottom-left, top-left, top-right, bottom-right, as x and y pairs. The packed
    // part is 16 by 8 and lies centred on the attachment's origin, hence -8..8 and -4..4.
    const std::array<float, 8> corners{-8, -4, -8, 4, 8, 4, 8, -4};
    // The same corner order in page coordinates, where v grows downwards: the bottom-left corner
    // has the larger v of 0.25. Across, 16 / 64 gives the 0.25.
    const std::array<float, 8> uvs{0, 0.25f, 0, 0, 0.25f, 0, 0.25f, 0.25f};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(body->getOffsets()[i], corners[i]) << i;
        EXPECT_FLOAT_EQ(body->getUVs()[i], uvs[i]) << i;
    }
    // A region turned counter-clockwise in its page: the picture's bottom-left corner is the area's bottom-right.
    const auto* open = static_cast<const RegionAttachment*>(skin->findAttachment(eye, "eye_open"));
    ASSERT_NE(open, nullptr);
    // The order is still that of the picture's corners. Its top-left lands on the area's
    // bottom-left at u 20/64, v 0.25, and its top-right on the area's top-left at v 0, so the top
    // of the picture faces left in the page.
    const std::array<float, 8> turnedUVs{24.0f / 64, 0.25f, 20.0f / 64, 0.25f, 20.0f / 64, 0, 24.0f / 64, 0};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(open->getUVs()[i], turnedUVs[i]) << i;
    }

    const auto* mesh = static_cast<const MeshAttachment*>(skin->findAttachment(1, "wing"));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->getType(), AttachmentType::Mesh);
    EXPECT_EQ(mesh->getVertexCount(), 4);
    EXPECT_EQ(mesh->getTriangles().size(), 6u);
    // The list holds a bone count for each vertex followed by that many indexes. Four counts plus
    // five indexes make 9, so one vertex hangs on two bones and the other three on one each.
    EXPECT_EQ(mesh->getVertices().bones.size(), 9u) << "weighted: counts and bone indexes";
    EXPECT_FLOAT_EQ(mesh->getUVs()[0], 0.0f);
    EXPECT_FLOAT_EQ(mesh->getUVs()[1], 1.0f);
    // Coordinates are stored in pairs, so vertex n starts at 2n: indexes 4 and 5 belong to the
    // third vertex.
    EXPECT_FLOAT_EQ(mesh->getUVs()[4], 0.25f);
    EXPECT_FLOAT_EQ(mesh->getUVs()[5], 0.5f);

    const Attachment* hitbox = skin->findAttachment(data->findSlotIndex("hitbox"), "hitbox");
    ASSERT_NE(hitbox, nullptr);
    EXPECT_EQ(hitbox->getType(), AttachmentType::BoundingBox);
    // Eight numbers are four corners of x and y, without weights.
    EXPECT_EQ(static_cast<const BoundingBoxAttachment*>(hitbox)->getVertices().vertices.size(), 8u);

    // Point and clipping attachments are skipped with one line each; constraints are named once.
    EXPECT_EQ(skin->findAttachment(data->findSlotIndex("hidden"), "spark"), nullptr);
    EXPECT_TRUE(log.contains("point attachments are not supported"));
    EXPECT_TRUE(log.contains("clipping attachments are not supported"));
    EXPECT_TRUE(log.contains("ik constraint 'unused' is not supported"));

    const Skin* gold = data->findSkin("gold");
    ASSERT_NE(gold, nullptr);
    const auto* goldBody = static_cast<const RegionAttachment*>(gold->findAttachment(0, "body"));
    ASSERT_NE(goldBody, nullptr);
    EXPECT_FLOAT_EQ(goldBody->getColor().g, 215.0f / 255.0f);
    // A skin is searched on its own: gold lacks the eye picture, and the lookup does not fall back
    // to the default skin.
    EXPECT_EQ(gold->findAttachment(eye, "eye_open"), nullptr);
}

TEST(SkeletonJsonTest, SkippedFeaturesAreNamedInTheLog) {
    test::LogCapture log;
    // One document with four unsupported features: a slot's dark tint, a path constraint, a
    // clipping attachment and a two-colour timeline. None of them may stop the read, and each must
    // be named with the place it stands in.
    const auto data = readInline(R"({
        "bones": [ { "name": "root" } ],
        "slots": [ { "name": "shade", "bone": "root", "color": "ffffffff", "dark": "404040" } ],
        "path": [ { "name": "along_the_rail", "bones": [ "root" ], "target": "shade" } ],
        "skins": [ { "name": "default", "attachments": {
            "shade": { "cut": { "type": "clipping", "end": "shade", "vertexCount": 3,
                                "vertices": [ 0, 0, 1, 0, 0, 1 ] } }
        } } ],
        "animations": { "glow": { "slots": { "shade": { "twoColor": [
            { "time": 0, "light": "ffffffff", "dark": "000000" } ] } } } }
    })");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.contains("skeleton inline.json: slots[0].dark: a two-colour tint's dark colour is not drawn"));
    EXPECT_TRUE(log.contains("skeleton inline.json: animations.glow.slots.shade.twoColor: the keys' dark colour"));
    EXPECT_TRUE(log.contains("skeleton inline.json: skins[0].shade.cut: clipping attachments are not supported"));
    EXPECT_TRUE(log.contains("skeleton inline.json: path constraint 'along_the_rail' is not supported"));
    // The default skin itself survives, only without the clipping attachment.
    EXPECT_EQ(data->getDefaultSkin()->findAttachment(0, "cut"), nullptr);
}

TEST(SkeletonJsonTest, ListsAnimationsInFileOrderWithTheirDurations) {
    const auto data = test::loadCritter();
    ASSERT_NE(data, nullptr);
    const struct {
        const char* name;
        float duration;
    } expected[] = {{"walk", 1}, {"blink", 1}, {"spin", 3}, {"wrap", 1}, {"fade", 2}, {"order", 1}, {"long_ik", 3}};
    // Checked with ASSERT because the loop below indexes the list by the expected count.
    ASSERT_EQ(data->getAnimations().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(data->getAnimations()[i]->getName(), expected[i].name);
        EXPECT_FLOAT_EQ(data->getAnimations()[i]->getDuration(), expected[i].duration) << expected[i].name;
    }
    // The lookup by name gives the very object held in the list, not a copy.
    EXPECT_EQ(data->findAnimation("spin"), data->getAnimations()[2].get());
    EXPECT_EQ(data->findAnimation("absent"), nullptr);

    const auto& events = data->findAnimation("walk")->getEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data->name, "step");
    // The key for this event sets no number of its own, so the 1 comes from the event's
    // declaration, while the strings differ from key to key.
    EXPECT_EQ(events[0].intValue, 1) << "the declared value is the default";
    EXPECT_EQ(events[0].stringValue, "left");
    EXPECT_EQ(events[1].stringValue, "right");
}

TEST(SkeletonJsonTest, StructuralFaultsGiveNullAndALogLine) {
    // Each text breaks one rule the rest of the data relies on: the root is an object with a list
    // of bones, bones have unique names, each after the first names an existing parent, and a slot
    // names an existing bone. Without these, indexes between bones and slots could not be
    // resolved, so no partial data is returned.
    const struct {
        const char* json;
        const char* log;
    } cases[] = {
        {"{ \"bones\": [ { \"name\": \"root\" } ", "not a JSON object"},
        {"[ 1, 2 ]", "not a JSON object"},
        {"{ \"slots\": [] }", "no bones"},
        {"{ \"bones\": \"root\" }", "no bones"},
        {"{ \"bones\": [ { \"name\": \"root\" }, { \"name\": \"a\", \"parent\": \"b\" } ] }", "parent 'b'"},
        {"{ \"bones\": [ { \"name\": \"root\" }, { \"name\": \"root\", \"parent\": \"root\" } ] }", "second bone"},
        {"{ \"bones\": [ { \"name\": \"root\" }, { \"name\": \"a\" } ] }", "only the first bone"},
        {"{ \"bones\": [ { \"x\": 1 } ] }", "has no name"},
        {"{ \"bones\": [ { \"name\": \"root\" } ], \"slots\": [ { \"name\": \"s\", \"bone\": \"b\" } ] }",
         "bone 'b' does not exist"},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(readInline(c.json), nullptr) << c.json;
        EXPECT_TRUE(log.contains("skeleton inline.json")) << c.json;
        EXPECT_TRUE(log.contains(c.log)) << c.json;
    }
    test::LogCapture log;
    // A null atlas together with an object that has no bones must also end in null, with a line
    // naming the document.
    EXPECT_EQ(SkeletonJson::read("{}", nullptr, 1.0f, "lonely.json"), nullptr);
    EXPECT_TRUE(log.contains("lonely.json"));
}

TEST(SkeletonJsonTest, SmallFaultsAreLoggedAndDefaulted) {
    test::LogCapture log;
    // Several independent faults share one document, so the read has to carry on past each of them
    // to reach the next. Valid values stand beside the bad ones, such as the rotation of 30 next
    // to the x of "ten", to show that a fault costs only its own value.
    const auto data = readInline(R"({
        "bones": [ { "name": "root", "x": "ten", "rotation": 30 } ],
        "slots": [ { "name": "s", "bone": "root", "color": "pink", "blend": "glow", "attachment": "gone" } ],
        "skins": [ { "name": "default", "attachments": { "s": { "gone": { "width": 4, "height": 4 },
                                                               "body": { "width": 4, "height": 4 },
                                                               "box": { "type": "boundingbox", "vertexCount": 1,
                                                                        "vertices": [ 1, "two" ] } },
                                                         "nobody": { "x": {} } } } ],
        "animations": {
            "a": { "bones": { "root": { "wiggle": [ { "time": 1 } ], "rotate": [ { "time": 2, "angle": 5 } ] },
                              "ghost": { "rotate": [] } },
                   "slots": { "s": { "attachment": [ { "time": 0.5, "name": "missing" } ] } },
                   "events": [ { "time": 4, "name": "undeclared" } ] }
        }
    })");
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->getBones()[0].x, 0.0f);
    EXPECT_FLOAT_EQ(data->getBones()[0].rotation, 30.0f);
    EXPECT_TRUE(log.contains("bones[0].x: expected a number"));
    // An unreadable colour gives opaque white, which leaves the picture untinted, and an unknown
    // blend mode gives Normal.
    EXPECT_EQ(data->getSlots()[0].color, Color4F(1, 1, 1, 1));
    EXPECT_TRUE(log.contains("slots[0].color"));
    EXPECT_EQ(data->getSlots()[0].blendMode, BlendMode::Normal);
    EXPECT_TRUE(log.contains("unknown mode 'glow'"));
    EXPECT_EQ(data->getDefaultSkin()->findAttachment(0, "gone"), nullptr);
    // Of the three attachments only this one has its image in the atlas and sound numbers. The
    // other two are dropped one by one, without taking the skin with them.
    EXPECT_NE(data->getDefaultSkin()->findAttachment(0, "body"), nullptr);
    EXPECT_EQ(data->getDefaultSkin()->findAttachment(0, "box"), nullptr);
    EXPECT_TRUE(log.contains("image 'gone' is not in critter.atlas"));
    EXPECT_TRUE(log.contains("box.vertices: expected numbers"));
    EXPECT_TRUE(log.contains("slot 'nobody' does not exist"));
    EXPECT_TRUE(log.contains("wiggle: unknown bone timeline"));
    EXPECT_TRUE(log.contains("ghost: no such bone"));
    EXPECT_TRUE(log.contains("attachment 'missing' is in no skin"));
    EXPECT_TRUE(log.contains("event 'undeclared' is not declared"));
    const SkeletonClip* a = data->findAnimation("a");
    ASSERT_NE(a, nullptr);
    // Two timelines remain: the bone's rotation and the slot's attachment change, which is kept
    // although its attachment is in no skin. The unknown wiggle and the timeline for the missing
    // bone add nothing.
    EXPECT_EQ(a->getTimelines().size(), 2u);
    // The duration is the latest key among what was kept: 2 from the rotation against 0.5 from the
    // attachment. The undeclared event at 4 is dropped and so does not stretch the clip.
    EXPECT_FLOAT_EQ(a->getDuration(), 2.0f);
}

// Numbers out of any sensible range, each of which once turned into an out-of-range float-to-int conversion, an
// index past a table or an allocation without bound. Each is logged and defaulted; the rest of the file is read.
TEST(SkeletonJsonTest, NumbersOutOfRangeAreRefusedWithALogLine) {
    // A fragment without the outer braces, so a case can append more members before the loop
    // closes the object. Two bones and two slots set the limits the messages quote: bone indexes 0
    // and 1, and draw-order offsets from -2 to 2.
    const std::string bones = R"("bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
        "slots": [ { "name": "a", "bone": "root" }, { "name": "b", "bone": "arm" } ])";
    // Builds a skins member around one attachment called box on slot a, so a case spells out only
    // the part that is wrong.
    auto box = [](const std::string& attachment) {
        return R"("skins": [ { "name": "default", "attachments": { "a": { "box": )" + attachment + " } } } ]";
    };
    struct Case {
        const char* name;
        std::string json;
        const char* logged;
    };
    // A value such as 1e39 is finite as a double but beyond the float range, so it must be checked
    // before it is narrowed. The same goes for 4294967297, which is 2^32 + 1: cut to 32 bits it
    // would become 1, a bone that exists. A weighted vertex is written as its bone count, then
    // index, x, y and weight for each bone, so [1, 7, 0, 0, 1] names the single bone 7 where the
    // last one is 1.
    const Case cases[] = {
        {"infinite bone values", R"("bones": [ { "name": "root", "x": 1e39, "rotation": -1e300 } ])",
         "bones[0].x: expected a number of at most 1e7"},
        {"infinite key time",
         bones + R"(, "animations": { "m": { "bones": { "arm": { "rotate": [ { "time": 1e39, "angle": 5 } ] } } } })",
         "arm.rotate.time: expected a number of at most 1e7"},
        {"huge draw-order offset",
         bones + R"(, "animations": { "m": { "drawOrder": [ { "offsets": [ { "slot": "a", "offset": 3e9 } ] } ] } })",
         "drawOrder.offset: expected a whole number from -2 to 2"},
        {"huge event int", bones + R"(, "events": { "step": { "int": 1e12 } })",
         "events.step.int: expected a whole number"},
        {"huge event int on a key",
         bones + R"(, "events": { "step": {} }, "animations": { "m": { "events": [ { "name": "step",
             "int": 99999999999 } ] } })",
         "m.events.int: expected a whole number"},
        {"huge vertex count",
         bones + ", " + box(R"({ "type": "boundingbox", "vertexCount": 1e30, "vertices": [0, 0] })"),
         "box.vertexCount: expected a whole number from 0 to 65535"},
        {"weighted vertex naming a huge bone index",
         bones + ", " + box(R"({ "type": "boundingbox", "vertexCount": 1, "vertices": [1, 4294967297, 0, 0, 1] })"),
         "box.vertices: expected numbers"},
        {"weighted vertex naming a bone past the last",
         bones + ", " + box(R"({ "type": "boundingbox", "vertexCount": 1, "vertices": [1, 7, 0, 0, 1] })"),
         "box.vertices: bone index out of range"},
        {"weighted vertex with a huge bone count",
         bones + ", " + box(R"({ "type": "boundingbox", "vertexCount": 1, "vertices": [1e300, 0, 0, 0, 1] })"),
         "box.vertices: expected numbers"},
        {"weighted vertex with more bones than the skeleton",
         bones + ", " + box(R"({ "type": "boundingbox", "vertexCount": 1, "vertices": [3, 0, 0, 0, 1] })"),
         "box.vertices: a vertex names more bones than the skeleton has"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        const auto data = readInline("{ " + c.json + " }");
        // None of these faults is structural, so the data has to come back even though a value in
        // it was refused.
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(log.contains(c.logged));
        // In the first case this shows the refused 1e39 replaced by 0; the other documents give
        // the root no x, so it is 0 there as well.
        EXPECT_EQ(data->getBones()[0].x, 0.0f);
        for (const auto& clip : data->getAnimations()) {
            // An infinite key time that got through would make the duration infinite and fail
            // here. Cases without animations skip the loop.
            EXPECT_LE(clip->getDuration(), 1e7f);
        }
    }
}

}  // namespace
}  // namespace eng

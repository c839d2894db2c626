/*
 * Plays a skeleton as a scene node. Each update advances the animation state, applies it to the
 * skeleton and recomputes the world transforms; draw then walks the slots in draw order and hands
 * them to the renderer as quads or triangles. Both init overloads defined here end in setUp, which
 * builds the skeleton, the state and the page textures from one data object. When loading fails
 * that object is an empty one, so the skeleton and the state still exist for the methods that use
 * them.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace eng {

namespace {

// Rounds to the nearest byte, so 0.5 gives 127.5 and then 128. The clamp keeps a channel above 1
// from going out of the byte's range in the cast.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The box of the vertices, in the renderer's design points.
Rect boundsOf(const Vertex* vertices, size_t count) {
    // A mesh may have no vertices, and then there is no vertices[0] to start from.
    if (count == 0) {
        return Rect::ZERO;
    }
    float minX = vertices[0].x;
    float maxX = minX;
    float minY = vertices[0].y;
    float maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].x);
        maxX = std::max(maxX, vertices[i].x);
        minY = std::min(minY, vertices[i].y);
        maxY = std::max(maxY, vertices[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return eng::create<SkeletonAnimation>(jsonFile, atlasFile, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return eng::create<SkeletonAnimation>(std::move(data));
}

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    std::shared_ptr<const SkeletonData> data = SkeletonDataCache::load(jsonFile, atlasFile, scale);
    if (data != nullptr) {
        return setUp(std::move(data), true);
    }
    // Log lines about the empty stand-in still name the file the scene asked for.
    auto empty = std::make_shared<SkeletonData>();
    empty->setName(jsonFile);
    return setUp(std::move(empty), false);
}

bool SkeletonAnimation::init(std::shared_ptr<const SkeletonData> data) {
    // Noted before the move empties `data`; setUp stores it so that getSkeletonData can return
    // null for the empty data made here.
    const bool loaded = data != nullptr;
    return setUp(loaded ? std::move(data) : std::make_shared<SkeletonData>(), loaded);
}

bool SkeletonAnimation::setUp(std::shared_ptr<const SkeletonData> data, bool loaded) {
    if (!Node::init()) {
        return false;
    }
    m_loaded = loaded;
    m_data = std::move(data);
    // m_data has to be set by now, since the skeleton, the state and loadPages all read it. The
    // new skeleton is already in its setup pose with world transforms done, so bounds can be asked
    // for before the first update.
    m_skeleton = std::make_unique<Skeleton>(m_data);
    m_state = std::make_unique<AnimationState>(m_data);
    loadPages();
    scheduleUpdate();
    return true;
}

void SkeletonAnimation::loadPages() {
    // Data without an atlas leaves m_pages empty, and draw then skips every slot at its page index
    // check.
    const Atlas* atlas = m_data->getAtlas().get();
    if (atlas == nullptr) {
        return;
    }
    // Pages are named relative to the atlas file; a page moved elsewhere among the assets is still found by name.
    const std::string& atlasPath = atlas->getFileName();
    const auto slash = atlasPath.find_last_of('/');
    // The slash is kept: "hero/a.atlas" gives "hero/". A path without a slash gives an empty
    // folder, and the page name is then used as it is.
    const std::string folder = slash == std::string::npos ? std::string() : atlasPath.substr(0, slash + 1);
    for (const AtlasPage& page : atlas->getPages()) {
        const std::string besideAtlas = folder + page.name;
        const bool found = !folder.empty() && FileUtils::getInstance().isFileExist(besideAtlas);
        Texture2D* texture =
            TextureCache::getInstance()->addImage(found ? besideAtlas : page.name, page.premultipliedAlpha);
        if (!page.linearFilter) {
            texture->setAliasTexParameters();
        }
        // One entry per page in the atlas's order, because draw uses an attachment's page index as
        // the index into m_pages.
        m_pages.emplace_back(texture);
    }
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    TrackEntry* entry = m_state->setAnimation(trackIndex, name, loop);
    refreshPose();
    return entry;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    TrackEntry* entry = m_state->addAnimation(trackIndex, name, loop, delay);
    refreshPose();
    return entry;
}

// There is no refresh here, so this call leaves the skeleton in its last pose; going back to the
// setup pose is a separate call.
void SkeletonAnimation::clearTracks() {
    m_state->clearTracks();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    m_state->clearTrack(trackIndex);
}

// The state is not applied, so tracks still playing pose the skeleton again at the next update.
// World transforms are redone at once to keep bounds and bone positions in step with the reset.
void SkeletonAnimation::setToSetupPose() {
    m_skeleton->setToSetupPose();
    m_skeleton->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    m_skeleton->setBonesToSetupPose();
    m_skeleton->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    // Only colours, attachments and draw order change, none of which enter the bones' world
    // transforms, so no update follows.
    m_skeleton->setSlotsToSetupPose();
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!m_skeleton->setSkin(name)) {
        return false;
    }
    // The skin change put every slot back to its setup attachment; applying the state lets the
    // current tracks set theirs again before the next draw.
    refreshPose();
    return true;
}

void SkeletonAnimation::refreshPose() {
    // The state has to be applied first, because world transforms computed before it would still
    // show the previous pose.
    m_state->apply(*m_skeleton);
    m_skeleton->updateWorldTransform();
}

void SkeletonAnimation::update(float dt) {
    m_state->update(dt);
    refreshPose();
}

Rect SkeletonAnimation::getBoundingBox() const {
    const Mat4& toParent = getNodeToParentTransform();
    Rect box;
    if (!m_skeleton->computeBounds(box)) {
        return Rect(toParent.transformPoint(Vec2::ZERO), Size::ZERO);
    }
    return toParent.transformRect(box);
}

BlendFunc SkeletonAnimation::blendFor(BlendMode mode) const {
    if (getBlendFunc() != BlendFunc::ALPHA_PREMULTIPLIED) {
        return getBlendFunc();
    }
    // Textures are premultiplied when loaded, so the source colour already carries its alpha.
    switch (mode) {
        case BlendMode::Additive:
            return BlendFunc{BlendFactor::One, BlendFactor::One};
        case BlendMode::Multiply:
            // Gives s * d + d * (1 - a) for source s with alpha a over d: an opaque 0.5 over 0.8
            // gives 0.4, and a fully transparent source leaves d as it was.
            return BlendFunc{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
        case BlendMode::Screen:
            // Gives s + d * (1 - s), so 0.5 over 0.5 becomes 0.75 and the result stays within 1.
            return BlendFunc{BlendFactor::One, BlendFactor::OneMinusSrcColor};
        case BlendMode::Normal:
            break;
    }
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

void SkeletonAnimation::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    const float nodeAlpha = float(getDisplayedOpacity()) / 255.0f;
    if (nodeAlpha <= 0) {
        return;
    }
    const Color3B tint = getDisplayedColor();
    GLProgramState* programState = getGLProgramState();
    // A part wholly off the screen is left out, so a skeleton scrolled away costs no draw calls.
    const bool cull = renderer.isCollectingForScreen();
    const Rect screen = renderer.getScreenRect();

    for (const Slot* slot : m_skeleton->getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        if (attachment == nullptr) {
            continue;
        }
        const bool isRegion = attachment->getType() == AttachmentType::Region;
        if (!isRegion && attachment->getType() != AttachmentType::Mesh) {
            continue;
        }
        const auto* region = isRegion ? static_cast<const RegionAttachment*>(attachment) : nullptr;
        const auto* mesh = isRegion ? nullptr : static_cast<const MeshAttachment*>(attachment);
        const int pageIndex = isRegion ? region->getPageIndex() : mesh->getPageIndex();
        if (pageIndex < 0 || size_t(pageIndex) >= m_pages.size()) {
            continue;
        }
        Texture2D* texture = m_pages[size_t(pageIndex)].get();

        const Color4F& slotColor = slot->getColor();
        const Color4F& ownColor = isRegion ? region->getColor() : mesh->getColor();
        // The three alphas multiply, so a node at 0.5 with a slot at 0.5 and an opaque attachment
        // draws at 0.25.
        const float alpha = std::clamp(nodeAlpha * slotColor.a * ownColor.a, 0.0f, 1.0f);
        if (alpha <= 0) {
            continue;
        }
        // The vertex colour has to match the texture's form. White at alpha 0.5 becomes 128 in
        // each colour channel for a premultiplied texture and stays 255 for a plain one; the alpha
        // byte is 128 in both cases.
        const float premultiply = texture->hasPremultipliedAlpha() ? alpha : 1.0f;
        const Color4B color(toByte(float(tint.r) / 255.0f * slotColor.r * ownColor.r * premultiply),
                            toByte(float(tint.g) / 255.0f * slotColor.g * ownColor.g * premultiply),
                            toByte(float(tint.b) / 255.0f * slotColor.b * ownColor.b * premultiply), toByte(alpha));
        const DrawState state{texture, programState, blendFor(slot->getData().blendMode)};

        if (isRegion) {
            // m_worldVertices is scratch space kept as a member so its memory is reused between
            // slots and frames; each slot overwrites it.
            m_worldVertices.resize(8);
            region->computeWorldVertices(slot->getBone(), m_worldVertices.data());
            const std::array<float, 8>& uvs = region->getUVs();
            Vertex corners[4];
            for (size_t i = 0; i < 4; ++i) {
                const Vec2 at = transform.transformPoint(Vec2(m_worldVertices[i * 2], m_worldVertices[i * 2 + 1]));
                corners[i] = Vertex{at.x, at.y, 0.0f, color, uvs[i * 2], uvs[i * 2 + 1]};
            }
            // The test uses the upright box around the transformed corners. A rotated part can
            // therefore be kept although only the empty corner of its box touches the screen,
            // which costs a draw but loses nothing visible.
            if (cull && !boundsOf(corners, 4).intersectsRect(screen)) {
                continue;
            }
            // Corners come bottom-left, top-left, top-right, bottom-right.
            renderer.addQuad(state, getGlobalZOrder(), Quad{corners[1], corners[0], corners[2], corners[3]});
            continue;
        }
        const size_t vertexCount = size_t(mesh->getVertexCount());
        m_worldVertices.resize(vertexCount * 2);
        mesh->computeWorldVertices(m_skeleton->getBones(), slot->getBone(), m_worldVertices.data());
        // The length of this array comes from the mesh's regionUVs and not from its vertex count,
        // so the data must hold one pair per vertex for the loop below.
        const std::vector<float>& uvs = mesh->getUVs();
        m_meshVertices.resize(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) {
            const Vec2 at = transform.transformPoint(Vec2(m_worldVertices[i * 2], m_worldVertices[i * 2 + 1]));
            m_meshVertices[i] = Vertex{at.x, at.y, 0.0f, color, uvs[i * 2], uvs[i * 2 + 1]};
        }
        if (cull && !boundsOf(m_meshVertices.data(), vertexCount).intersectsRect(screen)) {
            continue;
        }
        // The next mesh slot reuses m_meshVertices, so its contents stand only until this call
        // returns.
        renderer.addTriangles(state, getGlobalZOrder(), m_meshVertices.data(), vertexCount, mesh->getTriangles().data(),
                              mesh->getTriangles().size());
    }
}

}  // namespace eng

/*
 * Removes full-screen black overlays from a render list by darkening what lies under them
 * beforehand, which gives the same picture without filling the target again. run collects the
 * dimmers it can reach, then walks the list from back to front, scaling vertex colours by the
 * product of the dimmers above them. The vertices and lists of the queue are edited in place, and
 * the returned factor is what remains for whatever was in the target before the list.
 */
#include "engine/render/Dimmers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/FillArea.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

using Command = RenderQueue::Command;
using CommandKind = RenderQueue::CommandKind;
using GroupKind = RenderQueue::GroupKind;
using TriangleRun = RenderQueue::TriangleRun;

// Works on one queue for one target, both held by the caller. The two programs are looked up once,
// as the only ones known here to suit colour scaling.
class Darkening {
public:
    Darkening(RenderQueue& queue, const DimmedTarget& target)
        : m_queue(queue),
          m_target(target),
          m_texturedColour(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR)),
          m_solidColour(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SOLID_COLOR)) {}

    float run(size_t listIndex) {
        std::vector<Command>& list = m_queue.getList(listIndex);
        // Where each dimmer that may go is, and the alpha it lays down.
        std::vector<std::pair<size_t, float>> dimmers;
        // Stops at the first command that cannot be darkened. A dimmer after it must stay, since
        // its effect on that command could not be reproduced; dimmers found before it can still
        // go.
        for (size_t i = 0; i < list.size(); ++i) {
            if (const std::optional<float> alpha = coveringDimmerAlpha(list[i])) {
                dimmers.emplace_back(i, *alpha);
            } else if (!canDarken(list[i])) {
                break;
            }
        }
        if (dimmers.empty()) {
            return 1.0f;
        }
        float factor = 1.0f;
        size_t next = dimmers.size();
        // Starts at the last collected dimmer, as later commands lie above it and keep their
        // colours. For A, dimmer 0.5, B, dimmer 0.2, C: the factor becomes 0.8 and B is scaled by
        // it, then 0.4 for A; C is untouched and 0.4 is returned.
        for (size_t i = dimmers.back().first + 1; i-- > 0;) {
            if (next > 0 && dimmers[next - 1].first == i) {
                factor *= 1.0f - dimmers[--next].second;
            } else {
                darken(list[i], factor);
            }
        }
        // Erased from the back, so that the positions still to come stay correct.
        for (auto dimmer = dimmers.rbegin(); dimmer != dimmers.rend(); ++dimmer) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(dimmer->first));
        }
        return factor;
    }

private:
    bool isColouredProgram(const GLProgramState* state) const {
        // No program state is accepted too. Any other program might use the vertex colour in its
        // own way, and scaling it would not equal dimming its output.
        return state == nullptr || state->getGLProgram() == m_texturedColour || state->getGLProgram() == m_solidColour;
    }

    // Premultiplied colours under premultiplied blending never pass full brightness, so nothing is clipped that
    // darkening first would have kept; an additive blend can, and other blends leave an alpha a dimmer would not.
    bool canDarken(const TriangleRun& run) const {
        const DrawState& state = run.state;
        if (!(state.blend == BlendFunc::ALPHA_PREMULTIPLIED) || !isColouredProgram(state.programState) ||
            (state.texture != nullptr && !state.texture->hasPremultipliedAlpha())) {
            return false;
        }
        const Vertex* vertices = m_queue.getVertices() + run.firstVertex;
        for (uint32_t i = 0; i < run.vertexCount; ++i) {
            const Color4B& color = vertices[i].color;
            // A colour channel above its alpha, such as 200 with alpha 128, is not a premultiplied
            // colour; it adds light and could pass full brightness.
            if (std::max({color.r, color.g, color.b}) > color.a) {
                return false;
            }
        }
        return true;
    }

    bool canDarken(const Command& command) const {
        switch (command.kind) {
            case CommandKind::Triangles:
                return canDarken(m_queue.getRun(command.index));
            case CommandKind::Callback:
                // What a callback draws cannot be known from the queue, so it ends the search.
                return false;
            case CommandKind::Group: {
                const RenderQueue::Group& group = m_queue.getGroup(command.index);
                if (group.kind == GroupKind::Target) {
                    return true;  // it draws into a target of its own
                }
                // A group passes only if everything inside it does, at any depth, because darken
                // later scales all of it without asking again.
                for (const Command& inner : m_queue.getList(group.list)) {
                    if (!canDarken(inner)) {
                        return false;
                    }
                }
                return true;
            }
        }
        return false;
    }

    // Scales red, green and blue but not alpha. Under premultiplied blending a pixel is c + d × (1
    // - a); dimming it by f gives f × c + f × d × (1 - a), so the colour takes the factor, the
    // alpha stays, and what lies beneath gets its own factor.
    void darken(const Command& command, float factor) {
        if (command.kind == CommandKind::Triangles) {
            const TriangleRun& run = m_queue.getRun(command.index);
            Vertex* vertices = m_queue.getVertices() + run.firstVertex;
            const auto scale = [factor](uint8_t channel) {
                // Rounds to the nearest step: 255 at a factor of 0.5 gives 128, where cutting off
                // would give 127.
                return static_cast<uint8_t>(std::lround(channel * factor));
            };
            for (uint32_t i = 0; i < run.vertexCount; ++i) {
                Color4B& color = vertices[i].color;
                color.r = scale(color.r);
                color.g = scale(color.g);
                color.b = scale(color.b);
            }
        } else if (command.kind == CommandKind::Group) {
            const RenderQueue::Group& group = m_queue.getGroup(command.index);
            // A group with its own target was let through by canDarken, but its contents are not
            // under this list's dimmers and stay as they are.
            if (group.kind != GroupKind::Target) {
                for (const Command& inner : m_queue.getList(group.list)) {
                    darken(inner, factor);
                }
            }
        }
    }

    // The alpha of a dimmer that lays flat black over the whole target; nothing for any other command.
    std::optional<float> coveringDimmerAlpha(const Command& command) {
        if (command.kind != CommandKind::Triangles) {
            return std::nullopt;
        }
        const TriangleRun& run = m_queue.getRun(command.index);
        // A run with its own projection is left alone, since the coverage test below uses the
        // projection of the target.
        if (!run.dimmer || run.projection || !(run.state.blend == BlendFunc::ALPHA_PREMULTIPLIED) ||
            !isColouredProgram(run.state.programState)) {
            return std::nullopt;
        }
        Color4B texel = Color4B::WHITE;
        if (run.state.texture != nullptr) {
            // Only a texture of one single colour dims evenly; an overlay with a pattern or a
            // gradient must still be drawn.
            const std::optional<Color4B>& flat = run.state.texture->getFlatColor();
            if (!flat) {
                return std::nullopt;
            }
            texel = *flat;
        }
        const Vertex* vertices = m_queue.getVertices() + run.firstVertex;
        const Color4B tint = vertices[0].color;
        // All corners must share one tint, otherwise the alpha would vary across the screen and no
        // single factor could replace it.
        for (uint32_t i = 1; i < run.vertexCount; ++i) {
            if (!(vertices[i].color == tint)) {
                return std::nullopt;
            }
        }
        // Each channel is black if either the texel or the tint is 0 there, so a white texture
        // with a black tint qualifies.
        const bool black = texel.r * tint.r == 0 && texel.g * tint.g == 0 && texel.b * tint.b == 0;
        if (!black || !coversTheTarget(run)) {
            return std::nullopt;
        }
        // Both alphas run from 0 to 255, so the product is divided by 255 twice: an opaque texel
        // with tint alpha 128 gives about 0.502 and leaves a factor of about 0.498.
        return static_cast<float>(texel.a * tint.a) / (255.0f * 255.0f);
    }

    bool coversTheTarget(const TriangleRun& run) {
        const std::array<int, 4>& box = m_target.box;
        const double covered = filledTriangleArea(m_queue.getVertices() + run.firstVertex, run.vertexCount,
                                                  m_queue.getIndices() + run.firstIndex, run.indexCount,
                                                  m_target.projection, m_target.viewport, box, m_corners);
        // A sprite's quad is a parallelogram, whose two triangles do not overlap.
        return covered >= static_cast<double>(box[2]) * box[3] - 0.5;
    }

    RenderQueue& m_queue;
    const DimmedTarget& m_target;
    const GLProgram* m_texturedColour;
    const GLProgram* m_solidColour;
    std::vector<Vec2> m_corners;
};

}  // namespace

// Has to run before the list is drawn, because it changes vertex colours and removes commands.
float darkenInsteadOfDimmers(RenderQueue& queue, size_t listIndex, const DimmedTarget& target) {
    return Darkening(queue, target).run(listIndex);
}

}  // namespace eng

/*
 * Runs a scene change as a scene of its own, with one clock, m_elapsed, feeding both the effect
 * hooks and the drawing. m_finished marks the turning point: it lets the director accept the
 * incoming scene, and it tells onExit whether the change was completed or cut short. References to
 * both scenes are held until onExit has settled them.
 */
#include "engine/fx/TransitionScene.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {

TransitionScene::TransitionScene() = default;
TransitionScene::~TransitionScene() = default;

bool TransitionScene::init(float durationSeconds, Scene* inScene) {
    if (!Scene::init()) {
        return false;
    }
    if (inScene == nullptr) {
        log("scene transition: no scene to show; the change is dropped");
        return false;
    }
    m_inScene = inScene;
    // The outgoing scene has to be read now, while it is still the running one. If it is also the
    // incoming scene it is dropped here, or onExit would exit and clean up the very scene about to
    // be shown.
    m_outScene = Director::getInstance()->getRunningScene();
    if (m_outScene == inScene) {
        m_outScene = nullptr;
    }
    m_duration = std::max(0.0f, durationSeconds);
    return true;
}

bool TransitionScene::acceptsReplacementBy(const Scene* next) const {
    return m_finished && next == m_inScene.get();
}

// A zero duration counts as complete, which also avoids dividing by zero.
float TransitionScene::getProgress() const {
    return m_duration > 0.0f ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (m_outScene) {
        m_outScene->onExitTransitionDidStart();
    }
    // A scene handed to a transition while it is still running itself is not entered twice.
    if (!m_inScene->isRunning()) {
        m_inScene->onEnter();
    }
    startEffect();
    scheduleUpdate();
}

void TransitionScene::updateEffect(float) {}

void TransitionScene::update(float dt) {
    if (m_finished) {
        return;
    }
    m_elapsed += dt;
    // The small tolerance absorbs rounding in the summed steps, which could otherwise leave the
    // total just short of the duration and cost an extra frame.
    if (m_elapsed + 1.0e-4f >= m_duration) {
        finish();
    } else {
        updateEffect(getProgress());
    }
}

// The flag must be set before replaceScene, because acceptsReplacementBy refuses the incoming
// scene without it. The effect is undone first too, so that scene takes over in its proper state.
void TransitionScene::finish() {
    m_finished = true;
    m_elapsed = m_duration;
    finishEffect();
    Director::getInstance()->replaceScene(m_inScene.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (m_outScene) {
        m_outScene->onExit();
        m_outScene->cleanup();
        m_outScene = nullptr;
    }
    if (m_inScene) {
        if (m_finished) {
            m_inScene->onEnterTransitionDidFinish();
        } else {
            // Torn down half-way (the director was reset): the incoming scene never got the stage.
            m_inScene->onExit();
            m_inScene->cleanup();
        }
        m_inScene = nullptr;
    }
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

// The parent's transform is ignored: visitScene starts each scene from the identity.
void TransitionScene::visit(Renderer& renderer, const Mat4&, uint32_t parentFlags) {
    if (!isVisible()) {
        return;
    }
    drawScenes(renderer, getProgress(), parentFlags);
}

void TransitionScene::visitScene(Scene* scene, Renderer& renderer, uint32_t flags) {
    if (scene != nullptr) {
        scene->visit(renderer, Mat4::IDENTITY, flags);
    }
}

// The picture is created on first use and then reused; clearing it to transparent keeps the
// previous frame from showing through. If creation fails, the next call tries again.
RenderTexture* TransitionScene::drawIntoPicture(Scene* scene, Renderer& renderer, uint32_t flags) {
    if (scene == nullptr) {
        return nullptr;
    }
    if (!m_picture) {
        const Size size = Director::kDesignSize;
        m_picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (!m_picture) {
            return nullptr;
        }
    }
    m_picture->setGlobalZOrder(getGlobalZOrder());
    m_picture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    visitScene(scene, renderer, flags);
    m_picture->end();
    return m_picture.get();
}

}  // namespace eng

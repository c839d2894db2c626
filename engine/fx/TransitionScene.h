#pragma once

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

namespace eng {

class RenderTexture;

// The base of the scene transitions. Hand one to Director::replaceScene: while it runs it shows the outgoing and the
// incoming scene, then it hands the stage to the incoming scene.
//
// When it enters, touch and key input is switched off, the outgoing scene is told its exit has started and the
// incoming scene enters. When the time is up it asks the director for the incoming scene; as it leaves, the
// outgoing scene exits and is cleaned up, the incoming scene is told its entry is finished and input is switched
// on again. Other scene changes asked for meanwhile are refused by the director, so only one is in flight.
class TransitionScene : public Scene {
public:
    bool isTransition() const override { return true; }
    // Only the incoming scene, once time is up.
    bool acceptsReplacementBy(const Scene* next) const override;

    Scene* getInScene() const { return m_inScene.get(); }
    Scene* getOutScene() const { return m_outScene.get(); }
    // Seconds.
    float getDuration() const { return m_duration; }
    // 0 when it enters, 1 when it is over.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    // The scene running now is the outgoing one. A duration of 0 or less hands over on the first frame.
    using Scene::init;
    bool init(float durationSeconds, Scene* inScene);

protected:
    TransitionScene();
    ~TransitionScene() override;

    // Draws the two scenes as they look at `progress` (0..1). Either may be null: the outgoing one when the
    // transition is the first scene, both once it has handed over.
    virtual void drawScenes(Renderer& renderer, float progress, uint32_t flags) = 0;
    // Hooks for transitions that move the scenes themselves: once as it enters (progress 0), after every step of
    // time, and once when time is up, before the hand-over (put back what was changed).
    virtual void startEffect() {}
    virtual void updateEffect(float progress);
    virtual void finishEffect() {}

    static void visitScene(Scene* scene, Renderer& renderer, uint32_t flags);
    // Draws a scene into a design-sized picture (world points 1:1, rows from the bottom up) and returns the
    // picture's render texture; null when there is no scene or no render target could be made.
    RenderTexture* drawIntoPicture(Scene* scene, Renderer& renderer, uint32_t flags);

private:
    void finish();

    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    RefPtr<RenderTexture> m_picture;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    bool m_finished = false;
};

}  // namespace eng

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Window.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/AnimationCache.h"
#include "engine/ui/Widget.h"

namespace eng::test {

// A running scene with one layer on a headless GL context, touches sent straight to the dispatcher, and images
// made in memory under file names ("box100.png" is 100 x 100 pixels), so widgets load them like files.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    static void SetUpTestSuite() { s_window = Window::open({.headless = true}); }
    static void TearDownTestSuite() {
        Director::getInstance()->reset();
        AnimationCache::destroyInstance();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        GLProgramCache::destroyInstance();
        Renderer::destroyInstance();
        s_window.reset();
    }

    void SetUp() override {
        ASSERT_NE(s_window, nullptr) << "no headless GL context";
        Director::getInstance()->reset();
        for (int size : {20, 50, 100, 200}) {
            addImage("box" + std::to_string(size) + ".png", size, size);
        }
        Scene* scene = Scene::create();
        m_layer = Layer::create();
        scene->addChild(m_layer);
        Director::getInstance()->runWithScene(scene);
        frames(1);
    }

    void TearDown() override {
        Director::getInstance()->reset();
        AnimationCache::destroyInstance();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
    }

    static void addImage(const std::string& name, int width, int height) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
        TextureCache::getInstance()->addTexture(Texture2D::createWithImage(Image(width, height, std::move(rgba), true)),
                                                name);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(FRAME);
    }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
    void press(float x, float y) { dispatcher().dispatchTouchBegan(0, Vec2(x, y)); }
    void move(float x, float y) { dispatcher().dispatchTouchMoved(0, Vec2(x, y)); }
    void release(float x, float y) { dispatcher().dispatchTouchEnded(0, Vec2(x, y)); }
    void tap(float x, float y) {
        press(x, y);
        release(x, y);
    }

    // A listener on the layer that, like a scene's own, claims every touch without swallowing it: it hears only
    // what no widget above it swallowed.
    int& listenBehind() {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, InputEvent*) {
            ++m_behind;
            return true;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, m_layer);
        return m_behind;
    }

    // What a widget's callback heard, as "B" "M" "E" "C" for began, moved, ended and cancelled.
    static Widget::TouchCallback recordInto(std::string& heard) {
        return [&heard](Ref*, Widget::TouchEventType type) {
            static const char* const letters[] = {"B", "M", "E", "C"};
            heard += letters[static_cast<int>(type)];
        };
    }

    static inline std::unique_ptr<Window> s_window;
    Layer* m_layer = nullptr;
    int m_behind = 0;
};

}  // namespace eng::test

#pragma once

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace eng::test {

// A fresh director, driven by hand one frame of 1/60 s at a time, with no drawing.
class CoreFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }

    Director& director() { return *Director::getInstance(); }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director().mainLoop(dt);
    }

    // A running scene with one layer, after the frame that makes it run.
    Layer* runScene() {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        director().runWithScene(scene);
        frames(1);
        return layer;
    }
};

}  // namespace eng::test

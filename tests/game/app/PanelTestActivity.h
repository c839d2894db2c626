/*
 * Runs a setting_panel inside a minimal Screen_Template scene and reads back what the panel
 * causes. SetUp gives the shared globals known values, a test may change them, and start() then
 * builds the scene, so values used during building must be set before it. Until start() has run,
 * activity and panel are null. Most of the helpers then look up nodes by name, filter the
 * harness's host calls and log, or read the stored settings.
 */
#pragma once

// A bare activity on the scene template that carries a popup panel the way every activity does, and the fixture the
// panel's play-throughs share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/jni/HostCall.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/Globals.h"
#include "game/app/Screen_Template.h"
#include "game/app/setting_panel.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

class PanelTestActivity final : public Screen_Template {
public:
    static eng::Scene* createScene() { return Screen_Template::createScene<PanelTestActivity>(); }

    PanelTestActivity() : Screen_Template({}) {}

    setting_panel* panel = nullptr;
    // Touches that reached the activity's own layer.
    int touches = 0;

private:
    void buildContent() override {
        panel = setting_panel::create();
        // The high order of 1000 keeps the panel above children with a lower order.
        addChild(panel, 1000);
        SC_setting = panel;
    }
    bool onTouchesBegan(eng::Touch*, eng::InputEvent*) override {
        ++touches;
        return true;
    }
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These globals outlast a test, so each one is set anew here and does not depend on which
        // test ran before.
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 1;
        how_open = 2;
    }

    // Builds the activity with its panel (how_open and the other globals as the test set them) and runs it.
    void start() {
        h.run(PanelTestActivity::createScene());
        activity = eng::test::mainLayer<PanelTestActivity>(h.getScene());
        ASSERT_NE(activity, nullptr);
        panel = activity->panel;
    }

    eng::Node* node(const std::string& name) const { return h.findByName(name); }
    eng::MenuItemImage* button(PopupButton which) const {
        return h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(which));
    }
    static bool parked(const eng::Node* n) { return n->getPosition() == Park_Position; }
    static bool shows(const eng::Sprite* sprite, const char* file) {
        // Compares texture pointers, which works because the cache hands out the same texture for
        // a file it has already loaded.
        return sprite->getTexture() == eng::TextureCache::getInstance()->addImage(file);
    }
    eng::Sprite* title() const { return h.findByName<eng::Sprite>(setting_panel::kTitleName); }

    // The requests sent to the ad SDK, in order.
    std::vector<std::string> adCalls() const {
        std::vector<std::string> calls;
        for (const eng::HostCall& call : h.getHostCalls()) {
            if (call.classPath == AdNetworkBridge::kSdkClass) calls.push_back(call.methodName);
        }
        return calls;
    }
    int count(const std::vector<std::string>& calls, const std::string& method) const {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of matches.
        for (const std::string& call : calls) n += call == method;
        return n;
    }
    // The scenes entered after the activity, by class.
    std::vector<std::string> scenesEntered() const {
        std::vector<std::string> scenes;
        const std::string prefix = "scene -> ";
        for (const std::string& line : h.getLog()) {
            const size_t at = line.find(prefix);
            // Keeps what follows the marker: a log line ending in "scene -> Foo" gives "Foo".
            // Lines without the marker are skipped.
            if (at != std::string::npos) scenes.push_back(line.substr(at + prefix.size()));
        }
        // Drops the activity's own start, and only as the first entry, so a later return to the
        // activity stays in the list.
        if (!scenes.empty() && scenes.front() == "PanelTestActivity") scenes.erase(scenes.begin());
        return scenes;
    }
    static bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    static int storedCoins() { return eng::Settings::getInstance().getInt("Total_Coin", 0); }
    static bool houseOpen(int house) {
        // The key ends in the house number, as in Main_Level_Open_3; a house that was never stored
        // counts as closed.
        return eng::Settings::getInstance().getBool("Main_Level_Open_" + std::to_string(house), false);
    }

    eng::test::Harness h;
    PanelTestActivity* activity = nullptr;
    setting_panel* panel = nullptr;
};

// The route table with nothing filled in, as a launch that forgot installScreenRoutes would leave it: the panel's
// ways out and a level screen's back key log the missing route and leave the child where they are.
#include <algorithm>
#include <functional>

#include "game/app/Routes.h"
#include "game/puzzles/Hidden_Object_Levelscreen.h"
#include "tests/game/app/PanelTestActivity.h"

namespace {

class RoutesTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        m_installed = routes();
        routes() = Routes{};
    }
    void TearDown() override { routes() = m_installed; }
    long linesWith(const std::string& text) const {
        const std::vector<std::string> log = h.getLog();
        return std::count_if(log.begin(), log.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    Routes m_installed;
};

TEST_F(RoutesTest, APanelButtonWithoutItsRouteLogsAndStays) {
    // Lambdas rather than pointers to members: GCC 12's sanitizer misreads a member pointer called through a
    // member of the fixture as a null access.
    const std::pair<std::function<void(setting_panel&)>, const char*> actions[] = {
        {[](setting_panel& p) { p.home_action(); }, "no home route"},
        {[](setting_panel& p) { p.replay_action(); }, "no level scene route"},
        {[](setting_panel& p) { p.next_action(); }, "no level scene route"},
        {[](setting_panel& p) { p.replace_level(); }, "no level screen route"},
    };
    for (const auto& [action, line] : actions) {
        start();
        eng::Scene* scene = h.getScene();
        const long before = linesWith(line);
        ASSERT_NE(panel, nullptr);
        action(*panel);
        h.advance(1.0f);
        EXPECT_EQ(h.getScene(), scene) << line;
        EXPECT_EQ(linesWith(line), before + 1) << line;
    }
}

TEST_F(RoutesTest, ALevelScreensBackKeyWithoutTheMapRouteLogsAndStays) {
    h.run(Hidden_Object_Levelscreen::createScene());
    eng::Scene* scene = h.getScene();
    h.advance(2.5f);  // the back key waits 2 s after entry
    h.back();
    h.advance(1.5f);
    EXPECT_EQ(h.getScene(), scene);
    EXPECT_EQ(linesWith("no map route"), 1);
}

}  // namespace

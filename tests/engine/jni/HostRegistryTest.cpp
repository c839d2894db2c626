/*
 * Checks what happens to JniHelper's static calls in a process without a Java VM: they go to
 * HostRegistry, which tells its observer and then runs the C++ handler set for that class and
 * method. The fixture collects the observed calls and the log lines, so a test can tell a handled
 * call from an unhandled one. Registry and log sink are shared by the whole process, so they are
 * reset around each test.
 */
#include "engine/core/Log.h"
#include "engine/platform/jni/HostRegistry.h"
#include "engine/platform/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

class HostRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostRegistry::getInstance().clear();
        HostRegistry::getInstance().setObserver([this](const HostCall& call) { m_calls.push_back(call); });
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is destroyed.
        setLogSink({});
        HostRegistry::getInstance().clear();
    }

    std::vector<HostCall> m_calls;
    std::vector<std::string> m_log;
};

TEST_F(HostRegistryTest, WithoutAVmCallsReachTheCppHandlersWithTheirArguments) {
    // With a VM present the calls would be meant for Java, so the rest of the test depends on
    // these two being null.
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    ASSERT_EQ(JniHelper::getEnv(), nullptr);
    std::vector<HostValue> seen;
    HostRegistry::getInstance().setHandler("com/x/Host", "show", [&](const HostCall& call) { seen = call.args; });
    HostRegistry::getInstance().setStringHandler("com/x/Host", "height", [](const HostCall&) { return "50"; });

    JniHelper::callStaticVoidMethod("com/x/Host", "show", "(Ljava/lang/String;IFZD)V", "banner", 3, 0.5f, true, 2.25);
    // Has to be checked before the second call to "show", which has no arguments and overwrites
    // seen with an empty list.
    EXPECT_EQ(seen, (std::vector<HostValue>{std::string("banner"), 3, 0.5f, true, 2.25}));
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/x/Host", "height", "()Ljava/lang/String;"), "50");
    // A void handler answers a string call with "".
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/x/Host", "show", "()Ljava/lang/String;"), "");

    ASSERT_EQ(m_calls.size(), 3u);
    EXPECT_EQ(m_calls[0].classPath, "com/x/Host");
    EXPECT_EQ(m_calls[0].methodName, "show");
    EXPECT_EQ(m_calls[0].signature, "(Ljava/lang/String;IFZD)V");
    EXPECT_EQ(m_calls[1].methodName, "height");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(HostRegistryTest, UnhandledCallsAreRecordedAndLoggedOncePerMethod) {
    JniHelper::callStaticVoidMethod("com/x/Host", "popup", "()V");
    JniHelper::callStaticVoidMethod("com/x/Host", "popup", "()V");
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/x/Sdk", "width", "()Ljava/lang/String;"), "");
    EXPECT_EQ(m_calls.size(), 3u);
    // Three calls are recorded but two lines logged: the repeated "popup" stays quiet, while
    // "width" is a different method and gets its own line.
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_NE(m_log[0].find("com/x/Host.popup"), std::string::npos);
    EXPECT_NE(m_log[1].find("com/x/Sdk.width"), std::string::npos);

    int handled = 0;
    HostRegistry::getInstance().setHandler("com/x/Host", "popup", [&](const HostCall&) { ++handled; });
    JniHelper::callStaticVoidMethod("com/x/Host", "popup", "()V");
    HostRegistry::getInstance().removeHandler("com/x/Host", "popup");
    JniHelper::callStaticVoidMethod("com/x/Host", "popup", "()V");
    EXPECT_EQ(handled, 1);
    // Still two: having a handler for a while does not make "popup" count as new once it is
    // unhandled again.
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(HostRegistryTest, HandlersMayUseTheRegistryAndCallsMayComeFromOtherThreads) {
    // The desktop host answers a request by installing the next step, as a device's ad flow would.
    HostRegistry::getInstance().setHandler("com/x/Host", "first", [](const HostCall&) {
        // Runs inside a handler, so the registry cannot hold a plain mutex while calling one; this
        // line would then hang.
        HostRegistry::getInstance().setHandler("com/x/Host", "second", [](const HostCall&) {});
        JniHelper::callStaticVoidMethod("com/x/Host", "second", "()V");
    });
    std::thread([] { JniHelper::callStaticVoidMethod("com/x/Host", "first", "()V"); }).join();
    // The join above orders the other thread's writes to m_calls before this read, so the vector
    // needs no lock.
    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[1].methodName, "second");
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
}  // namespace eng

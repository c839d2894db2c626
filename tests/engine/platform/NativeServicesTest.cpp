/*
 * Checks that message boxes, yes-or-no questions and opened addresses end up in the log, or in a
 * recorder when one is set, without anyone having to answer. The fixture's log sink collects lines
 * in m_log; a test calls a service and compares those lines or what its recorder gathered. Sink
 * and recorders are set through static functions and would outlast a test, so the teardown empties
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"

namespace {

class NativeServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, and the tests' recorders capture local variables by
        // reference, so all three must go before a later test can call them.
        eng::setLogSink({});
        eng::MessageBox::setRecorder({});
        eng::UrlOpener::setRecorder({});
    }
    std::vector<std::string> m_log;
};

TEST_F(NativeServicesTest, HeadlessMessageBoxIsLoggedAndReturnsAtOnce) {
    auto window = eng::Window::open({.headless = true});
    ASSERT_NE(window, nullptr);
    eng::MessageBox::show("Please Play Previous Levels", "Information");
    // An assertion that stops the test, because the next line indexes m_log[0]. The sink was set
    // before the window opened, so the count also shows that opening it logged nothing.
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "message box \"Information\": Please Play Previous Levels");
}

TEST_F(NativeServicesTest, UnattendedQuestionsAreLoggedAndAnsweredNo) {
    auto window = eng::Window::open({.headless = true});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(eng::MessageBox::ask("Leave the game?", "Pony Care"));
    std::vector<std::string> seen;
    eng::MessageBox::setRecorder(
        [&](const std::string& message, const std::string& title) { seen.push_back(title + "|" + message); });
    EXPECT_FALSE(eng::MessageBox::ask("Leave the game?", "Pony Care"));
    EXPECT_EQ(seen, std::vector<std::string>{"Pony Care|Leave the game?"});
    // Two equal lines, one per call: a recorder does not replace the log line of a question.
    EXPECT_EQ(m_log, std::vector<std::string>(2, "message box \"Pony Care\": Leave the game? (yes or no)"));
}

TEST_F(NativeServicesTest, RecordersReceiveBoxesAndAddresses) {
    std::vector<std::string> seen;
    eng::MessageBox::setRecorder(
        [&](const std::string& message, const std::string& title) { seen.push_back(title + "|" + message); });
    eng::UrlOpener::setRecorder([&](const std::string& url) { seen.push_back(url); });
    eng::MessageBox::show("Not Enough Coin", "Information");
    EXPECT_TRUE(eng::openURL("https://example.org/store"));
    // Both recorders write to one vector, so the order of the calls is checked too.
    EXPECT_EQ(seen, (std::vector<std::string>{"Information|Not Enough Coin", "https://example.org/store"}));
}

TEST_F(NativeServicesTest, EmptyAddressIsRefusedAndNeverRecorded) {
    int recorded = 0;
    eng::UrlOpener::setRecorder([&](const std::string&) { ++recorded; });
    EXPECT_FALSE(eng::openURL(""));
    EXPECT_EQ(recorded, 0);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "open URL: no address given");
}

TEST_F(NativeServicesTest, HeadlessAddressIsLoggedNotOpened) {
    auto window = eng::Window::open({.headless = true});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(eng::openURL("https://example.org/game"));
    EXPECT_EQ(m_log, (std::vector<std::string>{"open URL: https://example.org/game"}));
}

}  // namespace

/*
 * Checks JsonReader::readFile with files written to a test folder that serves as the asset root.
 * FileUtils is a singleton, so the test saves the old root first and puts it back at the end for
 * whatever runs next in the process.
 */
#include "engine/assets/JsonReader.h"

#include "engine/assets/FileUtils.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(JsonReaderTest, ReadsAGoodFileAndLogsABadOrMissingOne) {
    test::TestFolder folder;
    const std::string savedRoot = FileUtils::getInstance().getAssetRoot();
    FileUtils::getInstance().setAssetRoot(folder.path());
    folder.write("Pony.json", R"({"skeleton": {"spine": "3.8"}, "bones": [{"name": "root"}]})");
    folder.write("Broken.json", R"({"skeleton": {"spine": )");

    nlohmann::json pony = JsonReader::readFile("Pony.json");
    EXPECT_EQ(pony["skeleton"]["spine"], "3.8");
    EXPECT_EQ(pony["bones"][0]["name"], "root");
    EXPECT_TRUE(folder.log().empty());

    for (const char* name : {"Broken.json", "Gone.json"}) {
        // Emptying the log for each name lets the size check below count only the lines of this
        // one read.
        folder.clearLog();
        EXPECT_TRUE(JsonReader::readFile(name).is_null()) << name;
        ASSERT_EQ(folder.log().size(), 1u) << name;
        EXPECT_NE(folder.log()[0].find(name), std::string::npos) << folder.log()[0];
    }
    FileUtils::getInstance().setAssetRoot(savedRoot);
}

}  // namespace
}  // namespace eng

/*
 * Checks how FileUtils finds files under the asset root and its search folders, reads them and
 * reports missing ones. FileUtils is one shared instance, so whatever a test changes in it has to
 * be put back for the next. The tests write the files they need into a folder of their own and
 * make it the asset root.
 */
#include "engine/assets/FileUtils.h"

#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace eng {
namespace {

// Saves the asset root before each test and restores it afterwards, even when an assertion ends
// the test early.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { m_savedRoot = files().getAssetRoot(); }
    void TearDown() override { files().setAssetRoot(m_savedRoot); }
    static FileUtils& files() { return FileUtils::getInstance(); }

    test::TestFolder m_folder;
    std::string m_savedRoot;
};

TEST_F(FileUtilsTest, RootDefaultsToTheProjectAssetsFolder) {
    const char* fromEnvironment = std::getenv("PONY_ASSETS_DIR");
    // A variable that is set but empty counts as not set, and the folder given at build time is
    // expected.
    const bool set = fromEnvironment != nullptr && *fromEnvironment != '\0';
    EXPECT_EQ(m_savedRoot, std::string(set ? fromEnvironment : PONY_BUILD_ASSETS_DIR) + "/");
}

TEST_F(FileUtilsTest, SearchesTheRootThenTheListedFoldersInOrder) {
    const std::string root = m_folder.path() + "/";
    // The list covers a comment line, a blank line, spaces round a name, a comment after it, a
    // Windows line end and a folder that does not exist.
    m_folder.write("search_paths.txt",
                   "# art pipeline output\n"
                   "images/ui\n"
                   "\n"
                   "  sounds   # effects and music\r\n"
                   "not_there\n");
    // Same.png lies in the root and in a listed folder, Play_Btn.png in both listed folders, so
    // each lookup shows which place comes first.
    m_folder.write("Same.png", "root");
    m_folder.write("images/ui/Same.png", "ui");
    m_folder.write("images/ui/Play_Btn.png", "button");
    m_folder.write("sounds/Play_Btn.png", "shadowed");
    m_folder.write("sounds/Sparkle.mp3", "sound");
    m_folder.write("fonts/x.ttf", "font");

    files().setAssetRoot(m_folder.path());

    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{root, root + "images/ui/", root + "sounds/"}));
    // The missing folder is left out of the search and named in a single log line. ASSERT stops
    // the test here if there is no line to index.
    ASSERT_EQ(m_folder.log().size(), 1u);
    EXPECT_NE(m_folder.log()[0].find("not_there"), std::string::npos);

    EXPECT_EQ(files().fullPathForFilename("Same.png"), root + "Same.png");
    EXPECT_EQ(files().fullPathForFilename("Play_Btn.png"), root + "images/ui/Play_Btn.png");
    EXPECT_EQ(files().fullPathForFilename("Sparkle.mp3"), root + "sounds/Sparkle.mp3");
    // The fonts folder is not listed: its file is found by the path from the root, but not by its
    // bare name.
    EXPECT_EQ(files().fullPathForFilename("fonts/x.ttf"), root + "fonts/x.ttf");
    EXPECT_EQ(files().fullPathForFilename("x.ttf"), "");
    EXPECT_EQ(files().fullPathForFilename("images"), "") << "a folder is not a file";
    EXPECT_EQ(files().fullPathForFilename(root + "sounds/Sparkle.mp3"), root + "sounds/Sparkle.mp3");
    EXPECT_EQ(files().fullPathForFilename(root + "Gone.png"), "");
    EXPECT_TRUE(files().isFileExist("Sparkle.mp3"));
    EXPECT_FALSE(files().isFileExist("Gone.mp3"));

    files().addSearchPath("fonts");
    EXPECT_EQ(files().fullPathForFilename("x.ttf"), root + "fonts/x.ttf");
    // Passing true puts a new folder in front. Had it moved the listed "sounds" there, its own
    // Play_Btn.png would be found instead.
    files().addSearchPath("sounds", true);
    EXPECT_EQ(files().fullPathForFilename("Play_Btn.png"), root + "images/ui/Play_Btn.png")
        << "a listed folder is not added twice";
    files().addSearchPath(root + "images/", true);
    // Play_Btn.png was already found in images/ui above, so this also shows that an earlier result
    // does not outlive a change of the search folders.
    m_folder.write("images/Play_Btn.png", "front");
    EXPECT_EQ(files().fullPathForFilename("Play_Btn.png"), root + "images/Play_Btn.png");
}

TEST_F(FileUtilsTest, WithoutAListOnlyTheRootIsSearched) {
    files().setAssetRoot(m_folder.path());
    // Nothing but the root may be left, so folders added under an earlier root must be gone. A
    // missing search_paths.txt is not worth a log line.
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{m_folder.path() + "/"}));
    EXPECT_TRUE(m_folder.log().empty());
}

TEST_F(FileUtilsTest, ReadsTextAndBytesAndLogsAMissingFileOnce) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a". Reading must return all four bytes.
    m_folder.write("level.txt", std::string("a\0b\n", 4));
    files().setAssetRoot(m_folder.path());

    EXPECT_EQ(files().getStringFromFile("level.txt"), std::string("a\0b\n", 4));
    EXPECT_EQ(files().getDataFromFile("level.txt"), (std::vector<unsigned char>{'a', 0, 'b', '\n'}));
    // An empty file reads the same as a missing one, so the empty log is what tells them apart.
    m_folder.write("empty.txt", "");
    EXPECT_EQ(files().getStringFromFile("empty.txt"), "");
    EXPECT_TRUE(m_folder.log().empty());

    // Two failed reads of one name, as text and as bytes, share a single log line.
    EXPECT_EQ(files().getStringFromFile("Gone.plist"), "");
    EXPECT_TRUE(files().getDataFromFile("Gone.plist").empty());
    ASSERT_EQ(m_folder.log().size(), 1u);
    EXPECT_NE(m_folder.log()[0].find("Gone.plist"), std::string::npos);
}

TEST_F(FileUtilsTest, WritablePathEndsInASlash) {
    const std::string saved = files().getWritablePath();
    EXPECT_EQ(saved.back(), '/');
    files().setWritablePath(m_folder.path());
    EXPECT_EQ(files().getWritablePath(), m_folder.path() + "/");
    // TearDown restores only the asset root, so the writable path is put back here.
    files().setWritablePath(saved);
}

}  // namespace
}  // namespace eng

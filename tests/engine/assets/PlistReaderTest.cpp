/*
 * Runs PlistReader on files written to a test folder and compares the resulting Value trees and
 * log lines. The fixture points the shared FileUtils singleton at that folder before each test and
 * restores the old root afterwards, so the tests can use bare file names. A good file must parse
 * without logging, while a bad one gives a null or empty result and one log line per read. Tests
 * that count lines therefore clear the log or start with an empty one.
 */
#include "engine/assets/PlistReader.h"

#include "engine/assets/FileUtils.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Wraps a body in the usual XML header and plist element, so each case spells out only the part it
// is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

class PlistReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedRoot = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(m_folder.path());
    }
    void TearDown() override { FileUtils::getInstance().setAssetRoot(m_savedRoot); }

    test::TestFolder m_folder;
    std::string m_savedRoot;
};

TEST_F(PlistReaderTest, ReadsEveryType) {
    // The sample mixes in details a simple parser may miss: an escaped ampersand, a self-closed
    // string, a plus sign, spaces around a number, a comment between entries and nested
    // collections.
    m_folder.write("All.plist", plist(R"(<dict>
    <key>name</key><string>Pony &amp; Co</string>
    <key>empty</key><string/>
    <key>count</key><integer>-42</integer>
    <key>big</key><integer>+2147483647</integer>
    <key>speed</key><real> 0.2 </real>
    <key>exponent</key><real>1e3</real>
    <key>whole</key><real>3</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>when</key><date>2024-05-01T10:00:00Z</date>
    <key>bytes</key><data>
        aGVs
        bG8=
    </data>
    <!-- a comment between entries -->
    <key>frames</key>
    <dict>
        <key>Play_Btn.png</key>
        <dict><key>frame</key><string>{{2,2},{120,60}}</string><key>rotated</key><false/></dict>
    </dict>
    <key>list</key><array><integer>1</integer><string>two</string><array/><dict/></array>
</dict>)"));

    ValueMap map = PlistReader::readValueMap("All.plist");

    EXPECT_EQ(map.size(), 13u);
    EXPECT_EQ(map["name"], Value("Pony & Co"));
    EXPECT_EQ(map["empty"], Value(""));
    EXPECT_EQ(map["count"], Value(-42));
    // The largest 32-bit int, written with a plus sign, must still fit.
    EXPECT_EQ(map["big"], Value(2147483647));
    EXPECT_EQ(map["speed"], Value(0.2));
    EXPECT_FLOAT_EQ(map["speed"].asFloat(), 0.2f);
    EXPECT_EQ(map["exponent"], Value(1000.0));
    // The tag decides the type, not the text: 3 inside a real element stays a Double.
    EXPECT_EQ(map["whole"].getType(), Value::Type::Double);
    EXPECT_EQ(map["yes"], Value(true));
    EXPECT_EQ(map["no"], Value(false));
    EXPECT_EQ(map["when"], Value("2024-05-01T10:00:00Z"));
    // Data stays base64 text and is not decoded; only the line breaks and indentation inside the
    // element are dropped.
    EXPECT_EQ(map["bytes"], Value("aGVsbG8="));
    const ValueMap& frame = map["frames"].asValueMap().at("Play_Btn.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{2,2},{120,60}}");
    // The fallback is true, so a false result can only come from the stored value.
    EXPECT_FALSE(frame.at("rotated").asBool(true));
    EXPECT_EQ(map["list"], Value(ValueVector{1, "two", ValueVector{}, ValueMap{}}));
    EXPECT_TRUE(m_folder.log().empty());
}

TEST_F(PlistReaderTest, ReadsAnArrayAtTheTop) {
    m_folder.write("Levels.plist", plist("<array><dict><key>cars</key><integer>3</integer></dict></array>"));
    ValueVector levels = PlistReader::readValueVector("Levels.plist");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].asValueMap().at("cars").asInt(), 3);

    // The file is valid but its root is an array, so asking for a map gives an empty one and logs
    // a line. The array read above added none, which is why the total is one.
    EXPECT_TRUE(PlistReader::readValueMap("Levels.plist").empty());
    ASSERT_EQ(m_folder.log().size(), 1u);
    EXPECT_NE(m_folder.log()[0].find("Levels.plist"), std::string::npos);
}

TEST_F(PlistReaderTest, AMalformedOrMissingFileLogsOneLineAndGivesNothing) {
    std::string deep;
    // Builds 500 nested arrays. This is well-formed XML, so the reader has to refuse it for its
    // depth.
    for (int i = 0; i < 500; ++i) deep = "<array>" + deep + "</array>";
    // The cut at 150 characters falls inside the opening plist tag, so Truncated.plist never
    // reaches its dict. Binary.plist needs the explicit length of 11, because a plain C string
    // would end at the embedded zero byte.
    const std::string cases[][2] = {
        {"Truncated.plist", plist("<dict><key>a</key><integer>1</integer>").substr(0, 150)},
        {"Unclosed.plist", plist("<dict><key>a</key><string>x</dict>")},
        {"KeyWithoutValue.plist", plist("<dict><key>a</key></dict>")},
        {"ValueWithoutKey.plist", plist("<dict><string>a</string></dict>")},
        {"Unknown.plist", plist("<dict><key>a</key><float>1</float></dict>")},
        {"BadInteger.plist", plist("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"HugeInteger.plist", plist("<dict><key>a</key><integer>99999999999</integer></dict>")},
        {"BadReal.plist", plist("<dict><key>a</key><real></real></dict>")},
        {"NotAPlist.plist", "<dict><key>a</key><true/></dict>"},
        {"Empty.plist", ""},
        {"Binary.plist", std::string("bplist00\0\x01\x02", 11)},
        {"Deep.plist", plist(deep)},
    };
    for (const auto& [name, contents] : cases) {
        m_folder.clearLog();
        m_folder.write(name, contents);
        EXPECT_TRUE(PlistReader::readFile(name).isNull()) << name;
        EXPECT_TRUE(PlistReader::readValueMap(name).empty()) << name;
        // Two reads of the same bad file, one line each: a failure is logged again on every read.
        ASSERT_EQ(m_folder.log().size(), 2u) << name;
        EXPECT_NE(m_folder.log()[0].find(name), std::string::npos) << m_folder.log()[0];
    }

    m_folder.clearLog();
    EXPECT_TRUE(PlistReader::readValueMap("Gone.plist").empty());
    ASSERT_EQ(m_folder.log().size(), 1u);
    EXPECT_NE(m_folder.log()[0].find("Gone.plist"), std::string::npos);
}

}  // namespace
}  // namespace eng

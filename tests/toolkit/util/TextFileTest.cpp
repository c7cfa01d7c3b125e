/*
 * Feeds the line reader with real files and with text in memory, and checks how it splits, cuts
 * and decodes lines and which paths it refuses to open.
 */
#include "support/TemporaryFolder.h"
#include "toolkit/util/QVTextFile.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

std::vector<String> linesOf(QVTextFile& file, std::size_t maxLength = String::npos) {
    std::vector<String> lines;
    // An empty line is a string without characters, not nullopt, so it does not end the loop.
    while (std::optional<String> line = file.readLine(maxLength))
        lines.push_back(std::move(*line));
    return lines;
}

TEST(TextFile, ReadsLinesOfEitherEndingAndCutsThem) {
    const TemporaryFolder folder;
    QVTextFile file;
    ASSERT_TRUE(file.open(folder.write("lines", "one\r\ntwo\n\nth\xC3\xA9\r\r\nlast")));
    // One carriage return before the line feed belongs to the ending; a second one stays in the
    // text.
    EXPECT_THAT(linesOf(file), testing::ElementsAre(u"one", u"two", u"", u"thé\r", u"last"));
    EXPECT_EQ(file.lineNumber(), 5);

    file.openText("abcdef\nab");
    // The rest of a cut line is skipped: "def" does not come back as a line.
    EXPECT_THAT(linesOf(file, 3), testing::ElementsAre(u"abc", u"ab"));
    file.openText("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\n\xC3\xA9\xC3\xA9\xC3\xA9\nend");
    EXPECT_THAT(linesOf(file, 2), testing::ElementsAre(u"€€", u"éé", u"en"));
}

TEST(TextFile, OpensOnlyARegularFile) {
    const TemporaryFolder folder;
    QVTextFile file;
    for (const String& path : {folder.file("missing"), fromPath(folder.path()), String(u"/dev/zero")}) {
        EXPECT_FALSE(file.open(path));
        EXPECT_EQ(file.result(), QVFileResult::CannotOpen);
        EXPECT_EQ(file.readLine(), std::nullopt);
    }
    // Too large a file is refused before a byte of it is read, and says so.
    const String huge = folder.write("huge", "");
    // Sets the size to one byte past the limit without writing any content.
    std::filesystem::resize_file(toPath(huge), kMostFileBytes + 1);
    EXPECT_FALSE(file.open(huge));
    EXPECT_THAT(toUtf8(file.error().reason), testing::HasSubstr("larger than 256 MB."));
}

} // namespace
} // namespace qv

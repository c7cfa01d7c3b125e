/*
 * Tests whole-file reading and writing against a real temporary folder. Writing goes through a
 * replacement placed beside the target, so a failure at any tested point must leave the old
 * content and no extra file. The write returns an error code, where false means success, while the
 * read returns a result that is false on failure and can give its reason through a second
 * argument.
 */
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(FileReplacement, FollowsLinksAndKeepsTheMode) {
    const TemporaryFolder folder;
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(toPath(folder.write("real", "old")), mode);
    fs::create_directory(folder.path() / "sub");
    // A relative link is resolved from the folder that holds it: link leads to sub/link, and from
    // sub, ../real leads back to the file. Replacing a link itself would leave real with its old
    // content.
    fs::create_symlink("../real", folder.path() / "sub/link");
    fs::create_symlink("sub/link", folder.path() / "link");

    EXPECT_FALSE(writeWholeFile(folder.path() / "link", "new"));
    EXPECT_EQ(folder.read("real"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
    EXPECT_EQ(fs::status(folder.path() / "real").permissions(), mode);
    // Counts real, sub and link, but not what lies within sub. A fourth entry would be a leftover
    // replacement.
    EXPECT_EQ(folder.fileCount(), 3);
}

TEST(FileReplacement, LeavesTheEarlierFileWhenItFails) {
    const TemporaryFolder folder;
    const fs::path path = toPath(folder.write("file", "old"));
    {
        FileReplacement unfinished(path);
        unfinished.write("never committed");
        EXPECT_EQ(folder.fileCount(), 2); // Beside the target, so that the rename cannot cross file systems.
    }
    // The lambda limits the full disk to this one write, as the later steps need a working disk
    // again.
    const std::error_code onFullDisk = [&] {
        const FullDisk full;
        return writeWholeFile(path, std::string(100, 'x'));
    }();
    EXPECT_TRUE(onFullDisk);
    // A rename needs write permission on the folder, not on the file it replaces, so the refusal
    // has to come from looking at the target itself.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(writeWholeFile(path, "new"), std::errc::permission_denied);

    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(Files, RefuseWhatIsNoRegularFile) {
    const TemporaryFolder folder;
    // A link to itself never resolves, so following links must end in an error and not go round
    // forever.
    fs::create_symlink("loop", folder.path() / "loop");
    for (const fs::path& path : {folder.path(), folder.path() / "loop", folder.path() / "missing/file"}) {
        EXPECT_TRUE(writeWholeFile(path, "x")) << path;
        EXPECT_FALSE(readWholeFile(path)) << path;
    }
    // This device never reports an end, so reading until the end would not return.
    EXPECT_FALSE(readWholeFile("/dev/zero"));
}

TEST(Files, ReadWholeOnlyWhatFitsTheirBoundAndNeverWaitOnAPipe) {
    const TemporaryFolder folder;
    const fs::path huge = folder.path() / "huge";
    const fs::path pipe = folder.path() / "pipe";
    { std::ofstream{huge}; }
    fs::resize_file(huge, kMostFileBytes + 1); // sparse: it takes no room on the disk
    // Opening a pipe for reading normally waits for a writer, and none comes here: a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        std::errc reason;
    };
    for (const auto& [path, reason] : {Case{huge, std::errc::file_too_large}, Case{pipe, std::errc::not_supported},
                                       Case{folder.path(), std::errc::is_a_directory},
                                       Case{folder.path() / "missing", std::errc::no_such_file_or_directory}}) {
        std::error_code why;
        EXPECT_FALSE(readWholeFile(path, why)) << path;
        EXPECT_EQ(why, reason) << path;
    }
    const String small = folder.write("small", "12345");
    std::error_code why;
    // The bound is inclusive: five bytes fit a bound of 5 and fail one of 4.
    EXPECT_EQ(readWholeFile(toPath(small), why, 5), "12345");
    EXPECT_FALSE(why);
    EXPECT_FALSE(readWholeFile(toPath(small), why, 4));
    EXPECT_EQ(why, std::errc::file_too_large);
}

} // namespace
} // namespace qv

#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(FileReplacement, FollowsLinksAndKeepsTheMode) {
    const TemporaryFolder folder;
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(toPath(folder.write("real", "old")), mode);
    fs::create_directory(folder.path() / "sub");
    fs::create_symlink("../real", folder.path() / "sub/link");
    fs::create_symlink("sub/link", folder.path() / "link");

    EXPECT_FALSE(writeWholeFile(folder.path() / "link", "new"));
    EXPECT_EQ(folder.read("real"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
    EXPECT_EQ(fs::status(folder.path() / "real").permissions(), mode);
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
    const std::error_code onFullDisk = [&] {
        const FullDisk full;
        return writeWholeFile(path, std::string(100, 'x'));
    }();
    EXPECT_TRUE(onFullDisk);
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(writeWholeFile(path, "new"), std::errc::permission_denied);

    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(Files, RefuseWhatIsNoRegularFile) {
    const TemporaryFolder folder;
    fs::create_symlink("loop", folder.path() / "loop");
    for (const fs::path& path : {folder.path(), folder.path() / "loop", folder.path() / "missing/file"}) {
        EXPECT_TRUE(writeWholeFile(path, "x")) << path;
        EXPECT_FALSE(readWholeFile(path)) << path;
    }
    EXPECT_FALSE(readWholeFile("/dev/zero"));
}

} // namespace
} // namespace qv

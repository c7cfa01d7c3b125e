/*
 * Checks the static registry against a store inside a temporary folder. The fixture points the
 * location there before each test and resets it before the folder goes, so no key outlives its
 * test.
 */
#include "platform/Registry.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct UserRegistry : testing::Test {
    UserRegistry() { Registry::location(folder.path() / "registry"); }
    ~UserRegistry() override { Registry::location({}); }

    TemporaryFolder folder;
};

TEST_F(UserRegistry, KeepsValuesUnderNamesThatIgnoreCase) {
    ASSERT_TRUE(Registry::setValue({u"Outer", u"Inner"}, {}, u"two\r\nlines ☃"));
    ASSERT_TRUE(Registry::setValue({u"Outer"}, u"Inner", u"a value, not a key"));
    EXPECT_EQ(Registry::value({u"OUTER", u"inner"}), u"two\r\nlines ☃");
    EXPECT_EQ(Registry::value({u"Outer"}), std::nullopt);

    // Removing the outer key takes the inner one along, and removing a key that is gone already
    // still succeeds.
    EXPECT_TRUE(Registry::removeKey({u"outer"}));
    EXPECT_FALSE(Registry::hasKey({u"Outer", u"Inner"}));
    EXPECT_TRUE(Registry::removeKey({u"outer"}));
}

TEST_F(UserRegistry, NoNameReachesTheRootOrBeyond) {
    ASSERT_TRUE(Registry::setValue({u"kept"}, {}, u"1"));
    for (const StringView name : {u"..", u".", u"../outside", u"/"}) {
        EXPECT_TRUE(Registry::setValue({name}, name, u"x"));
        // A count of one means that the name landed inside the registry's own directory.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
        EXPECT_TRUE(Registry::removeKey({name}));
    }
    EXPECT_FALSE(Registry::removeKey({u""}));
    EXPECT_FALSE(Registry::removeKey({}));
    EXPECT_TRUE(Registry::hasKey({u"kept"}));
}

} // namespace
} // namespace qv

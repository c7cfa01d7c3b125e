/*
 * Checks how a factory shares font holders. A description is turned into a key, and an equal key
 * gives the holder that already exists for as long as someone refers to it. Keys ignore the case
 * of the face name but compare the other fields.
 */
#include "model/QVEFactory.h"
#include "model/resources/QVEFontHolder.h"
#include "model/resources/QVEFontKey.h"
#include "model/resources/QVEFontManager.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "platform/LogFont.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

LOGFONTW fontNamed(StringView face, LONG height = -12) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.faceName(face);
    return font;
}

struct Fonts : testing::Test {
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
};

TEST_F(Fonts, EqualDescriptionsShareOneHolderByCount) {
    QVEResourceManager* const fonts = factory->newResourceManager(QVEFontManager::kKind);
    ASSERT_TRUE(fonts);
    EXPECT_EQ(factory->newResourceManager(u"QVEFont"), fonts);
    EXPECT_EQ(fonts->description(), u"QVEFont");
    // The default views have theirs.
    const std::size_t before = fonts->holders().size();

    Ref<QVEFontHolder> arial = factory->acquireFont(fontNamed(u"Arial"));
    Ref<QVEFontHolder> again = factory->acquireFont(fontNamed(u"ARIAL"));
    EXPECT_EQ(arial, again);
    EXPECT_EQ(arial->referenceCount(), 2U);
    // The other height makes a second holder, which dies at the end of this statement. The count
    // on the next line is therefore up by one, not two.
    EXPECT_NE(factory->acquireFont(fontNamed(u"Arial", -13)), arial);
    EXPECT_EQ(fonts->holders().size(), before + 1);

    // The last release takes the holder out, and an equal key then makes a new one.
    const WeakRef<QVEFontHolder> gone = arial.get();
    arial.reset();
    again.reset();
    EXPECT_FALSE(gone);
    EXPECT_EQ(fonts->holders().size(), before);
    EXPECT_TRUE(factory->acquireFont(fontNamed(u"arial")));
}

TEST_F(Fonts, KeysHashWithoutCaseAndCompareEveryField) {
    const QVEFontKey plain(factory, fontNamed(u"Times New Roman"));
    const QVEFontKey shouting(factory, fontNamed(u"TIMES NEW ROMAN"));
    EXPECT_EQ(plain.hash(), shouting.hash());
    EXPECT_TRUE(plain.equals(shouting));

    LOGFONTW pitched = fontNamed(u"Times New Roman");
    pitched.lfPitchAndFamily = 2;
    const QVEFontKey other(factory, pitched);
    // Equal hashes do not mean equal keys: the two differ in the pitch field alone, which only
    // equals tells apart.
    EXPECT_EQ(other.hash(), plain.hash());
    EXPECT_FALSE(other.equals(plain));

    // A height of 0 is replaced by -10 in the key.
    EXPECT_EQ(QVEFontKey(factory, fontNamed(u"Arial", 0)).logFont().lfHeight, -10);
}

TEST_F(Fonts, FaceNamesKeepTheirFirst31Characters) {
    const String longName(40, u'x');
    const Ref<QVEFontHolder> font = factory->acquireFont(fontNamed(longName));
    EXPECT_EQ(font->logFont().faceName(), StringView(longName).substr(0, 31));
    // Forty letters are cut to 31, so a name of exactly 31 finds the same holder, again whatever
    // its case.
    EXPECT_EQ(factory->acquireFont(fontNamed(String(31, u'X'))), font);
}

TEST_F(Fonts, AHolderKeepsOneZoomedFont) {
    const Ref<QVEFontHolder> font = factory->acquireFont(fontNamed(u"Arial", -10));
    EXPECT_EQ(font->font(2.5).logFont().lfHeight, -25);
    const CFont* const zoomed = &font->font(2.5);
    // The same address shows that asking for the same zoom again does not build the font anew.
    EXPECT_EQ(&font->font(2.5), zoomed);
    // -10 times 0.05 is -0.5, which becomes -1. A height of 0 would ask for a default size instead
    // of a tiny font.
    EXPECT_EQ(font->font(0.05).logFont().lfHeight, -1);
}

TEST_F(Fonts, HoldersOutliveTheirManagerAndFactory) {
    const Ref<QVEFontHolder> font = factory->acquireFont(fontNamed(u"Arial"));
    factory.reset();
    EXPECT_FALSE(font->manager());
    EXPECT_FALSE(font->factory());
    // Has to cope with the manager being gone, as the holder no longer has one to tell.
    font->markUsed();
    EXPECT_EQ(font->logFont().faceName(), u"Arial");
}

} // namespace
} // namespace qv

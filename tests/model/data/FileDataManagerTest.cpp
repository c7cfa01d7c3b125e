/*
 * Writes properties to a text file format through a file data manager and reads them back as typed
 * values. On writing, a field's name gets a suffix when its value alone would not show its kind:
 * __b for booleans, __c for colours, __r for resource references. On reading, the parser hands
 * each field to Props, which has it turned into a value and notes the outcome. References to fonts
 * resolve through the factory's resource managers, so the font's key must be registered before the
 * text is read.
 */
#include "model/QVEFactory.h"
#include "model/data/QVEData.h"
#include "model/data/QVEFileDataManager.h"
#include "model/resources/QVEFontKey.h"
#include "model/resources/QVEFontManager.h"
#include "model/resources/QVEPictureKey.h"
#include "model/resources/QVEPictureManager.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "toolkit/util/oml/QVGrammar.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "toolkit/util/oml/QVOMLObject.h"

#include <gmock/gmock.h>

#include <functional>

namespace qv {
namespace {

using testing::ElementsAre;

/// What a property reader would get: the value's name, type and text, or only the field's name when it gives none.
struct Received {
    String name;
    std::optional<QVCOM::QVDataTypeEnum> type;
    String text;

    bool operator==(const Received&) const = default;
};

// Takes the property's name without its suffix, since that is what a value carries after reading.
Received received(StringView name, QVCOM::QVDataTypeEnum type, StringView text) {
    return {String(name), type, String(text)};
}

// Takes the field's name as it stands in the file, suffix included, because no value was made to
// carry a shorter one.
Received nothing(StringView field) {
    return {String(field), std::nullopt, {}};
}

/// Writes its properties through a file data manager, and reads each field back as a typed value.
struct Props : QVOMLObject {
    explicit Props(QVEFactory& factory) : factory(factory) {}

    StringView objectKind() const override { return u"props"; }

    void write(QVOMLFile& file) override {
        QVEFileDataManager manager(file, &factory);
        // The function must be set before the object is written, as calling an empty std::function
        // throws. An object that is just read needs none.
        writeProperties(manager);
    }

    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile&) override {
        const Ref<QVEData> data = QVEFileDataManager::dataOf(attribute, &factory);
        // A null value is an expected outcome, for instance for a reference to a font that is not
        // there. The field's name is noted, so the list keeps one entry for each field.
        if (!data)
            values.push_back(nothing(attribute.name()));
        else
            values.push_back(received(data->name(), data->dataType(), data->text()));
        if (data && data->dataType() == QVCOM::QVDataTypeEnum::Font)
            fonts.push_back(data->fontValue());
        // Answers true even for a field without a value.
        return true;
    }

    QVEFactory& factory;
    std::function<void(QVEDataManager&)> writeProperties;
    std::vector<Received> values;
    // Plain pointers, kept to compare identity with the holder that the fixture owns.
    std::vector<QVEFontHolder*> fonts;
};

struct FileDataManager : testing::Test {
    FileDataManager() {
        // The grammar has to know the object's kind. The body is declared empty, yet the fields
        // still arrive in readAttribute.
        constexpr StringView definitions[] = {u"O props", u"{", u"}"};
        EXPECT_TRUE(grammar.addDefinitionTable(definitions));
        LOGFONTW logFont;
        logFont.faceName(u"Arial");
        font = factory->acquireFont(logFont);
    }

    /// As if the file's resource section had declared the key, as the next number of its kind.
    void declare(QVEResourceKey& key, StringView kind) {
        ASSERT_TRUE(factory->resourceMgrMgr().manager(kind));
        key.description(kind);
        // Numbers count from 0 within each kind, so the first font and the first picture are both
        // number 0.
        factory->resourceMgrMgr().registerReadKey(key);
    }
    // The key's last outside reference ends with this statement, so the registration has to keep
    // the key alive.
    void declareFont() { declare(*makeRef<QVEFontKey>(factory.get(), font->logFont()), QVEFontManager::kKind); }

    // Values pile up in loaded from one call to the next, so a test should read once or clear
    // them.
    std::vector<Received> readText(const std::string& text) {
        EXPECT_EQ(file.readText(text, loaded, grammar), QVFileResult::Ok);
        return loaded.values;
    }
    // Wraps the fields in a header and one props object. The body must end in a line break, or the
    // closing brace would join its last field.
    std::vector<Received> read(const std::string& body) { return readText("QVOML 1\nprops #1 {\n" + body + "}\n"); }

    // Declared first, because the font and both Props objects are built from it and must not
    // outlive it.
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEFontHolder> font;
    QVGrammar grammar;
    QVOMLFile file;
    Props saved{*factory};
    Props loaded{*factory};
};

TEST_F(FileDataManager, WritesEveryKindSoThatItReadsBack) {
    font->markUsed();
    saved.writeProperties = [&](QVEDataManager& manager) {
        EXPECT_TRUE(manager.isWritingFile());
        EXPECT_FALSE(manager.isWritingInspector());
        // -3 lies outside the range 0 to 10 but is written as it is: the file manager does not
        // clamp.
        manager.writeLong(u"count", -3, StringId::Width, 0, 10);
        manager.writeReadOnlyLong(u"statistics", 12, StringId::Nodes);
        manager.writeDouble(u"scale", 0.25, StringId::None, 0, 1);
        manager.writeReadOnlyDouble(u"zoom", 2, StringId::None);
        manager.writeString(u"name", u"Node", StringId::Name, true);
        manager.writeReadOnlyString(u"isRootNode", u"False", StringId::IsRootNode);
        manager.writeCustomString(u"picture", u"a.bmp", StringId::None, 1, {});
        manager.writeBool(u"fixed", true, StringId::Fixed);
        manager.writeReadOnlyBool(u"shown", false, StringId::None);
        manager.writeColor(u"backgroundColor", 0xFF, StringId::BackgroundColor);
        manager.writeReadOnlyColor(u"borderColor", 0, StringId::BorderColor);
        // kNoColor leaves the colour field out. The next call passes colour 0, a real colour, and
        // so writes two fields of the same name, a font and then a colour. Eighteen calls
        // therefore give nineteen values.
        manager.writeFontAndColor(u"nameFont", font, QVEDataManager::kNoColor, StringId::Font);
        manager.writeReadOnlyFontAndColor(u"labelFont", font, 0, StringId::Font);
        manager.writeFont(u"captionFont", font, StringId::Font);
        const StringId choices[] = {StringId::Left, StringId::Right};
        // A choice is stored as its index, not as the text of the chosen string.
        manager.writeChoice(u"side", 1, StringId::None, choices);
        manager.writeReadOnlyChoice(u"end", 0, StringId::None, choices);
        manager.writeDrawnChoice(u"width", 4, StringId::Width, 6, nullptr);
        manager.writeReadOnlyDrawnChoice(u"style", 2, StringId::None, 3, nullptr);
    };
    const std::string text = file.writeText(saved);
    EXPECT_THAT(text, testing::HasSubstr("nameFont__r: \"QVEFont 0\""));
    EXPECT_THAT(text, testing::HasSubstr("fixed__b: 1"));
    EXPECT_THAT(text, testing::HasSubstr("backgroundColor__c: 255"));

    // Without a registered key, "QVEFont 0" would resolve to nothing and the three font fields
    // would come back without a value.
    declareFont();
    using enum QVCOM::QVDataTypeEnum;
    EXPECT_EQ(readText(text),
              (std::vector{received(u"count", Integer, u"-3"), received(u"statistics", Integer, u"12"),
                           received(u"scale", Real, u"0.250"), received(u"zoom", Real, u"2.000"),
                           received(u"name", Text, u"Node"), received(u"isRootNode", Text, u"False"),
                           received(u"picture", Text, u"a.bmp"), received(u"fixed", Boolean, u"True"),
                           received(u"shown", Boolean, u"False"), received(u"backgroundColor", Color, u"0xff"),
                           received(u"borderColor", Color, u"0x0"), received(u"nameFont", Font, u"Arial"),
                           received(u"labelFont", Font, u"Arial"), received(u"labelFont", Color, u"0x0"),
                           received(u"captionFont", Font, u"Arial"), received(u"side", Integer, u"1"),
                           received(u"end", Integer, u"0"), received(u"width", Integer, u"4"),
                           received(u"style", Integer, u"2")}));
    // All three references lead to the very holder that was written, not to equal copies.
    EXPECT_THAT(loaded.fonts, ElementsAre(font.get(), font.get(), font.get()));
}

TEST_F(FileDataManager, ASuffixCountsInEitherCaseWhereItFirstOccursAtTheEnd) {
    using enum QVCOM::QVDataTypeEnum;
    // The search stops at the first place where the suffix occurs: in c__b__b that is not the end,
    // so the name stays whole and the value an integer. A flag of 2 counts as true. In e__c the
    // suffix is removed, but 1.5 stays a real, as a colour has to be an integer.
    EXPECT_THAT(read("a__C: 5\nb__B: 2\nc__b__b: 1\nd__c_x: 1\ne__c: 1.5\nf__r: \"x\"\ng: \"y\"\n"),
                ElementsAre(received(u"a", Color, u"0x5"), received(u"b", Boolean, u"True"),
                            received(u"c__b__b", Integer, u"1"), received(u"d__c_x", Integer, u"1"),
                            received(u"e__c", Real, u"1.500"), nothing(u"f__r"), received(u"g", Text, u"y")));
}

TEST_F(FileDataManager, AResourceReferenceThatNamesNoFontGivesNoValue) {
    declareFont();
    declare(*makeRef<QVEPictureKey>(factory.get(), std::make_shared<const CBitmap>(2, 2)), QVEPictureManager::kKind);
    // Makes sure that picture 0 exists, so that f__r below fails for being no font and not for
    // being missing.
    ASSERT_TRUE(factory->resourceMgrMgr().resource(QVEPictureManager::kKind, 0));

    // After the valid reference come a number not registered, a negative one, none at all, an
    // unknown kind, a picture and an empty text. Each gives no value, and reading carries on with
    // the next field.
    EXPECT_THAT(read("a__r: \"QVEFont 0\"\nb__R: \"QVEFont 1\"\nc__r: \"QVEFont -1\"\nd__r: \"QVEFont\"\n"
                     "e__r: \"QVEShape 0\"\nf__r: \"QVEPicture 0\"\ng__r: \"\"\n"),
                ElementsAre(received(u"a", QVCOM::QVDataTypeEnum::Font, u"Arial"), nothing(u"b__R"), nothing(u"c__r"),
                            nothing(u"d__r"), nothing(u"e__r"), nothing(u"f__r"), nothing(u"g__r")));
}

} // namespace
} // namespace qv

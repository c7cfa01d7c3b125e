/*
 * Writes trees of Box objects as text, reads them back under a small grammar, and feeds the reader
 * text that is odd or damaged. Box implements the calls that the file makes while writing and
 * reading, and keeps what it is given in plain fields for the tests to compare. The fixture holds
 * one file object, used for writing as well as reading, whose error() is asked right after a
 * refused text. Tests that reuse the loaded box must allow for what earlier reads left in it.
 */
#include "support/TemporaryFolder.h"
#include "toolkit/util/QVTextFile.h"
#include "toolkit/util/oml/QVGrammar.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "toolkit/util/oml/QVOMLObject.h"

#include <gmock/gmock.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <variant>

namespace qv {
namespace {

using testing::ElementsAre;

using Value = std::variant<LONG, double, String>;
using Property = std::pair<String, Value>;

/// Holds further boxes, refers to one, and has any number of "view" sections with any fields. A box with the field
/// "drop" takes itself out of its holder once it has been read.
struct Box : QVOMLObject {
    // The boxes held here are owned. The holder and partner pointers own nothing, so partners may
    // form cycles without keeping each other alive.
    std::vector<Ref<Box>> boxes;
    Box* holder = nullptr;
    Box* partner = nullptr;
    double scale = 0;
    bool drops = false;
    int endReads = 0;
    std::vector<Property> properties;

    // The reference stays valid when the vector grows, because the vector moves its Refs and not
    // the boxes.
    Box& addBox() {
        Box& box = *boxes.emplace_back(makeRef<Box>());
        box.holder = this;
        return box;
    }

    StringView objectKind() const override { return u"box"; }

    void write(QVOMLFile& file) override {
        file.writeDouble(u"scale", scale);
        if (partner)
            file.writeObject(u"partner", *partner);
        // Writes a section of its own for each property, so names may repeat and the order is
        // kept.
        for (const auto& [name, value] : properties) {
            file.beginSection(u"view");
            if (const auto* integer = std::get_if<LONG>(&value))
                file.writeLong(name, static_cast<DWORD>(*integer));
            else if (const auto* real = std::get_if<double>(&value))
                file.writeDouble(name, *real);
            else
                file.writeString(name, std::get<String>(value));
            file.endSection();
        }
        for (Box* box : boxes)
            file.writeHeldObject(*box);
    }

    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile&) override {
        // The order must match the numbers of the attribute's value types, as the type is used as
        // the index below. A value of the fourth type is stored as 0.
        const Value values[] = {attribute.intValue(), attribute.doubleValue(), attribute.stringValue(), 0};
        // Comes before the checks by name, so that a field of a view is stored as a property even
        // if it is called "scale".
        if (attribute.isInSection(u"view"))
            properties.emplace_back(attribute.name(), values[static_cast<int>(attribute.valueType())]);
        else if (attribute.isNamed(u"partner"))
            partner = static_cast<Box*>(attribute.object());
        else if (attribute.isNamed(u"scale"))
            scale = attribute.doubleValue();
        else if (attribute.isNamed(u"drop"))
            drops = true;
        return true;
    }

    void vPostRead(QVOMLFile&) override {
        // Needs a holder, so "drop" belongs in boxes made through addBox. Once erased, this box is
        // no longer owned by its holder, so nothing may use its fields after that.
        if (drops)
            std::erase(holder->boxes, this);
    }
    void endRead(QVOMLFile&) override { ++endReads; }

    /// Nobody but the file holds a box that begins with the field "passing".
    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile&) override {
        // The fields of the section can already be asked for here, before the box exists. A
        // passing box gets no holder and does not enter boxes.
        return section.attribute(u"passing") ? makeRef<Box>() : Ref<Box>(&addBox());
    }
};

/// While it lives, C and C++ write numbers with a decimal comma: through a German locale where one is installed, and
/// through a facet of the C++ locale in any case.
class CommaLocale {
public:
    // With a null name setlocale only returns the current one. It is copied at once, as a later
    // call may overwrite the buffer.
    CommaLocale() : m_previousC(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            // Stops at the first locale that is installed. If there is none, C keeps its locale
            // and only the facet below brings the comma.
            if (std::setlocale(LC_ALL, name))
                break;
        }
        // The new locale owns the facet and deletes it with its last copy.
        m_previousCpp = std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale() {
        // The order matters: making a named C++ locale global sets the C locale too, so the C
        // locale has to be restored last.
        std::locale::global(m_previousCpp);
        std::setlocale(LC_ALL, m_previousC.c_str());
    }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    std::string m_previousC;
    std::locale m_previousCpp;
};

struct FileWithHeader : QVOMLFile {
    void writeHeader() override { writeString(u"comment", u"Some Name"); }
};

struct OMLFile : testing::Test {
    // The tables describe the same object in parts and in different case: the first lets a box
    // have a scale and hold boxes, the second adds two references and the view section. A lid is
    // known but may not be held by a box. The word "twice" can stand for the number 2.
    OMLFile() {
        constexpr StringView first[] = {u"O box", u"{", u"F scale R", u"T box", u"}", u"O lid"};
        constexpr StringView second[] = {u"O BOX", u"{", u"R partner box", u"R top lid", u"S view", u"{", u"}", u"}"};
        constexpr QVGrammar::EnumValue words[] = {{u"twice", 2}};
        EXPECT_TRUE(grammar.addDefinitionTable(first));
        EXPECT_TRUE(grammar.addDefinitionTable(second));
        grammar.addEnumTable(words);
    }

    QVFileResult read(const std::string& lines) { return file.readText("QVOML 1\n" + lines, loaded, grammar); }

    QVGrammar grammar;
    FileWithHeader file;
    Box saved;
    Box loaded;
};

TEST_F(OMLFile, RoundTripsReferencesSectionsAndAwkwardValues) {
    // Characters that could break quoting or lines, half surrogate pairs in the wrong order, and
    // names that are empty or look like syntax. The number 1.0 has to come back as a double, since
    // a variant holding a LONG would compare unequal.
    saved.properties = {{u"text", u"\"quoted\"\\ \r\n\t} é\U0001F600"},
                        {u"broken", String{0, 1, 0xDC00, 0xD800}},
                        {u"a name: {", u""},
                        {u"", -1},
                        {u"whole", 1.0},
                        {u"third", 1.0 / 3},
                        {u"huge", -1e300},
                        {u"endless", std::numeric_limits<double>::infinity()}};
    Box& earlier = saved.addBox();
    Box& later = saved.addBox().addBox();
    // Points ahead to a box that is written later, while the next line points back to the
    // outermost object, which must become loaded itself.
    earlier.partner = &later;
    later.partner = &saved;

    const TemporaryFolder folder;
    ASSERT_EQ(file.writeFile(folder.file("f"), saved), QVFileResult::Ok);
    ASSERT_EQ(file.readFile(folder.file("f"), loaded, grammar), QVFileResult::Ok);
    EXPECT_EQ(loaded.properties, saved.properties);
    EXPECT_EQ(loaded.boxes.at(0)->partner, loaded.boxes.at(1)->boxes.at(0));
    EXPECT_EQ(loaded.boxes[0]->partner->partner, &loaded);
    // Writing the loaded boxes again must give the same bytes, so the numbering of objects cannot
    // depend on addresses.
    EXPECT_EQ(file.writeText(loaded), folder.read("f"));
}

TEST_F(OMLFile, WritesAndReadsNumbersAlikeInEveryLocale) {
    saved.scale = -2.5e-300;
    saved.properties = {{u"all", LONG{-1}},
                        {u"least", std::numeric_limits<LONG>::min()},
                        {u"tenth", 0.1},
                        {u"whole", 1.0},
                        {u"tiniest", std::numeric_limits<double>::denorm_min()},
                        {u"largest", std::numeric_limits<double>::max()}};
    // Taken before the locale changes, as the text to compare with.
    const std::string inC = file.writeText(saved);
    EXPECT_NE(inC.find("all: 4294967295\n"), std::string::npos);

    const CommaLocale comma;
    // Makes sure that the comma is in force, as otherwise the comparisons below would prove
    // nothing.
    EXPECT_EQ((std::ostringstream() << 0.5).str(), "0,5");
    EXPECT_EQ(file.writeText(saved), inC);
    ASSERT_EQ(file.readText(inC, loaded, grammar), QVFileResult::Ok);
    EXPECT_EQ(loaded.scale, saved.scale);
    EXPECT_EQ(loaded.properties, saved.properties);
}

TEST_F(OMLFile, LetsAnObjectDropItselfOnceItHasBeenRead) {
    // Boxes 3 and 4 drop out, which leaves 2 and 5. Their partners were 4 and 3, so both
    // references must end up null instead of pointing to boxes that are gone.
    ASSERT_EQ(read("box #1 {\nbox #2 {\npartner: #4\n}\nbox #3 {\ndrop: 1\npartner: #2\n}\nbox #4 {\ndrop: 1\n}\n"
                   "box #5 {\npartner: #3\n}\n}"),
              QVFileResult::Ok);
    ASSERT_EQ(loaded.boxes.size(), 2u);
    EXPECT_EQ(loaded.boxes[0]->partner, nullptr);
    EXPECT_EQ(loaded.boxes[1]->partner, nullptr);
    EXPECT_EQ(loaded.boxes[0]->endReads, 1);
    EXPECT_EQ(loaded.endReads, 1);
}

TEST_F(OMLFile, PutsAHeaderValueAfterTenCharacters) {
    QVTextFile text;
    text.openText(file.writeText(saved));
    text.readLine();
    // The name, a colon, a blank and the opening quote take 7 + 1 + 1 + 1 = 10 characters, so the
    // value follows from there.
    EXPECT_EQ(text.readLine().value().substr(10), u"Some Name\"");
    EXPECT_EQ(text.readLine(3), u"box");
}

TEST_F(OMLFile, PassesOverWhatItDoesNotKnow) {
    // Names match in any case, and blanks around the colon do not matter. The unknown section is
    // skipped with the box inside it, and so is the unknown object, whose odd field goes
    // unchecked. The reference to it becomes null.
    ASSERT_EQ(read("BOX #1 {\r\n SCALE : twice\r\n\n future {\nscale: 5\nbox #2 {\n}\n}\nrobot #3 {\nscale: odd\n}\n"
                   "partner: #3\nbox #4 {\nscale: 1\npassing: 1\n}\nView {\nx: 7\n}\n}"),
              QVFileResult::Ok);
    // Still the value of "twice"; neither the 5 in the skipped section nor the 1 of the passing
    // box may reach this one.
    EXPECT_EQ(loaded.scale, 2);
    EXPECT_TRUE(loaded.boxes.empty());
    EXPECT_EQ(loaded.partner, nullptr);
    EXPECT_THAT(loaded.properties, ElementsAre(Property{u"x", 7}));
}

TEST_F(OMLFile, NamesTheLineAtFault) {
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"}", 2},
        {"lid #1 {\n}", 2},
        {"view {\n}", 2},
        {"box #1 {\n}\nbox #2 {\n}", 4},
        {"box #1 {\nbox #1 {\n}\n}", 3},
        {"box #1 {\nlid #2 {\n}\n}", 3},
        {"box #1 {\nscale: \"big\"\n}", 3},
        {"box #1 {\nscale: thrice\n}", 3},

        {"box #1 {\nx: \"open\n}", 3},
        {"box #1 {\nx: \"\\u12\"\n}", 3},
        {"box #1 {\nx: 1 2\n}", 3},
        {"box #1 {\ntop: #2\nbox #2 {\n}\n}", 3},
        {"box #1 {\n\x01\xFF\n}", 3},
    };
    for (const auto& [lines, line] : cases) {
        EXPECT_EQ(read(lines), QVFileResult::Malformed) << lines;
        EXPECT_EQ(file.error().line, line) << lines;
        EXPECT_FALSE(file.error().reason.empty());
    }
}

TEST_F(OMLFile, RefusesAWholeNumberPastThirtyTwoBitsAndARealPastTheDoubles) {
    // One step past either end of the accepted range, which runs from -2147483648 to 4294967295,
    // then past the ends of 64 bits, where parsing into a wider integer would itself overflow. The
    // last two exceed the largest double.
    for (const char* number : {"4294967296", "-2147483649", "9223372036854775808", "-9223372036854775809",
                               "99999999999999999999999", "1e999", "-1e999"}) {
        // The field stands outside a view, so it cannot leave a property in loaded, whose whole
        // list is compared at the end.
        EXPECT_EQ(read("box #1 {\nx: " + std::string(number) + "\n}"), QVFileResult::Malformed) << number;
        EXPECT_EQ(file.error().line, 3) << number;
        EXPECT_EQ(file.error().reason, u"\"x\" has a number out of range.") << number;
    }
    // At the ends of the range, and infinities, which the writer writes.
    ASSERT_EQ(read("box #1 {\nview {\na: 4294967295\nb: -2147483648\nc: -inf\nd: 1.7976931348623157e308\n}\n}"),
              QVFileResult::Ok);
    const std::vector<Property> expected = {{u"a", LONG{-1}},
                                            {u"b", std::numeric_limits<LONG>::min()},
                                            {u"c", -std::numeric_limits<double>::infinity()},
                                            {u"d", std::numeric_limits<double>::max()}};
    EXPECT_EQ(loaded.properties, expected);
}

TEST_F(OMLFile, RefusesEveryTruncation) {
    saved.addBox().properties = {{u"text", u"a\\b"}};
    const std::string text = file.writeText(saved);
    // The longest prefix lacks the last two characters, so the loss of the final one alone is not
    // tried.
    for (std::size_t length = 0; length + 1 < text.size(); ++length)
        EXPECT_NE(file.readText(text.substr(0, length), loaded, grammar), QVFileResult::Ok) << length;
}

TEST_F(OMLFile, TellsTheLineAndTheReasonOfAnyDamage) {
    saved.properties = {{u"text", u"\"é\U0001F600\\"}, {u"n", 7}, {u"r", 0.5}};
    Box& inner = saved.addBox();
    inner.partner = &saved;
    // One reference points ahead and one back, so that the damage also hits both kinds.
    saved.partner = &inner.addBox();
    const std::string text = file.writeText(saved);
    const auto lineCount = std::count(text.begin(), text.end(), '\n');

    std::string binary = "QVOML 1\n";
    for (int byte = 0; byte < 256; ++byte)
        binary += static_cast<char>(byte);
    std::vector<std::string> damaged = {binary};
    const std::string damages[] = {"", std::string(1, '\0'), "\xFF", "{", "}", "\"", "\\", "#", "\n", ":", "#9"};
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Replaces a single byte at a time by each damage in turn; the empty one removes the byte.
        for (const std::string& damage : damages)
            damaged.push_back(std::string(text).replace(at, 1, damage));
    }
    for (const std::string& bytes : damaged) {
        // A new box for each text, so that thousands of reads do not pile up in one.
        Box top;
        // Some damage leaves a valid text, such as a changed letter inside a string, and is passed
        // over.
        if (file.readText(bytes, top, grammar) == QVFileResult::Ok)
            continue;
        EXPECT_EQ(file.result(), QVFileResult::Malformed);
        EXPECT_GE(file.error().line, 1) << bytes;
        // A damage adds at most one line break, and the end of the text can lie on one more line
        // after the last break.
        EXPECT_LE(file.error().line, lineCount + 2) << bytes;
        EXPECT_FALSE(file.error().reason.empty()) << bytes;
    }
}

TEST_F(OMLFile, NeitherReadsNorWritesAbsurdNesting) {
    std::string lines;
    Box* innermost = &saved;
    // Opens one box more than kMaxDepth and builds a chain under saved that is as deep. The braces
    // are left open, so the reader has to stop at the depth before it meets the end of the text.
    for (std::size_t depth = 0; depth <= QVOMLFile::kMaxDepth; ++depth, innermost = &innermost->addBox())
        lines += "box #" + std::to_string(depth) + " {\n";
    EXPECT_EQ(read(lines), QVFileResult::Malformed);
    EXPECT_EQ(file.error().reason, u"The objects are nested too deeply.");

    const TemporaryFolder folder;
    // The file exists beforehand with other content, which a failed write must leave as it was.
    EXPECT_EQ(file.writeFile(folder.write("f", "old"), saved), QVFileResult::WriteFailed);
    EXPECT_EQ(folder.read("f"), "old");
}

} // namespace
} // namespace qv

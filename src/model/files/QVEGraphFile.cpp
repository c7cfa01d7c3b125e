/*
 * Writes the lists of resource kinds and extension factories at the head of a graph file, and
 * reads them ahead of the real load. The lists stand between marker comments, and `preScan`
 * searches for the markers that `writeLists` puts out, in the same order. The pre-scan opens the
 * file by itself and hands each name to the factory, so nothing is kept here between the two
 * passes.
 */
#include "model/files/QVEGraphFile.h"

#include "model/QVEFactory.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/util/QVTextFile.h"

namespace qv {
namespace {

constexpr StringView kComment = u"comment";
constexpr StringView kStartOfResources = u"Start Resource Section";
constexpr StringView kEndOfResources = u"End Resource Section";
constexpr StringView kStartOfExtensions = u"Start Extension Section";
constexpr StringView kEndOfExtensions = u"End Extension Section";

/// The characters of a comment line in front of its value, and behind it.
constexpr std::size_t kCommentHead = 10;
constexpr std::size_t kCommentTail = 1;

// A missing line contains nothing, so the result of `readLine` can be passed in unchecked at the
// end of the file.
bool contains(const std::optional<String>& line, StringView marker) {
    return line && line->find(marker) != String::npos;
}

// The marker line itself is consumed, so the next read starts right behind it.
bool skipPast(QVTextFile& file, StringView marker) {
    while (const std::optional<String> line = file.readLine()) {
        if (contains(line, marker))
            return true;
    }
    return false;
}

/// The values of the comments up to the marker; none when the marker never comes.
std::vector<String> readList(QVTextFile& file, StringView endMarker) {
    std::vector<String> values;
    while (const std::optional<String> line = file.readLine()) {
        if (contains(line, endMarker))
            return values;
        // The test drops lines with no value and keeps the subtraction from wrapping. A line of 15
        // characters gives the 4 from index 10 to 13; one of 11 gives nothing.
        if (line->size() > kCommentHead + kCommentTail)
            values.push_back(line->substr(kCommentHead, line->size() - kCommentHead - kCommentTail));
    }
    // The file is at its end by now, so a search for a further list finds nothing either.
    return {};
}

} // namespace

void QVEGraphFile::preScan(StringView path, QVEFactory& factory) {
    QVTextFile file;
    if (!file.open(path) || !skipPast(file, kStartOfResources))
        return;
    QVEExtensionFactoryManager& extensions = factory.extensionFactoryManager();
    // Held in a named variable so that it lasts through both loops below.
    const auto distrust = extensions.distrustDescriptions();
    for (const String& kind : readList(file, kEndOfResources))
        factory.newResourceManager(kind);
    // The extension marker has to be on the very next line after the end of the resources, as
    // `writeLists` leaves it.
    if (contains(file.readLine(), kStartOfExtensions)) {
        for (const String& progID : readList(file, kEndOfExtensions))
            extensions.factoryInterface(progID);
    }
}

void QVEGraphFile::writeHeader() {
    // Without an editor factory the lists are left out, but the sections and fields below are
    // still declared.
    if (QVEFactory* const factory = graphManager() ? editorPart(graphManager()->ownerFactory()) : nullptr)
        writeLists(*factory);
    for (const StringView section : {u"view", u"alternateView"})
        writeString(u"section", section);
    for (const StringView field :
         {u"associatedGraph", u"userField", u"toolTipText", u"url", u"primaryview", u"qveVisible"})
        writeString(u"field", field);
    QVDGraphFile::writeHeader();
}

void QVEGraphFile::writeLists(QVEFactory& factory) {
    writeString(kComment, kStartOfResources);
    factory.resourceMgrMgr().writeDescriptions(*this);
    writeString(kComment, kEndOfResources);
    writeString(kComment, kStartOfExtensions);
    factory.extensionFactoryManager().writeExtensions(*this);
    writeString(kComment, kEndOfExtensions);
    // These two sections are declared together with the lists, hence only when there is an editor
    // factory.
    writeString(u"section", QVEResourceMgrMgr::kSectionName);
    writeString(u"section", kPrintOptionsSection);
}

} // namespace qv

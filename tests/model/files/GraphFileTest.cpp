/*
 * Saves and loads whole documents and checks that nothing is lost, that damage is refused with a
 * line and a reason, and that a failed save leaves the earlier file as it was. Most tests save the
 * fixture's rich document to a temporary folder, load that text or an altered copy into a new
 * manager, and compare texts or objects. Receivers, event sinks and views defined here listen in
 * on this work. A full disk and a desktop that calls every path remote force the less common
 * routes through a save.
 */
#include "display/QVEHostEventSink.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "model/files/RichDocument.h"
#include "model/resources/QVEFontHolder.h"
#include "model/resources/QVEFontKey.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "platform/Desktop.h"
#include "support/FullDisk.h"
#include "support/ScriptedHost.h"
#include "support/TemporaryFolder.h"
#include "toolkit/util/oml/QVOMLFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using ::testing::HasSubstr;

/// Writes down the code of every change of graphs that a manager announces.
struct GraphChangeLog : QVEGraphManagerView {
    // The manager is given this object's address, so the log has to stay where it was built.
    explicit GraphChangeLog(QVEGraphManager& manager) { manager.attachReceiver(this); }

    void receive(QVECommandEvent* event) override {
        if (const auto* const change = dynamic_cast<QVEChangeGraphEvent*>(event))
            codes.push_back(change->code());
    }

    std::vector<QVEChangeGraphCode> codes;
};

/// Claims that every file lies on another machine.
struct RemoteDesktop : Desktop {
    // install hands back the desktop that was in place, and the destructor restores it, so such
    // objects have to end in the reverse order of their making.
    RemoteDesktop() : previous(Desktop::install(this)) {}
    ~RemoteDesktop() override { Desktop::install(previous); }
    bool isOnNetworkDrive(const std::filesystem::path&) const override { return true; }
    Desktop* previous;
};

class GraphFile : public ::testing::Test {
protected:
    Ref<QVEGraphManager> newReader() { return makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None); }

    std::string saved(QVEGraphManager& document, std::string_view name) {
        EXPECT_EQ(document.save(folder.file(name)), QVFileResult::Ok) << toUtf8(document.lastFileError().reason);
        return folder.read(name);
    }

    // Looks at this graph's own nodes only, not into the graphs nested in them, and returns null
    // when no node has the name.
    static QVENode* nodeNamed(const QVEGraph& graph, StringView name) {
        for (QVENode* node : graph.nodes().as<QVENode>()) {
            if (node->name() == name)
                return node;
        }
        return nullptr;
    }

    // The order of these members counts: document is built from factory, so factory has to come
    // before it.
    TemporaryFolder folder;
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEGraphManager> document = testing::newRichDocument(*factory);
};

/// A node view that notes, whenever a file marks the resources that it uses, whether its manager writes its own file.
struct WatchingView : QVENodeView {
    using QVENodeView::QVENodeView;
    void markResourcesUsed() override {
        QVENodeView::markResourcesUsed();
        const QVENode* const node = ownerNode();
        // A view without a node, or a node without a manager, is noted as false.
        seen.push_back(node && node->graphManager() && node->graphManager()->writingOwnFile());
    }
    // Holds one entry for each call, so a second marking during one write would show as well.
    std::vector<bool> seen;
};

/// A file whose top object is not the manager but holds it, as another manager's file may hold this one's objects.
struct ManagerHolder : QVOMLObject {
    explicit ManagerHolder(QVEGraphManager& held) : manager(held) {}
    StringView objectKind() const override { return u"holder"; }
    void beginWrite(QVOMLFile& file) override { manager.beginWrite(file); }
    void write(QVOMLFile& file) override { file.writeHeldObject(manager); }
    void endWrite(QVDList& furtherObjects) override { furtherObjects.add(&manager); }
    // Only a reference, so the manager has to outlive the holder.
    QVEGraphManager& manager;
};

/// Only a file of its own counts the resources that a manager's objects use, and records it in their keys.
TEST_F(GraphFile, AManagerCountsResourcesInItsOwnFileAndTheKeysRecordIt) {
    struct Row {
        const char* file;
        bool own;
    };
    // The copied key and the weak reference live outside the loop because they have to outlast the
    // manager of each row, which ends with its pass.
    const Ref<QVEFontKey> copy = makeRef<QVEFontKey>(factory.get());
    WeakRef<QVEGraphManager> owner;
    for (const Row& row : {Row{"its own", true}, Row{"one that holds it", false}}) {
        SCOPED_TRACE(row.file);
        const Ref<QVEGraphManager> manager = testing::newRichDocument(*factory);
        QVENode* const node = manager->currentGraph()->newNode({0, 0}, {40, 40});
        const Ref<WatchingView> view = makeRef<WatchingView>(factory.get());
        node->view(view.get());
        const QVEFontHolder* const font = view->nameFont();
        ASSERT_TRUE(font);
        // No save has happened yet, so the key has no owner; this makes the change after the write
        // visible.
        EXPECT_EQ(font->key().ownerObject(), nullptr);
        EXPECT_FALSE(manager->writingOwnFile());

        ManagerHolder holder(*manager);
        // Both ways write the same kind of document; only save makes the manager the top object of
        // its file.
        const std::string text = row.own ? saved(*manager, "own.qvg") : QVOMLFile().writeText(holder);
        // Exactly one marking for each write, with the manager's state at that moment.
        EXPECT_EQ(view->seen, std::vector<bool>{row.own});
        // The state must not outlast the write, or a later file of another object would be taken
        // for the manager's own.
        EXPECT_FALSE(manager->writingOwnFile());
        EXPECT_EQ(text.find(toUtf8(QVEResourceMgrMgr::kSectionName)) != std::string::npos, row.own);
        EXPECT_EQ(font->key().ownerObject(), row.own ? manager.get() : nullptr);
        // Copies the key while its owner is recorded, so that the check behind the loop also
        // covers a key that no save has touched.
        if (row.own) {
            *copy = static_cast<const QVEFontKey&>(font->key());
            EXPECT_EQ(copy->ownerObject(), manager.get());
            owner = manager.get();
        }
    }

    // The record in a key, and in its copies, lasts no longer than its owner.
    EXPECT_FALSE(owner);
    EXPECT_EQ(copy->ownerObject(), nullptr);
}

TEST_F(GraphFile, SavesWhatItLoadedByteForByte) {
    const std::string first = saved(*document, "first.qvg");
    const Ref<QVEGraphManager> reader = newReader();
    ASSERT_EQ(reader->load(folder.file("first.qvg")), QVFileResult::Ok) << toUtf8(reader->lastFileError().reason);
    EXPECT_EQ(saved(*reader, "second.qvg"), first);

    // Equal texts cannot show what the writer leaves out both times, so single values are checked
    // against the document as well.
    const QVEGraph& graph = *reader->currentGraph();
    EXPECT_EQ(graph.name(), u"Everything");
    const QVENode& start = *nodeNamed(graph, u"Start");
    EXPECT_EQ(start.toolTipText(), u"Where it starts");
    EXPECT_EQ(start.url(), u"https://example.org/start");
    EXPECT_EQ(start.drawingObject().userField(), 42);
    EXPECT_EQ(start.nodeView()->nameFont()->logFont().faceName(), u"Liberation Sans");
    EXPECT_TRUE(start.nodeView()->viewByID(7));
    EXPECT_TRUE(nodeNamed(graph, u"Group")->isExpanded());
    EXPECT_EQ(nodeNamed(graph, u"Group")->associatedGraph()->nodes().count(), 2);
    EXPECT_FALSE(nodeNamed(graph, u"Closed")->isExpanded());
    EXPECT_EQ(nodeNamed(graph, u"Closed")->associatedGraph()->nodes().count(), 1);
    EXPECT_TRUE(nodeNamed(graph, u"Folder")->isFolder());
    EXPECT_THAT(first, HasSubstr("\"Hidden\""));

    const QVEPrintHelper& print = *reader->printHelper();
    EXPECT_EQ(print.caption(), u"&f, page &p");
    EXPECT_EQ(print.printingGraph(), &graph);
    EXPECT_EQ(print.margins(), (RECT{250, 300, 350, 400}));
    ASSERT_TRUE(print.logicalPrintRect());
    EXPECT_EQ(*print.logicalPrintRect(), (QVRect{-5, 20, 0, -20}));
    EXPECT_EQ(print.captionFont().faceName(), u"Liberation Sans");
    // A save renames the document, and the latest one went to second.qvg.
    EXPECT_EQ(reader->fileName(), u"second");
}

TEST_F(GraphFile, NamesTheDocumentAfterTheFileUpToItsFirstDot) {
    // Only the last part of the path counts, and the name ends at its first dot: "two.dots.qvg"
    // gives "two". A backslash does not part folders here and stays in the name.
    const std::pair<std::string_view, StringView> cases[] = {{"plain", u"plain"},
                                                             {"two.dots.qvg", u"two"},
                                                             {"sub/inner.qvg", u"inner"},
                                                             {"back\\slash.qvg", u"back\\slash"}};
    std::filesystem::create_directory(folder.path() / "sub");
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(document->save(folder.file(name)), QVFileResult::Ok) << name;
        EXPECT_EQ(document->fileName(), expected) << name;
    }
}

TEST_F(GraphFile, LeavesEverythingAsItWasForAMissingOrEmptyFile) {
    const GraphChangeLog log(*document);
    QVEGraph* const before = document->currentGraph();
    // Both cases have to be noticed before the old graphs are dropped: the same graph stays
    // current and no change is announced. An empty file counts as one that cannot be opened.
    for (const String& path : {folder.file("missing.qvg"), folder.write("empty.qvg", "")}) {
        EXPECT_EQ(document->load(path), QVFileResult::CannotOpen);
        EXPECT_EQ(document->currentGraph(), before);
    }
    EXPECT_TRUE(log.codes.empty());
}

/// A document that a receiver shows and prints, so that a load that replaces its graphs must tell them.
class Replacing : public GraphFile {
protected:
    // host is built from desktop and from the base class's document, so desktop has to be declared
    // first.
    ScriptedDesktop desktop;
    ScriptedHost host{desktop, *document};
};

TEST_F(Replacing, LeavesNobodyWithADestroyedGraph) {
    const std::string good = saved(*document, "good.qvg");
    const GraphChangeLog log(*document);
    // The whole text replaces the graphs with success; the half fails on the way, when the old
    // graph is already out of use. Receivers have to be told in both cases.
    for (const std::string& text : {good, good.substr(0, good.size() / 2)}) {
        const bool isWhole = text.size() == good.size();
        // A weak reference, because a raw address could be reused by a new graph and make the two
        // look the same.
        const WeakRef<QVEGraph> before = document->currentGraph();
        EXPECT_EQ(document->load(folder.write("replace.qvg", text)) == QVFileResult::Ok, isWhole);
        EXPECT_EQ(host.display->graph(), document->currentGraph());
        EXPECT_TRUE(!document->printHelper()->printingGraph() ||
                    document->printHelper()->printingGraph()->graphManager() == document);
        // If the old graph is gone, before is null, so this also demands that there is a current
        // graph after a failed load.
        EXPECT_NE(document->currentGraph(), before.get());
        // Draws what the host shows, which would reach into freed memory if the display had kept
        // the old graph.
        host.picture();
    }
    // Two loads but one announcement, since the failed load must not report itself as loaded.
    EXPECT_EQ(std::count(log.codes.begin(), log.codes.end(), QVEChangeGraphCode::Loaded), 1);
}

/// A host that adds a note of its own to every view that is written, and takes the notes that are read.
struct NoteTaker : QVEHostEventSink {
    void onWriteUserAttributes(QVEObjectView&, QVEDataManager& writer) override {
        writer.writeString(u"hostNote", u"kept", StringId::None, false);
    }
    bool onReadUserAttribute(QVEObjectView&, QVEData& attribute) override {
        // Returning false leaves a foreign attribute unclaimed; only the host's own note is taken.
        if (!attribute.nameIs(u"hostNote"))
            return false;
        notes.push_back(String(attribute.stringValue()));
        return true;
    }
    std::vector<String> notes;
};

TEST_F(Replacing, KeepsTheHostsOwnAttributesOfEachView) {
    NoteTaker writer;
    host.display->eventSink(&writer);
    // The notes depend on events being let through, here for writing and below for reading.
    host.display->suppressEvents(false);
    const std::string first = saved(*document, "notes.qvg");

    const Ref<QVEGraphManager> reader = newReader();
    ScriptedHost readingHost(desktop, *reader);
    NoteTaker taker;
    readingHost.display->eventSink(&taker);
    readingHost.display->suppressEvents(false);
    ASSERT_EQ(reader->load(folder.file("notes.qvg")), QVFileResult::Ok);
    std::size_t count = 0;
    for (std::size_t at = first.find("hostNote: \"kept\""); at != std::string::npos;
         at = first.find("hostNote", at + 1))
        ++count;
    // The expected number is counted in the text itself and so follows the document; the floor of
    // 10 keeps the comparison from passing on two empty lists.
    EXPECT_GT(count, 10U);
    EXPECT_EQ(taker.notes, std::vector<String>(count, u"kept"));
    // The notes belong to the host and not to the document, so the reader's display needs a sink
    // that writes them again before the texts can match.
    readingHost.display->eventSink(&writer);
    EXPECT_EQ(saved(*reader, "again.qvg"), first);
}

/// Damage done to a file, or to the place where it is saved.
struct Damage {
    const char* name;
    // Changes the text in place; the test gives each case a fresh copy of the good file.
    void (*apply)(std::string& text);
};

TEST_F(GraphFile, RefusesDamagedFilesWithALineAndAReason) {
    // Each case searches for text that the rich document is known to write. The second leaves
    // "lfFa" at the end of the file. The fourth takes out 22 characters, the 9 of the key with its
    // colon and blank and the 13 of the quoted caption "&f, page &p", and puts the bare key in
    // their place.
    const Damage cases[] = {
        {"cut in half", [](std::string& text) { text.resize(text.size() / 2); }},
        {"cut in a line", [](std::string& text) { text.resize(text.find("lfFaceName") + 4); }},
        {"without its end", [](std::string& text) { text.resize(text.rfind('}')); }},
        {"a field without its value", [](std::string& text) { text.replace(text.find("caption: "), 22, "caption:"); }},
        {"a brace too many", [](std::string& text) { text.insert(text.find("graph #"), "}\n"); }},
    };
    const std::string good = saved(*document, "good.qvg");
    for (const Damage& damage : cases) {
        std::string text = good;
        damage.apply(text);
        const Ref<QVEGraphManager> reader = newReader();
        const QVFileResult result = reader->load(folder.write("damaged.qvg", text));
        EXPECT_NE(result, QVFileResult::Ok) << damage.name;
        EXPECT_GE(reader->lastFileError().line, 1) << damage.name;
        EXPECT_FALSE(reader->lastFileError().reason.empty()) << damage.name;
        // A refused load leaves one empty graph instead of the part that was read, so the manager
        // still has a graph to show.
        EXPECT_EQ(reader->graphs().count(), 1) << damage.name;
        EXPECT_TRUE(reader->currentGraph()->nodes().isEmpty()) << damage.name;
        // Loading must leave the file alone even when it is damaged.
        EXPECT_EQ(folder.read("damaged.qvg"), text) << damage.name;
    }
}

TEST_F(GraphFile, PassesOverHeaderLinesTooShortToHoldAName) {
    std::string text = saved(*document, "short.qvg");
    const std::string start = "comment: \"Start Resource Section\"\n";
    // Goes in right behind the section's first line, where the reader expects a name.
    text.insert(text.find(start) + start.size(), "comment: \"\"\n");
    const Ref<QVEGraphManager> reader = newReader();
    EXPECT_EQ(reader->load(folder.write("short.qvg", text)), QVFileResult::Ok);
}

TEST_F(GraphFile, KeepsTheEarlierFileWhenASaveFails) {
    const std::string earlier = saved(*document, "kept.qvg");
    // Makes the next save differ from the earlier file, so that an overwritten file would be
    // noticed.
    document->currentGraph()->name(u"Changed");
    const auto count = folder.fileCount();
    {
        // The disk is full only within this block, so the checks behind it can read and count as
        // usual.
        const FullDisk full;
        EXPECT_NE(document->save(folder.file("kept.qvg")), QVFileResult::Ok);
    }
    EXPECT_EQ(folder.read("kept.qvg"), earlier);
    // A failed save must not leave a half-written file beside the old one either.
    EXPECT_EQ(folder.fileCount(), count);

    // Renaming a new file over this one would need rights to the folder alone, so a save has to
    // respect the file's own protection as well.
    std::filesystem::permissions(folder.path() / "kept.qvg", std::filesystem::perms::owner_read);
    EXPECT_NE(document->save(folder.file("kept.qvg")), QVFileResult::Ok);
    EXPECT_EQ(folder.read("kept.qvg"), earlier);
}

TEST_F(GraphFile, SavesToAnotherMachineThroughALocalFileThatIsCopiedOnlyWhenWhole) {
    const std::string earlier = saved(*document, "remote.qvg");
    document->currentGraph()->name(u"Changed");
    const RemoteDesktop remote;
    {
        const FullDisk full;
        const QVFileResult result = document->save(folder.file("remote.qvg"));
        EXPECT_NE(result, QVFileResult::Ok);
        // The local file already fails on a full disk, so no copy is tried and the result must not
        // blame one.
        EXPECT_NE(result, QVFileResult::CopyFailed);
    }
    EXPECT_EQ(folder.read("remote.qvg"), earlier);

    EXPECT_EQ(document->save(folder.file("remote.qvg")), QVFileResult::Ok);
    EXPECT_THAT(folder.read("remote.qvg"), HasSubstr("Changed"));

    // The copy cannot replace a folder.
    std::filesystem::create_directory(folder.path() / "folder.qvg");
    EXPECT_EQ(document->save(folder.file("folder.qvg")), QVFileResult::CopyFailed);
    // The document takes the new name even though the copy failed.
    EXPECT_EQ(document->fileName(), u"folder");
}

TEST_F(GraphFile, SavesAndLoadsOnACloneButNothingWithoutAFactory) {
    // clone returns the toolkit's type, and editorPart gives access to the editor's save and load.
    const Ref<QVDGraphManager> clone = document->clone();
    ASSERT_TRUE(editorPart(clone.get()));
    // The clone has to carry the factory over, because without one neither call succeeds, as loose
    // shows below.
    EXPECT_EQ(editorPart(clone.get())->save(folder.file("clone.qvg")), QVFileResult::Ok);
    EXPECT_EQ(editorPart(clone.get())->load(folder.file("clone.qvg")), QVFileResult::Ok);

    const auto loose = makeRef<QVEGraphManager>();
    EXPECT_NE(loose->save(folder.file("loose.qvg")), QVFileResult::Ok);
    EXPECT_NE(loose->load(folder.write("loose.qvg", saved(*document, "any.qvg"))), QVFileResult::Ok);
    // The file was written after the refused save, so this shows that the refused load did not
    // change it.
    EXPECT_EQ(folder.read("loose.qvg"), folder.read("any.qvg"));
}

} // namespace
} // namespace qv

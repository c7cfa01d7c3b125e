/*
 * Reads the editor's blocks of a model file, line by line, into graphs, nodes, edges and labels.
 * Each override looks at the current comment and the line's place in its block to decide whether
 * the line is its own or goes to the base class. The line with index 0 makes the view of a node,
 * edge or label, and later lines are passed to that view with their index and the fonts read so
 * far. Node names are collected on the way and set in `finishRead`. `readLayoutStyle` is a
 * separate pass that opens and closes the file itself.
 */
#include "model/files/QVEModelFile.h"

#include "model/QVEFactory.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/objects/EditorObjects.h"
#include "model/resources/LogFontFields.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

/// In the block of a graph or a node, the first line is passed over and the second is the name.
constexpr int kNameLine = 2;
constexpr int kNodeViewLine = 3;

// Only the start of the line counts, in capitals, so text after the style is ignored.
QVELayoutStyle layoutStyleOf(StringView line) {
    if (line.starts_with(u"SYMMETRIC"))
        return QVELayoutStyle::Symmetric;
    if (line.starts_with(u"CIRCULAR"))
        return QVELayoutStyle::Circular;
    return line.starts_with(u"ORTHOGONAL") ? QVELayoutStyle::Orthogonal : QVELayoutStyle::None;
}

/// Takes the text up to the separator, and that too, off the front.
StringView takeUntil(StringView& text, char16_t separator) {
    const StringView head = text.substr(0, text.find(separator));
    // The separator is dropped as well, but never more than there is: "ab;cd" leaves "cd", while
    // "ab" would ask for 3 characters and is held to 2.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

// Both "class Name rest" and "Name rest" give "Name".
StringView descriptionIn(StringView line) {
    const StringView word = takeUntil(line, u' ');
    return word == u"class" ? takeUntil(line, u' ') : word;
}

// The search for the end starts at index 1, so that a sign may come first: "-12 x" is parsed as
// "-12". Text that is no number gives 0.
std::int64_t leadingInteger(StringView line) {
    line = trimmed(line);
    return parseInteger(line.substr(0, line.find_first_not_of(u"0123456789", 1))).value_or(0);
}

// Takes one number for each entry of the table, in the table's order. `line` is left behind the
// last one taken, so a second call goes on from there. On false the font is only partly filled and
// must be dropped.
template <class T, std::size_t count>
bool takeNumbers(StringView& line, const std::array<LogFontField<T>, count>& fields, LOGFONTW& font) {
    for (const LogFontField<T>& field : fields) {
        const std::optional<std::int64_t> number = parseInteger(trimmed(takeUntil(line, u';')));
        if (!number)
            return false;
        // A whole number past 32 bits saturates, as coordinates do.
        font.*field.member = static_cast<T>(saturate(*number));
    }
    return true;
}

} // namespace

QVEModelFile::QVEModelFile() = default;

QVEModelFile::~QVEModelFile() = default;

QVFileResult QVEModelFile::readLayoutStyle(StringView path, QVELayoutStyle& style) {
    // Set before the file is opened, so that a failure to open also leaves `None`.
    style = QVELayoutStyle::None;
    if (!openModel(path))
        return result();
    // Only the start of a line is kept: enough to tell the comment from a longer line.
    const std::size_t kept = kLayoutStyleComment.size() + 1;
    std::optional<String> line = readLine(kept);
    while (line && *line != kLayoutStyleComment)
        line = readLine(kept);
    // The style is on the line after the comment. If the comment never came, there is no line left
    // and the result is `None`.
    style = layoutStyleOf(readLine().value_or(String()));
    close();
    return QVFileResult::Ok;
}

// Names and fonts left from an earlier read must not reach the next graph.
void QVEModelFile::beginRead() {
    m_pendingTexts.clear();
    m_fonts.clear();
}

void QVEModelFile::finishRead() {
    // The member is emptied first, and the references to the nodes go with the temporary list
    // after the loop.
    for (const auto& [node, text] : std::exchange(m_pendingTexts, {}))
        node->name(text);
}

bool QVEModelFile::readGraphLine(StringView line, QVDGraph& graph) {
    QVEGraph* const editorGraph = editorPart(&graph);
    if (QVModelFile::readGraphLine(line, graph))
        return true;
    if (currentComment() == u"// Begin Editor Fonts")
        readFontLine(line);
    // The colour is kept in the view, so the line is taken only when the graph already has one.
    if (editorGraph && editorGraph->view() && isFirstLineOf(u"// Digraph Background Color")) {
        editorGraph->graphView()->backgroundColor(static_cast<COLORREF>(leadingInteger(line)));
        return true;
    }
    if (!editorGraph || currentComment() != u"// Editor Digraph")
        return false;
    if (lineInBlock() == kNameLine)
        graph.name(line);
    else if (lineInBlock() > kNameLine)
        passToView(line, lineInBlock() - kNameLine, *editorGraph);
    return true;
}

bool QVEModelFile::readNodeLine(StringView line, QVDNode& node) {
    if (currentComment() != u"// Editor Node" || !editorPart(&node))
        return QVModelFile::readNodeLine(line, node);
    if (lineInBlock() == kNameLine)
        m_pendingTexts.emplace_back(&node, line);
    else if (lineInBlock() >= kNodeViewLine)
        readViewLine<QVENodeView>(line, lineInBlock() - kNodeViewLine, *editorPart(&node), &QVEFactory::newNodeView);
    return true;
}

bool QVEModelFile::readEdgeLine(StringView line, QVDEdge& edge) {
    if (currentComment() != u"// Editor Edge" || !editorPart(&edge))
        return QVModelFile::readEdgeLine(line, edge);
    readViewLine<QVEEdgeView>(line, lineInBlock() - 1, *editorPart(&edge), &QVEFactory::newEdgeView);
    return true;
}

bool QVEModelFile::readLabelLine(StringView line, QVLabel& label) {
    if (currentComment() != u"// Editor Label" || !editorPart(&label))
        return QVModelFile::readLabelLine(line, label);
    readViewLine<QVELabelView>(line, lineInBlock() - 1, *editorPart(&label), &QVEFactory::newLabelView);
    return true;
}

template <class View, class Member, class Maker>
void QVEModelFile::readViewLine(StringView line, int index, Member& member, Maker maker) {
    // A member without a factory keeps the view that it has, if any.
    if (QVEFactory* const factory = index == 0 ? member.factory() : nullptr) {
        const auto distrust = factory->extensionFactoryManager().distrustDescriptions();
        const Ref<View> described = (factory->*maker)(descriptionIn(line), nullptr);
        member.view(described ? described : makeRef<View>(factory));
    }
    passToView(line, index, member);
}

// Lines for an object without a view are dropped.
void QVEModelFile::passToView(StringView line, int index, QVEObject& object) {
    if (const Ref<QVEObjectView> view = object.view())
        view->readModelFileField(line, index, m_fonts, *this);
}

void QVEModelFile::readFontLine(StringView line) {
    LOGFONTW font;
    // The long fields come first and the byte fields continue in the same line. A line with an
    // unreadable number adds no font.
    if (!takeNumbers(line, kLogFontLongs, font) || !takeNumbers(line, kLogFontBytes, font))
        return;
    // The name is what follows the last semicolon. With none left, `npos + 1` is 0 and the whole
    // remainder is the name.
    font.faceName(line.substr(line.rfind(u';') + 1));
    m_fonts.push_back(font);
}

} // namespace qv

#pragma once

#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/util/QVTextFile.h"

#include <unordered_map>
#include <vector>

namespace qv {

/// Reads a model file: one graph as plain lines, in blocks that comment lines introduce. docs/model-file.md describes
/// the format. A derived reader takes the lines of further blocks; those that nobody takes are passed over.
class QVModelFile : public QVTextFile {
public:
    QVModelFile();
    ~QVModelFile() override;

    /// The file that a path stands for: one without an extension gets ".qvm".
    static String deriveName(StringView path);

    /// Adds the file's objects to a graph that has a factory. After a failure the graph holds some of them.
    QVFileResult read(StringView path, QVDGraph& graph);
    QVFileResult readText(std::string bytes, QVDGraph& graph);

protected:
    static constexpr StringView kLayoutStyleComment = u"// layoutStyle";

    /// Opens the derived name, or else the path itself.
    bool openModel(StringView path);

    /// The comment that introduced the present block, and the place of the present line in it, from 1.
    const String& currentComment() const { return m_comment; }
    int lineInBlock() const { return m_lineInBlock; }
    bool isFirstLineOf(StringView comment) const { return m_lineInBlock == 1 && m_comment == comment; }

    /// Each gets the lines, without the comments, of one kind of object, and answers whether it has taken the line.
    virtual bool readGraphLine(StringView line, QVDGraph& graph);
    virtual bool readNodeLine(StringView line, QVDNode& node);
    virtual bool readEdgeLine(StringView line, QVDEdge& edge);
    virtual bool readLabelLine(StringView line, QVLabel& label);
    /// Before the first line, and after the last one of a file that had no fault.
    virtual void beginRead() {}
    virtual void finishRead() {}

private:
    QVFileResult readLines(QVDGraph& graph);
    void readComment(const String& comment);
    void readDataLine(StringView line);
    void beginObject(QVGraphObject* object);
    void endEdge(QVDEdge& edge);
    QVLabel* newLabel();
    void nameNode(QVDNode& node, StringView name);
    QVDNode* nodeNamed(StringView name);
    /// Refuses the file, and answers zeros, unless the line is two numbers.
    QVPoint numberPair(StringView line);

    QVDGraph* m_pGraph = nullptr;
    /// The object that is being read, and the last node or edge, which is the owner of a label.
    Ref<QVGraphObject> m_pObject;
    Ref<QVGraphObject> m_pLabelOwner;
    String m_comment;
    int m_lineInBlock = 0;
    std::unordered_map<String, Ref<QVDNode>> m_nodesByName;
    /// Of the edge that is being read, which joins the graph when it ends.
    QVDNode* m_pSource = nullptr;
    QVDNode* m_pTarget = nullptr;
    std::vector<QVPoint> m_bends;
};

} // namespace qv

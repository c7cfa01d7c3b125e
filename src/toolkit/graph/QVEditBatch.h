#pragma once

#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

/// Groups edits: while a batch lives, expanded nodes and graph labels wait to follow the contents of their graphs, and
/// do so once when the outermost batch ends. Unlike an update phase it costs nothing by itself, and spans any graphs.
class [[nodiscard]] QVEditBatch {
public:
    QVEditBatch();
    QVEditBatch(const QVEditBatch&) = delete;
    QVEditBatch& operator=(const QVEditBatch&) = delete;
    ~QVEditBatch();

    /// Does now what is waiting, for those who need the sizes of expanded nodes in the middle of a batch.
    static void flush();

private:
    friend class QVDGraph;

    static void enqueue(QVDGraph& graph);
    static void forget(QVDGraph& graph);
};

} // namespace qv

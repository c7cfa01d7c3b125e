/*
 * Queues graphs per thread, first in, first out, and settles them when the thread's last open
 * batch ends, or at once if none is open.
 */
#include "toolkit/graph/QVEditBatch.h"

#include "toolkit/graph/QVDGraph.h"

namespace qv {
namespace {

thread_local LONG openBatches = 0;
/// The graphs that wait, in a chain through `QVDGraph::m_pNextToSettle`.
thread_local QVDGraph* firstWaiting = nullptr;
thread_local QVDGraph* lastWaiting = nullptr;

} // namespace

QVEditBatch::QVEditBatch() {
    ++openBatches;
}

QVEditBatch::~QVEditBatch() {
    if (--openBatches == 0 && firstWaiting)
        flush();
}

void QVEditBatch::flush() {
    // Counts as an open batch, so a graph enqueued during `settle` joins this loop instead of
    // starting a nested flush.
    ++openBatches;
    while (firstWaiting) {
        const Ref<QVDGraph> graph = firstWaiting;
        // Leaves the queue before settling, so that the graph can be enqueued again meanwhile.
        forget(*graph);
        graph->settle();
    }
    --openBatches;
}

void QVEditBatch::enqueue(QVDGraph& graph) {
    if (std::exchange(graph.m_awaitsSettling, true))
        return;
    (lastWaiting ? lastWaiting->m_pNextToSettle : firstWaiting) = &graph;
    lastWaiting = &graph;
    if (openBatches == 0)
        flush();
}

void QVEditBatch::forget(QVDGraph& graph) {
    // The flag proves that the graph is in the chain; without it the search below would run past
    // the end.
    if (!std::exchange(graph.m_awaitsSettling, false))
        return;
    QVDGraph* previous = nullptr;
    for (QVDGraph* waiting = firstWaiting; waiting != &graph; waiting = waiting->m_pNextToSettle)
        previous = waiting;
    (previous ? previous->m_pNextToSettle : firstWaiting) = std::exchange(graph.m_pNextToSettle, nullptr);
    if (lastWaiting == &graph)
        lastWaiting = previous;
}

} // namespace qv

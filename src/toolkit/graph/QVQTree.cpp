/*
 * Finds the objects near a rectangle without looking at all of them. `start` must make the first
 * cell before `place` is called; `place` then takes the object out, grows the root until the box
 * fits, and inserts it from the root down. Cells refer to each other by index in one vector, and
 * each object stores its cell and its entry there, so whatever moves an entry must update its
 * object. Removal only marks covers as loose, and `tighten` measures those again when the extent
 * is wanted.
 */
#include "toolkit/graph/QVQTree.h"

#include "toolkit/graph/QVDGraph.h"

namespace qv {
namespace {

constexpr std::uint32_t kNoCell = UINT32_MAX;
/// A cell with more objects than this is split.
constexpr std::size_t kCellCapacity = 16;
/// A fresh tree has fewer cells than objects, unless many objects lie on each other.
constexpr std::size_t kCellsPerObject = 4;
constexpr std::size_t kSpareCells = 256;

std::int64_t longerSide(const QVRect& box) {
    // Widened before the subtraction, since the difference of two far coordinates may not fit a
    // `LONG`.
    return std::max(std::int64_t{box.right} - box.left, std::int64_t{box.top} - box.bottom);
}

bool reachesEdgeOf(const QVRect& cover, const QVRect& box) {
    // A box strictly inside the cover did not determine any side of it, so the cover stays exact
    // without it.
    return box.left == cover.left || box.right == cover.right || box.top == cover.top || box.bottom == cover.bottom;
}

} // namespace

/// A square, which has the objects whose centres lie in it and that are no larger than it is.
struct QVQTree::Cell {
    struct Entry {
        QVRect box;
        QVGraphObject* object;
    };

    Cell(std::int64_t centerX, std::int64_t centerY, std::int64_t halfSide, std::uint32_t parentCell)
        : parent(parentCell), x(centerX), y(centerY), half(halfSide) {}

    bool takes(const QVRect& box) const {
        const QVPoint center = box.center();
        // The lower sides belong to the square and the upper ones do not, so a centre on a border
        // has exactly one cell. `quadrantOf` sends such a point to the upper side in the same way.
        return center.x >= x - half && center.x < x + half && center.y >= y - half && center.y < y + half &&
               longerSide(box) <= 2 * half;
    }
    std::size_t quadrantOf(std::int64_t pointX, std::int64_t pointY) const {
        // Bit 0 means right and bit 1 means top: 0 is bottom left and 3 is top right.
        return (pointX >= x ? 1 : 0) + (pointY >= y ? 2 : 0);
    }

    /// Holds all the objects in and below the cell, and when it `isLoose` perhaps more.
    QVRect cover;
    std::uint32_t population = 0;
    std::array<std::uint32_t, 4> children{kNoCell, kNoCell, kNoCell, kNoCell};
    std::uint32_t parent;
    bool isSplit = false;
    bool isLoose = false;
    std::vector<Entry> entries;
    std::int64_t x;
    std::int64_t y;
    /// A power of two.
    std::int64_t half;
};

QVQTree::QVQTree(QVDGraph* graph, LONG depth) : m_pGraph(graph), m_depth(depth) {}

QVQTree::~QVQTree() = default;

QVQueryResult QVQTree::query(const QVRect& worldRect) const {
    return m_pGraph ? m_pGraph->query(worldRect) : QVQueryResult{};
}

void QVQTree::start(const QVRect& firstBox) {
    // Half a side of 1 is the smallest cell. Doubling from there keeps every half a power of two,
    // so halving it is exact.
    m_cells.emplace_back(firstBox.center().x, firstBox.center().y, 1, kNoCell);
}

void QVQTree::place(QVGraphObject& object, const QVRect& box) {
    if (boxOf(object) == box)
        return;
    // Does nothing for a new object. The root must grow before `insert`, which does not check
    // whether the root takes the box.
    remove(object);
    growToTake(box);
    insert(m_root, object, box);
    ++m_count;
}

void QVQTree::remove(QVGraphObject& object) {
    if (object.m_treeCell == QVGraphObject::kNotIndexed)
        return;
    std::vector<Cell::Entry>& entries = m_cells[object.m_treeCell].entries;
    // A copy, because the last entry is about to overwrite this one.
    const QVRect box = entries[object.m_treeEntry].box;
    // The last entry fills the gap, and its object learns the new place. If the object is the last
    // entry itself, this changes nothing.
    entries.back().object->m_treeEntry = object.m_treeEntry;
    entries[object.m_treeEntry] = entries.back();
    entries.pop_back();

    // The object was counted in its cell and in all cells above. Cells stay even when they become
    // empty, which `isWasteful` looks out for.
    for (std::uint32_t at = object.m_treeCell; at != kNoCell; at = m_cells[at].parent) {
        Cell& cell = m_cells[at];
        --cell.population;
        cell.isLoose = cell.isLoose || reachesEdgeOf(cell.cover, box);
    }
    object.m_treeCell = QVGraphObject::kNotIndexed;
    --m_count;
}

void QVQTree::abandon() {
    // The objects must still exist here, since each is told that it is no longer indexed.
    for (const Cell& cell : m_cells) {
        for (const Cell::Entry& entry : cell.entries)
            entry.object->m_treeCell = QVGraphObject::kNotIndexed;
    }
    m_cells = {};
    m_count = 0;
    m_pGraph = nullptr;
}

std::optional<QVRect> QVQTree::boxOf(const QVGraphObject& object) const {
    if (object.m_treeCell == QVGraphObject::kNotIndexed)
        return std::nullopt;
    return m_cells[object.m_treeCell].entries[object.m_treeEntry].box;
}

bool QVQTree::isWasteful() const {
    // With 100 objects, more than 656 cells are wasteful.
    return m_cells.size() > kCellsPerObject * m_count + kSpareCells;
}

/// Doubles the root towards the box, as often as it takes.
void QVQTree::growToTake(const QVRect& box) {
    while (!m_cells[m_root].takes(box)) {
        const auto grown = static_cast<std::uint32_t>(m_cells.size());
        Cell& root = m_cells[m_root];
        // With a root at x = 0, a half of 4 and a box centred at x = 9, the new root has its
        // centre at 4 and a half of 8. It spans -4 to 12, and the old root is its left part.
        Cell cell(root.x + (box.center().x >= root.x ? root.half : -root.half),
                  root.y + (box.center().y >= root.y ? root.half : -root.half), 2 * root.half, kNoCell);
        cell.children[cell.quadrantOf(root.x, root.y)] = m_root;
        cell.cover = root.cover;
        cell.population = root.population;
        cell.isLoose = root.isLoose;
        cell.isSplit = true;
        // The old root keeps its index, so the places stored in objects stay valid. `root` must
        // not be used after `push_back`, which may move the cells.
        root.parent = grown;
        m_cells.push_back(std::move(cell));
        m_root = grown;
    }
}

std::uint32_t QVQTree::childFor(std::uint32_t at, QVPoint point) {
    Cell& cell = m_cells[at];
    std::uint32_t& child = cell.children[cell.quadrantOf(point.x, point.y)];
    if (child != kNoCell)
        return child;
    const auto made = static_cast<std::uint32_t>(m_cells.size());
    // Written before `push_back`, which may move the cells and leave `cell` and `child` dangling.
    // The new cell is also complete by then.
    child = made;
    const std::int64_t half = cell.half / 2;
    Cell quarter(cell.x + (point.x >= cell.x ? half : -half), cell.y + (point.y >= cell.y ? half : -half), half, at);
    m_cells.push_back(std::move(quarter));
    return made;
}

void QVQTree::insert(std::uint32_t at, QVGraphObject& object, const QVRect& box) {
    const std::int64_t side = longerSide(box);
    for (;; at = childFor(at, box.center())) {
        Cell& cell = m_cells[at];
        // The cover of an empty cell is out of date, so the first box replaces it.
        cell.cover = cell.population++ == 0 ? box : cell.cover.enclosing(box);
        // A child's side equals this cell's half. With a half of 8, a box 8 wide goes down and one
        // 9 wide stays here.
        if (!cell.isSplit || side > cell.half)
            break;
    }
    store(at, object, box);
    const Cell& cell = m_cells[at];
    if (!cell.isSplit && cell.entries.size() > kCellCapacity && canSplit(cell))
        split(at);
}

void QVQTree::store(std::uint32_t at, QVGraphObject& object, const QVRect& box) {
    std::vector<Cell::Entry>& entries = m_cells[at].entries;
    object.m_treeCell = at;
    object.m_treeEntry = static_cast<std::uint32_t>(entries.size());
    entries.push_back({box, &object});
}

bool QVQTree::canSplit(const Cell& cell) const {
    constexpr LONG kWidestShift = 62;
    // With a root half of 1024 and a depth of 3 the bound is 128: cells of 256 may split, those of
    // 128 may not. The clamp matters because shifting by a negative count or by 64 is undefined.
    return cell.half > 1 && cell.half > m_cells[m_root].half >> std::clamp<LONG>(m_depth, 0, kWidestShift);
}

void QVQTree::split(std::uint32_t at) {
    m_cells[at].isSplit = true;
    // The population and cover of this cell already include these entries, so they go to `store`
    // or into a child, not through `insert` at this cell. The cell is looked up anew each time,
    // since making children may move the cells.
    for (const Cell::Entry& entry : std::exchange(m_cells[at].entries, {})) {
        if (longerSide(entry.box) > m_cells[at].half)
            store(at, *entry.object, entry.box);
        else
            insert(childFor(at, entry.box.center()), *entry.object, entry.box);
    }
}

void QVQTree::collect(std::uint32_t at, const QVRect& rect, std::vector<QVGraphObject*>& found) const {
    const Cell& cell = m_cells[at];
    // A loose cover is too large but never too small, so this test can cost time but misses
    // nothing.
    if (cell.population == 0 || !cell.cover.intersects(rect))
        return;
    for (const Cell::Entry& entry : cell.entries) {
        if (entry.box.intersects(rect))
            found.push_back(entry.object);
    }
    for (const std::uint32_t child : cell.children) {
        if (child != kNoCell)
            collect(child, rect, found);
    }
}

/// The exact cover of a cell. Only loose cells are measured again.
std::optional<QVRect> QVQTree::tighten(std::uint32_t at) {
    // The reference holds through the recursion, because measuring adds no cells.
    Cell& cell = m_cells[at];
    if (cell.population == 0)
        return std::nullopt;
    // A cell that is not loose is exact even when a cell below it is loose: what was removed there
    // did not touch this cover's sides. So the descent can stop here.
    if (std::exchange(cell.isLoose, false)) {
        std::optional<QVRect> cover;
        const auto add = [&cover](const QVRect& box) { cover = cover ? cover->enclosing(box) : box; };
        for (const Cell::Entry& entry : cell.entries)
            add(entry.box);
        for (const std::uint32_t child : cell.children) {
            if (const std::optional<QVRect> below = child == kNoCell ? std::nullopt : tighten(child))
                add(*below);
        }
        cell.cover = cover.value_or(QVRect{});
    }
    return cell.cover;
}

} // namespace qv

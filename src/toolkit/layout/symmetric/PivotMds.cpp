#include "toolkit/layout/symmetric/PivotMds.h"

#include "toolkit/layout/symmetric/ShortestPaths.h"

#include <numeric>

namespace qv::layout {
namespace {

constexpr int kPowerIterations = 200;
constexpr double kConverged = 1e-10;

using Matrix = std::vector<std::vector<double>>; ///< By rows.

/// Each next pivot is the node farthest from those chosen; unreachable nodes count as at the greatest distance.
Matrix pivotDistances(const Neighbors& neighbors, int count) {
    const int n = countOf(neighbors);
    std::vector<double> nearest(n, kUnreachable);
    Matrix columns;
    for (int pivot = 0; countOf(columns) < count;) {
        std::vector<double> distances = distancesFrom(neighbors, pivot);
        double farthest = 0;
        for (const double distance : distances)
            farthest = distance == kUnreachable ? farthest : std::max(farthest, distance);
        for (int v = 0; v < n; ++v) {
            distances[v] = std::min(distances[v], farthest);
            nearest[v] = std::min(nearest[v], distances[v]);
            pivot = nearest[v] > nearest[pivot] ? v : pivot;
        }
        columns.push_back(std::move(distances));
    }
    return columns;
}

/// Turns squared distances into the inner products of points around their mean. The means of the columns come
/// first, each read down its column; then each row is centred in one go, which keeps the writes in one place.
Matrix doublyCentered(const Matrix& columns) {
    const int n = countOf(columns.front());
    const int k = countOf(columns);
    std::vector<double> columnMeans(k);
    double mean = 0;
    for (int j = 0; j < k; ++j) {
        for (int i = 0; i < n; ++i) {
            const double square = columns[j][i] * columns[j][i];
            columnMeans[j] += square / n;
            mean += square / (static_cast<double>(n) * k);
        }
    }
    Matrix centered(n, std::vector<double>(k));
    for (int i = 0; i < n; ++i) {
        std::vector<double>& row = centered[i];
        double rowMean = 0;
        for (int j = 0; j < k; ++j) {
            row[j] = columns[j][i] * columns[j][i];
            rowMean += row[j] / k;
        }
        for (int j = 0; j < k; ++j)
            row[j] = -0.5 * (row[j] - rowMean - columnMeans[j] + mean);
    }
    return centered;
}

/// The product of the matrix's transpose with itself. It is symmetric: each product is taken once and mirrored.
Matrix gramOf(const Matrix& c) {
    const int k = countOf(c.front());
    Matrix gram(k, std::vector<double>(k));
    for (const std::vector<double>& row : c)
        for (int a = 0; a < k; ++a)
            for (int b = 0; b <= a; ++b)
                gram[a][b] += row[a] * row[b];
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < a; ++b)
            gram[b][a] = gram[a][b];
    return gram;
}

double normalize(std::vector<double>& vector) {
    const double size = std::sqrt(std::inner_product(vector.begin(), vector.end(), vector.begin(), 0.0));
    for (double& value : vector)
        value = size > 0 ? value / size : 0;
    return size;
}

/// The dominant eigenvector of a symmetric matrix, at right angles to `other` when that is given.
std::vector<double> dominantEigenvector(const Matrix& matrix, const std::vector<double>& other) {
    const int k = countOf(matrix);
    std::vector<double> vector(k);
    for (int i = 0; i < k; ++i)
        vector[i] = 1 + (i % 7) * 0.1 + (i % 3) * 0.01; // Any fixed start that is not special.
    for (int iteration = 0; iteration < kPowerIterations; ++iteration) {
        std::vector<double> next(k);
        for (int a = 0; a < k; ++a)
            next[a] = std::inner_product(matrix[a].begin(), matrix[a].end(), vector.begin(), 0.0);
        if (!other.empty()) {
            const double along = std::inner_product(next.begin(), next.end(), other.begin(), 0.0);
            for (int a = 0; a < k; ++a)
                next[a] -= along * other[a];
        }
        normalize(next);
        double change = 0;
        for (int a = 0; a < k; ++a)
            change += (next[a] - vector[a]) * (next[a] - vector[a]);
        vector = std::move(next);
        if (change < kConverged)
            break;
    }
    return vector;
}

/// Scales the points so that the edges are as long as wished for, in the least-squares sense.
void fitToLengths(std::vector<Point>& points, const Drawing& drawing, const std::vector<double>& lengths) {
    double drawnTimesWished = 0;
    double drawnSquared = 0;
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        const double drawn = length(points[drawing.edges[e].source] - points[drawing.edges[e].target]);
        drawnTimesWished += drawn * lengths[e];
        drawnSquared += drawn * drawn;
    }
    const double scale = drawnSquared > 0 ? drawnTimesWished / drawnSquared : 1;
    for (Point& point : points)
        point = point * scale;
}

} // namespace

std::vector<Point> pivotMds(const Drawing& drawing, const std::vector<double>& lengths, int pivotCount) {
    std::vector<Point> points(drawing.nodes.size());
    const int count = std::min(pivotCount, countOf(drawing.nodes));
    if (count < 2)
        return points;
    const Matrix c = doublyCentered(pivotDistances(neighborsOf(drawing, lengths), count));
    const Matrix gram = gramOf(c);
    const std::vector<double> first = dominantEigenvector(gram, {});
    const std::vector<double> second = dominantEigenvector(gram, first);
    for (int v = 0; v < countOf(points); ++v)
        points[v] = {std::inner_product(first.begin(), first.end(), c[v].begin(), 0.0),
                     std::inner_product(second.begin(), second.end(), c[v].begin(), 0.0)};
    fitToLengths(points, drawing, lengths);
    return points;
}

} // namespace qv::layout

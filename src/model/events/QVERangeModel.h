#pragma once

#include <algorithm>
#include <cmath>

namespace qv {

/// One axis of a scroll state, in world units: the range that can be scrolled to, and the page of it that is in sight.
class QVERangeModel {
public:
    QVERangeModel() = default;
    /// Note that the page comes first. The result is normalized.
    QVERangeModel(double pageMin, double pageMax, double rangeMin, double rangeMax)
        : m_rangeMin(rangeMin), m_rangeMax(rangeMax), m_pageMin(pageMin), m_pageMax(pageMax) {
        normalize();
    }

    // These setters only store.
    double rangeMin() const { return m_rangeMin; }
    double rangeMax() const { return m_rangeMax; }
    double pageMin() const { return m_pageMin; }
    double pageMax() const { return m_pageMax; }
    void rangeMin(double value) { m_rangeMin = value; }
    void rangeMax(double value) { m_rangeMax = value; }
    void pageMin(double value) { m_pageMin = value; }
    void pageMax(double value) { m_pageMax = value; }

    bool isValid() const { return m_rangeMin <= m_pageMin && m_pageMin < m_pageMax && m_pageMax <= m_rangeMax; }
    bool isFinite() const { return std::isfinite(rangeSize()) && std::isfinite(pageSize()); }

    /// Makes the page at least 1 wide, and grows the range to contain it.
    void normalize() {
        m_pageMax = std::max(m_pageMax, m_pageMin + 1.0);
        m_rangeMin = std::min(m_rangeMin, m_pageMin);
        m_rangeMax = std::max(m_rangeMax, m_pageMax);
    }

    double rangeSize() const { return m_rangeMax - m_rangeMin; }
    double pageSize() const { return m_pageMax - m_pageMin; }
    double pageCenter() const { return (m_pageMax + m_pageMin) / 2; }

    // These keep the model normalized.
    void pageSize(double size) {
        if (size != pageSize())
            page(pageCenter() - size / 2, pageCenter() + size / 2);
    }
    void pageCenter(double center) {
        if (center != pageCenter())
            page(center - pageSize() / 2, center + pageSize() / 2);
    }
    void translate(double distance) { page(m_pageMin + distance, m_pageMax + distance); }
    /// The same page in another range.
    [[nodiscard]] QVERangeModel withRange(double min, double max) const { return {m_pageMin, m_pageMax, min, max}; }

    /// Mirrors the model at 0.
    void flip() {
        const QVERangeModel before = *this;
        m_rangeMin = -before.m_rangeMax;
        m_rangeMax = -before.m_rangeMin;
        m_pageMin = -before.m_pageMax;
        m_pageMax = -before.m_pageMin;
    }

    bool operator==(const QVERangeModel&) const = default;

private:
    void page(double min, double max) { *this = {min, max, m_rangeMin, m_rangeMax}; }

    double m_rangeMin = 0;
    double m_rangeMax = 1;
    double m_pageMin = 0;
    double m_pageMax = 1;
};

} // namespace qv

#pragma once

#include "toolkit/util/QVTransform.h"

namespace qv {

class QVEGraphDisplay;
class QVEToolManager;

/// Scrolls a tool manager's display while a gesture holds the pointer outside the window. It has no timer of its own:
/// it steps at each mouse move and at each timer event that reaches the manager.
class QVEAutoScroller {
public:
    explicit QVEAutoScroller(QVEToolManager& manager) : m_manager(manager) {}
    virtual ~QVEAutoScroller() = default;

    QVEGraphDisplay* display() const;
    bool isActive() const { return m_active; }

    /// Unless the preferences disable autoscrolling.
    virtual void start();
    virtual void step();
    /// Keeps the view.
    virtual void stop() { m_active = false; }
    /// Returns to the view of the start.
    virtual void cancel();
    /// By a distance in world units.
    virtual void scroll(double dx, double dy);

private:
    QVEToolManager& m_manager;
    bool m_active = false;
    QVDTuple m_startCenter;
};

} // namespace qv

#pragma once

// Visual cues: small markers in the corners of a node that act on a double click.

#include "toolkit/util/QVObject.h"
#include "toolkit/util/QVRect.h"

namespace qv {

class QVEDrawInfo;
class QVEDrawingLayerInfo;
class QVEObjectView;
class QVETool;
struct QVEMouseEvent;

/// The base of the cues. A node view holds them; `nodeRect` is its node's box in world coordinates.
class QVEVisualCue : public QVObject {
public:
    /// Whether the cue applies to the view's node just now.
    virtual bool isVisible(const QVEObjectView* view) const = 0;
    virtual QVRect cueRect(const QVRect& nodeRect) const = 0;
    virtual void draw(QVEDrawInfo& drawInfo, const QVRect& nodeRect, const QVEObjectView* view) = 0;
    /// Does what the cue offers; true when it has taken the click.
    virtual bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool, QVEObjectView* view) = 0;

    virtual bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* /*layers*/, const QVRect& nodeRect) const {
        return cueRect(nodeRect).contains(point);
    }
    virtual bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* /*layers*/, const QVRect& nodeRect) const {
        return cueRect(nodeRect).intersects(rect);
    }
};

/// In the top-left corner of a node whose child graph is not shown. It expands the node.
class QVEChildGraphCue : public QVEVisualCue {
public:
    bool isVisible(const QVEObjectView* view) const override;
    QVRect cueRect(const QVRect& nodeRect) const override;
    void draw(QVEDrawInfo& drawInfo, const QVRect& nodeRect, const QVEObjectView* view) override;
    bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool, QVEObjectView* view) override;
};

/// In the top-right corner of a node that has hidden edges or neighbours. It unhides them.
class QVEHiddenNeighborCue : public QVEVisualCue {
public:
    bool isVisible(const QVEObjectView* view) const override;
    QVRect cueRect(const QVRect& nodeRect) const override;
    void draw(QVEDrawInfo& drawInfo, const QVRect& nodeRect, const QVEObjectView* view) override;
    bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool, QVEObjectView* view) override;
};

} // namespace qv

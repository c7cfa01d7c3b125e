#pragma once

#include "views/QVEObjectView.h"

namespace qv {

class QVEConnector;
class QVEFactory;

/// Draws a connector as a small circle that keeps its size on the screen. A click on it goes to its node.
class QVEConnectorView : public QVEObjectView {
public:
    explicit QVEConnectorView(QVEFactory* factory);

    /// Copies all but the owner.
    QVEConnectorView& operator=(const QVEConnectorView& other);
    /// A copy, which becomes the view of `owner` unless that is null.
    virtual Ref<QVEConnectorView> clone(QVEFactory* factory, QVEConnector* owner) const;

    QVEConnector* ownerConnector() const { return m_pOwner; }
    void ownerConnector(QVEConnector* connector) { m_pOwner = connector; }

    void draw(QVEDrawInfo& drawInfo) override;
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    bool hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers) const override;
    bool intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers) const override;
    bool onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onRButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) override;
    bool onSetCursor(const QVESetCursorEvent& event) override;
    void readProperty(const QVEData& data) override;
    void writeProperties(QVEDataManager& manager) const override;
    /// The layout options, and then the properties of the base.
    void writeTailorProperties(QVEDataManager& manager) const;

private:
    QVEConnector* m_pOwner = nullptr;
};

} // namespace qv

#pragma once

#include "model/objects/QVEGraphObject.h"
#include "toolkit/graph/QVConnector.h"

namespace qv {

class QVEConnectorView;

/// The editor's connector. It is drawn, hit and clicked only while its node is visible.
class QVEConnector : public QVEMemberT<QVConnector> {
public:
    explicit QVEConnector(QVFactory* factory = nullptr) : QVEMemberT(factory) {}
    ~QVEConnector() override;

    /// Also takes a copy of the view, the visibility, the tooltip, the URL and the user object.
    void copyFrom(const QVConnector& source, QVCopy what) override;

    using QVEObject::view;
    void view(QVEConnectorView* view);
    QVEConnectorView* connectorView() const;

    /// False without a node.
    bool ownerNodeVisible() const;
    /// A connector that is not shown cannot be selected, but can always be deselected.
    void selected(bool on) override;

protected:
    bool showsItself() const override { return visible() && ownerNodeVisible(); }
    bool readMemberField(const QVOMLAttribute& attribute, QVOMLFile& file) override;

    void linkView(QVEObjectView& view, bool on) override;
    void cloneView(const QVEObjectView* prototype, QVEFactory* factory) override;
    Ref<QVEObjectView> describedView(StringView description, QVEFactory& factory) const override;
};

inline QVEConnector* editorPart(const QVConnector* connector) {
    return castToEditorPart<QVEConnector>(connector);
}

} // namespace qv

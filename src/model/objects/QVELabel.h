#pragma once

// The editor's labels: pieces of text that belong to a graph, a node or an edge.

#include "model/objects/QVEGraphObject.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {

class QVELabelView;

/// The editor's half of the three kinds of label.
class QVELabel : public QVEGraphObject {
public:
    QVLabel& drawingLabel() const { return static_cast<QVLabel&>(drawingObject()); }
    bool isLabel() const final { return true; }
    QVEGraph* logicalOwnerGraph() const override;

    using QVEObject::view;
    void view(QVELabelView* view);
    QVELabelView* labelView() const;

protected:
    /// Tell the view, as far as the state of the owner graph lets them.
    void nameChanged();
    void labelChanged();

    void linkView(QVEObjectView& view, bool on) override;
    void cloneView(const QVEObjectView* prototype, QVEFactory* factory) override;
    Ref<QVEObjectView> describedView(StringView description, QVEFactory& factory) const override;
};

template <class DrawingLabel>
class QVELabelT : public QVEMemberT<DrawingLabel, QVELabel> {
public:
    explicit QVELabelT(QVFactory* factory = nullptr) : QVEMemberT<DrawingLabel, QVELabel>(factory) {}
    ~QVELabelT() override { QVELabel::replaceView(nullptr); }

    /// Also takes a copy of the view, the visibility, the tooltip, the URL and the user object; the selection and the
    /// associated graph stay as they are.
    void copyFrom(const QVLabel& source, QVCopy what) override {
        if (&source == this)
            return;
        DrawingLabel::copyFrom(source, what);
        QVELabel::copyMemberPart(source);
    }

    using QVEMemberT<DrawingLabel, QVELabel>::name;
    /// The view fits the label to its new text.
    void name(StringView text) override {
        QVEMemberT<DrawingLabel, QVELabel>::name(text);
        QVELabel::nameChanged();
    }
    void notifyChange() override {
        DrawingLabel::notifyChange();
        QVELabel::labelChanged();
    }
};

class QVEGraphLabel : public QVELabelT<QVGraphLabel> {
public:
    using QVELabelT::QVELabelT;
};

class QVENodeLabel : public QVELabelT<QVNodeLabel> {
public:
    using QVELabelT::QVELabelT;
};

class QVEEdgeLabel : public QVELabelT<QVEdgeLabel> {
public:
    using QVELabelT::QVELabelT;
};

inline QVEGraphLabel* editorPart(const QVGraphLabel* label) {
    return castToEditorPart<QVEGraphLabel>(label);
}
inline QVENodeLabel* editorPart(const QVNodeLabel* label) {
    return castToEditorPart<QVENodeLabel>(label);
}
inline QVEEdgeLabel* editorPart(const QVEdgeLabel* label) {
    return castToEditorPart<QVEEdgeLabel>(label);
}
QVELabel* editorPart(const QVLabel* label);

} // namespace qv

#pragma once

#include "display/QVEGraphDisplay.h"

#include <QAbstractScrollArea>

namespace qv {

class QVEGraphManager;
class QtWindow;

/// A widget that shows and edits the current graph of a graph manager. It is the host of a `QVEGraphDisplay`, and
/// forwards all that the display and its tools need to hear.
///
/// A wheel turn that no tool takes scrolls: sideways with Shift; with Ctrl it zooms about the pointer.
class QVEGraphWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit QVEGraphWidget(QWidget* parent = nullptr);
    ~QVEGraphWidget() override;

    QVEGraphDisplay& display() const { return *m_pDisplay; }

    /// The widget holds a reference to the manager that it shows. Null shows nothing.
    QVEGraphManager* graphManager() const { return m_pGraphManager.get(); }
    void graphManager(QVEGraphManager* manager);

    /// Sends the display's host events to a sink, which is not owned; null stops them.
    void eventSink(QVEHostEventSink* sink);

    QSize sizeHint() const override { return {800, 600}; }

Q_SIGNALS:
    /// In the coordinates of the shown graph.
    void pointerMoved(int x, int y);
    /// After every change of the view.
    void zoomChanged(double zoomLevel);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { forwardMouseEvent(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { forwardMouseEvent(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { forwardMouseEvent(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { forwardMouseEvent(*event); }
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override { forwardKeyEvent(*event); }
    void keyReleaseEvent(QKeyEvent* event) override { forwardKeyEvent(*event); }
    /// The display moves the picture itself.
    void scrollContentsBy(int, int) override {}

private:
    void forwardMouseEvent(const QMouseEvent& event);
    void forwardKeyEvent(QKeyEvent& event);
    void forwardScroll(ScrollBar bar, int action);
    void forwardTimer(UINT id);
    void emitMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam);
    void followWheel(const QWheelEvent& event);
    void afterInput(UINT mouseMessage);
    bool isGestureUnderWay() const;

    std::unique_ptr<QtWindow> m_pWindow;
    Ref<QVEGraphManager> m_pGraphManager;
    Ref<QVEGraphDisplay> m_pDisplay;
    bool m_wasShown = false;
};

} // namespace qv

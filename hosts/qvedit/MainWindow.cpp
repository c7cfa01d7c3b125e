#include "qvedit/MainWindow.h"

#include "model/events/QVEGraphManagerView.h"
#include "qvedit/Actions.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace qv {
namespace {

/// Tells the window of every command and redraw of its document, which may have changed it.
class ChangeListener final : public QVEGraphManagerView {
public:
    explicit ChangeListener(std::function<void()> changed) : m_changed(std::move(changed)) {}
    void receive(QVECommandEvent* /*event*/) override { m_changed(); }

private:
    std::function<void()> m_changed;
};

} // namespace

MainWindow::MainWindow()
    : m_pFactory(makeRef<QVEFactory>()), m_pClipboard(makeRef<QVCutCopyPasteControl>()),
      m_pGraphWidget(new QVEGraphWidget(this)), m_pToolBar(addToolBar(tr("Tools"))),
      m_pChangeListener(std::make_unique<ChangeListener>([this] { scheduleModifiedMark(); })) {
    setWindowTitle(tr("Quorvane"));
    setCentralWidget(m_pGraphWidget);
    showDocument(*m_pFactory->newGraphManager(QVELayoutStyle::Hierarchical));
    addFileActions(*this);
    addEditActions(*this);
    addViewActions(*this);
    addToolActions(*this);
    addLayoutActions(*this);
    addExportActions(*this);
    addStatusFields();
    resize(1100, 750);
    m_pGraphWidget->setFocus();
}

void MainWindow::showDocument(QVEGraphManager& manager) {
    if (QVEGraphManager* const heard = m_pChangeListener->graphManager())
        heard->detachReceiver(m_pChangeListener.get());
    // The display stays the document's first receiver.
    m_pGraphWidget->graphManager(&manager);
    manager.attachReceiver(m_pChangeListener.get());
    showWhetherModified();
}

void MainWindow::showWhetherModified() {
    setWindowModified(manager().needsSaving());
}

void MainWindow::scheduleModifiedMark() {
    if (std::exchange(m_isMarkDue, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_isMarkDue = false;
        showWhetherModified();
    });
}

QVEMemberLists MainWindow::selection() const {
    QVEMemberLists selected;
    graph().collectSelectedObjectsDeep(selected);
    return selected;
}

void MainWindow::addStatusFields() {
    auto* const position = new QLabel(this);
    auto* const zoom = new QLabel(this);
    statusBar()->addPermanentWidget(position);
    statusBar()->addPermanentWidget(zoom);
    connect(m_pGraphWidget, &QVEGraphWidget::pointerMoved, position,
            [position](int x, int y) { position->setText(tr("%1, %2").arg(x).arg(y)); });
    connect(m_pGraphWidget, &QVEGraphWidget::zoomChanged, zoom,
            [zoom](double level) { zoom->setText(tr("Zoom %1%").arg(level * 100, 0, 'f', level < 0.1 ? 1 : 0)); });
}

} // namespace qv

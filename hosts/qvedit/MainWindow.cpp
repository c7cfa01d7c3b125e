#include "qvedit/MainWindow.h"

#include "qvedit/Actions.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace qv {

MainWindow::MainWindow()
    : m_pFactory(makeRef<QVEFactory>()), m_pClipboard(makeRef<QVCutCopyPasteControl>()),
      m_pGraphWidget(new QVEGraphWidget(this)), m_pToolBar(addToolBar(tr("Tools"))),
      m_pChangeListener(std::make_unique<DocumentListener>([this] { scheduleModifiedMark(); })) {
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
    // The display stays the document's first receiver.
    m_pGraphWidget->graphManager(&manager);
    m_pChangeListener->listenTo(&manager);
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

#pragma once

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVESelectionLists.h"
#include "qt/QVEGraphWidget.h"
#include "qvedit/DocumentListener.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QToolBar;

namespace qv {

/// The editor's one window: a graph widget, with menus, a toolbar and a status bar. Each topic adds its own entries;
/// see Actions.h.
class MainWindow : public QMainWindow {
public:
    MainWindow();

    QVEFactory& factory() const { return *m_pFactory; }
    QVEGraphWidget& graphWidget() const { return *m_pGraphWidget; }
    QVEGraphDisplay& display() const { return m_pGraphWidget->display(); }
    QToolBar& toolBar() const { return *m_pToolBar; }
    /// What is cut or copied stays with the window, for any document that it shows, and the paste tool takes it from
    /// here too.
    QVCutCopyPasteControl& clipboard() const { return *m_pClipboard; }

    /// The document, and the graph of it that is shown.
    QVEGraphManager& manager() const { return *m_pGraphWidget->graphManager(); }
    QVEGraph& graph() const { return *manager().currentGraph(); }
    /// What is selected in the shown graph and in the graphs nested in it, the shown graph's own first.
    QVEMemberLists selection() const;
    /// Runs a command on the document, which releases it afterwards.
    template <class Command, class... Arguments>
    void run(Arguments... arguments) {
        manager().execute(makeRef<Command>(arguments...).detach(), true);
    }
    void showDocument(QVEGraphManager& manager);
    /// Marks the title (its "[*]") while the document has changes that are not saved.
    void showWhetherModified();

private:
    void addStatusFields();
    /// Soon, once for all the changes until then.
    void scheduleModifiedMark();

    Ref<QVEFactory> m_pFactory;
    Ref<QVCutCopyPasteControl> m_pClipboard;
    QVEGraphWidget* m_pGraphWidget;
    QToolBar* m_pToolBar;
    /// Hears the changes of the shown document.
    std::unique_ptr<DocumentListener> m_pChangeListener;
    bool m_isMarkDue = false;
};

} // namespace qv

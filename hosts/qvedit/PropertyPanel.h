#pragma once

#include "model/objects/QVEObject.h"
#include "toolkit/util/Ref.h"

#include <QDockWidget>

class QFormLayout;

namespace qv {

class MainWindow;
class DocumentListener;

/// A dock that shows the properties of the selected object, or of the graph when nothing is selected, as the object's
/// view writes them for an inspector. Each edit goes back through the object's `readProperty`.
class PropertyPanel : public QDockWidget {
public:
    explicit PropertyPanel(MainWindow& window);
    ~PropertyPanel() override;

    /// Shows the object that is selected now, unless it is shown already.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVEObject* selectedObject() const;
    void show(QVEObject* object);
    /// Soon, once. With `rebuild`, the form is made anew even for the object that it shows.
    void scheduleRefresh(bool rebuild);

    MainWindow& m_window;
    QWidget* m_pForm;
    /// Null once the object is gone.
    WeakRef<QVEObject> m_pShown;
    /// Hears the changes of the shown document.
    std::unique_ptr<DocumentListener> m_pListener;
    bool m_isRefreshDue = false;
    bool m_isRebuildDue = false;
};

/// Adds the panel to the window's right side.
PropertyPanel& addPropertyPanel(MainWindow& window);

} // namespace qv

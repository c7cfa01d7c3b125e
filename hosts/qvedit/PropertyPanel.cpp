#include "qvedit/PropertyPanel.h"

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "model/objects/EditorObjects.h"
#include "model/resources/QVEFontHolder.h"
#include "qt/QtConversions.h"
#include "qvedit/DocumentListener.h"
#include "qvedit/MainWindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

namespace qv {
namespace {

QColor toQColor(COLORREF color) {
    constexpr int kByte = 0xFF;
    return {static_cast<int>(color & kByte), static_cast<int>(color >> 8 & kByte),
            static_cast<int>(color >> 16 & kByte)};
}

String labelOf(StringView name, StringId label) {
    const StringView text = label == StringId::None ? StringView() : loadString(label);
    return String(text.empty() ? name : text);
}

/// A font as a point size and face, from the height in pixels at the screen's resolution.
LOGFONTW fromQFont(const QFont& font, const LOGFONTW& base) {
    LOGFONTW result = pointFont(static_cast<int>(std::lround(font.pointSizeF() * 10)), fromQt(font.family()));
    result.lfWeight = font.bold() ? FW_BOLD : base.lfWeight == FW_BOLD ? FW_NORMAL : base.lfWeight;
    result.lfItalic = font.italic();
    result.lfUnderline = font.underline();
    result.lfStrikeOut = font.strikeOut();
    result.lfCharSet = base.lfCharSet;
    return result;
}

/// Hands an edited value to the object, later, from the event loop: applying it may rebuild the form whose editor
/// called. It outlives the form's writer, so editors keep a copy.
struct Applier {
    void operator()(const Ref<QVEData>& data) const {
        QTimer::singleShot(0, form, [object = object, data, changed = changed] {
            if (QVEObject* const target = object.get()) {
                target->readProperty(*data);
                // The views neither count their properties as changes of the document nor redraw for all of them,
                // such as a name; this edit is a change, and shows at once.
                if (QVEGraphManager* const manager = target->graphManager()) {
                    manager->setState(1);
                    manager->invalidate();
                }
            }
            changed();
        });
    }

    WeakRef<QVEObject> object;
    QWidget* form;
    std::function<void()> changed;
};

/// Builds one row of editors for each property that a view writes for an inspector.
class FormWriter final : public QVEDataManager {
public:
    FormWriter(QFormLayout& form, QVEObject& object, std::function<void()> changed)
        : m_form(form), m_apply{&object, form.parentWidget(), std::move(changed)} {}

    bool isWritingInspector() const override { return true; }

    void writeLong(StringView name, LONG value, StringId label, LONG minimum, LONG maximum) override {
        auto* const box = new QSpinBox;
        box->setRange(minimum < maximum ? minimum : INT_MIN, minimum < maximum ? maximum : INT_MAX);
        box->setValue(value);
        QObject::connect(box, &QSpinBox::editingFinished, box, [apply = m_apply, box, key = String(name)] {
            apply(makeRef<QVEData>(key, static_cast<LONG>(box->value())));
        });
        addRow(name, label, box);
    }

    void writeDouble(StringView name, double value, StringId label, double minimum, double maximum) override {
        auto* const box = new QDoubleSpinBox;
        box->setDecimals(3);
        box->setRange(minimum < maximum ? minimum : -1e9, minimum < maximum ? maximum : 1e9);
        box->setValue(value);
        QObject::connect(box, &QDoubleSpinBox::editingFinished, box,
                         [apply = m_apply, box, key = String(name)] { apply(makeRef<QVEData>(key, box->value())); });
        addRow(name, label, box);
    }

    void writeString(StringView name, StringView value, StringId label, bool /*multiLine*/) override {
        auto* const edit = new QLineEdit(toQt(value));
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [apply = m_apply, edit, key = String(name)] {
            apply(makeRef<QVEData>(key, StringView(fromQt(edit->text()))));
        });
        addRow(name, label, edit);
    }

    void writeBool(StringView name, bool value, StringId label) override {
        auto* const box = new QCheckBox;
        box->setChecked(value);
        QObject::connect(box, &QCheckBox::toggled, box,
                         [apply = m_apply, key = String(name)](bool on) { apply(makeRef<QVEData>(key, on)); });
        addRow(name, label, box);
    }

    void writeColor(StringView name, COLORREF color, StringId label) override {
        auto* const button = colorButton(color);
        QObject::connect(button, &QPushButton::clicked, button, [apply = m_apply, button, color, key = String(name)] {
            const QColor chosen = QColorDialog::getColor(toQColor(color), button);
            if (chosen.isValid())
                apply(makeRef<QVEData>(key, fromQt(chosen)));
        });
        addRow(name, label, button);
    }

    void writeFont(StringView name, QVEFontHolder* font, StringId label) override {
        writeFontAndColor(name, font, kNoColor, label);
    }

    void writeFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId label) override {
        const LOGFONTW base = font ? font->logFont() : pointFont(100, u"Arial");
        auto* const button = new QPushButton(toQt(base.faceName()));
        QObject::connect(button, &QPushButton::clicked, button,
                         [apply = m_apply, button, base, color, key = String(name)] {
                             bool accepted = false;
                             const QFont chosen = QFontDialog::getFont(&accepted, toQt(base), button);
                             QVEFactory* const factory = apply.object ? apply.object->factory() : nullptr;
                             if (!accepted || !factory)
                                 return;
                             const Ref<QVEFontHolder> holder = factory->acquireFont(fromQFont(chosen, base));
                             apply(color == kNoColor ? makeRef<QVEData>(key, holder.get())
                                                     : makeRef<QVEData>(key, holder.get(), color));
                         });
        addRow(name, label, button);
    }

    void writeChoice(StringView name, int index, StringId label, Choices choices) override {
        auto* const box = new QComboBox;
        for (const StringId choice : choices)
            box->addItem(toQt(loadString(choice)));
        box->setCurrentIndex(index);
        QObject::connect(box, &QComboBox::activated, box, [apply = m_apply, key = String(name)](int chosen) {
            apply(makeRef<QVEData>(key, static_cast<LONG>(chosen)));
        });
        addRow(name, label, box);
    }

    void writeDrawnChoice(StringView name, LONG index, StringId label, int count, DrawChoice /*draw*/) override {
        writeLong(name, index, label, 0, count - 1);
    }

    void writeReadOnlyLong(StringView name, LONG value, StringId label) override {
        addText(name, label, toString(value));
    }
    void writeReadOnlyDouble(StringView name, double value, StringId label) override {
        addText(name, label, fromQt(QString::number(value)));
    }
    void writeReadOnlyString(StringView name, StringView value, StringId label) override {
        addText(name, label, value);
    }
    void writeReadOnlyBool(StringView name, bool value, StringId label) override {
        addText(name, label, value ? u"yes" : u"no");
    }

private:
    void addRow(StringView name, StringId label, QWidget* editor) { m_form.addRow(toQt(labelOf(name, label)), editor); }
    void addText(StringView name, StringId label, StringView text) { addRow(name, label, new QLabel(toQt(text))); }

    static QPushButton* colorButton(COLORREF color) {
        auto* const button = new QPushButton;
        button->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(color).name()));
        return button;
    }

    QFormLayout& m_form;
    Applier m_apply;
};

/// The first object of the first list that holds one.
template <class... Lists>
QVEObject* firstOf(const Lists&... lists) {
    QVEObject* found = nullptr;
    ((found = found ? found : static_cast<QVEObject*>(editorPart(lists.first()))), ...);
    return found;
}

} // namespace

PropertyPanel::PropertyPanel(MainWindow& window)
    : QDockWidget(tr("Properties"), &window), m_window(window),
      m_pListener(std::make_unique<DocumentListener>([this] { scheduleRefresh(true); })) {
    auto* const scroller = new QScrollArea(this);
    scroller->setWidgetResizable(true);
    m_pForm = new QWidget(scroller);
    scroller->setWidget(m_pForm);
    setWidget(scroller);
    window.graphWidget().installEventFilter(this);
    window.graphWidget().viewport()->installEventFilter(this);
}

PropertyPanel::~PropertyPanel() = default;

bool PropertyPanel::eventFilter(QObject* watched, QEvent* event) {
    // A click or a key may change the selection, and a newly shown document is painted.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || type == QEvent::Paint)
        scheduleRefresh(false);
    return QDockWidget::eventFilter(watched, event);
}

void PropertyPanel::scheduleRefresh(bool rebuild) {
    m_isRebuildDue = m_isRebuildDue || rebuild;
    if (std::exchange(m_isRefreshDue, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_isRefreshDue = false;
        if (std::exchange(m_isRebuildDue, false))
            m_pShown = nullptr;
        refresh();
    });
}

QVEObject* PropertyPanel::selectedObject() const {
    QVEGraph* const graph = m_window.graphWidget().graphManager() ? m_window.manager().currentGraph() : nullptr;
    if (!graph)
        return nullptr;
    if (QVEObject* const own = firstOf(graph->selectedNodes(), *graph->selectedEdges(true), graph->selectedNodeLabels(),
                                       *graph->selectedEdgeLabels(true), graph->selectedGraphLabels()))
        return own;
    // Then what is selected inside an expanded node.
    const QVEMemberLists nested = m_window.selection();
    QVEObject* const inner =
        firstOf(nested.nodes, nested.edges, nested.nodeLabels, nested.edgeLabels, nested.graphLabels);
    return inner ? inner : graph;
}

void PropertyPanel::refresh() {
    m_pListener->listenTo(m_window.graphWidget().graphManager());
    QVEObject* const object = selectedObject();
    if (object != m_pShown.get())
        show(object);
}

void PropertyPanel::show(QVEObject* object) {
    m_pShown = object;
    delete m_pForm->layout();
    for (QWidget* const child : m_pForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->deleteLater();
    auto* const form = new QFormLayout(m_pForm);
    if (!object || !object->view())
        return;
    // Rebuilt after each edit, as a change of one value may change others.
    const auto writer = makeRef<FormWriter>(*form, *object, [this] {
        m_pShown = nullptr;
        refresh();
    });
    object->writeProperties(*writer);
}

PropertyPanel& addPropertyPanel(MainWindow& window) {
    auto* const panel = new PropertyPanel(window);
    window.addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->refresh();
    return *panel;
}

} // namespace qv

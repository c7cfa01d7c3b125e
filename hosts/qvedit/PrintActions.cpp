// Printing: Print, Print Preview and Print Options in the File menu, through the document's print helper, which prints
// what the window shows. The same job writes a PDF file, without a printer and without a display.

#include "display/print/QVEPrintHelper.h"
#include "platform/String.h"
#include "qt/QtConversions.h"
#include "qt/QtPrinter.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>

namespace qv {
namespace {

/// Hands the four steps of a print job to the document's print helper, for the graph that the window shows.
class HelperView final : public CView {
public:
    HelperView(MainWindow& window, bool showPrintDialog)
        : m_window(window), m_pHelper(window.manager().printHelper()), m_showPrintDialog(showPrintDialog) {}

    bool onPreparePrinting(CPrintInfo& info) override {
        if (!m_pHelper)
            return false;
        m_pHelper->setDisplay(&m_window.display());
        return m_pHelper->onPreparePrinting(&info, this, m_showPrintDialog);
    }
    void onBeginPrinting(CDC& dc, CPrintInfo& info) override { m_pHelper->onBeginPrinting(&dc, &info); }
    void onPrint(CDC& dc, CPrintInfo& info) override { m_pHelper->onPrint(&dc, &info); }
    void onEndPrinting(CDC* dc, CPrintInfo& info) override { m_pHelper->onEndPrinting(dc, &info); }

    String printTitle() const override {
        const String& file = m_window.manager().fileName();
        return file.empty() ? CView::printTitle() : fromQt(QFileInfo(toQt(file)).fileName());
    }

private:
    MainWindow& m_window;
    const Ref<QVEPrintHelper> m_pHelper;
    const bool m_showPrintDialog;
};

void print(MainWindow& window) {
    CPrintInfo info;
    HelperView view(window, true);
    if (view.printDocument(info) == PrintResult::Failed)
        QMessageBox::warning(&window, QObject::tr("Print"), QObject::tr("The diagram could not be printed."));
}

void preview(MainWindow& window) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, &window);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &window, [&window](QPrinter* pages) {
        CPrintInfo info;
        info.m_bPreview = true;
        info.printer = QtPrinter::forPreview(*pages);
        HelperView(window, false).printDocument(info);
    });
    dialog.resize(900, 700);
    dialog.exec();
}

/// A small dialog on the options that decide how the diagram is printed.
class PrintOptionsDialog final : public QDialog {
public:
    PrintOptionsDialog(QVEPrintHelper& helper, QWidget* parent) : QDialog(parent), m_helper(helper) {
        setWindowTitle(tr("Print Options"));
        auto* const form = new QFormLayout(this);

        m_pScale->addItems({tr("Fit to pages"), tr("Actual size"), tr("At the zoom level")});
        m_pScale->setCurrentIndex(std::clamp(static_cast<int>(helper.scaleBy()), 0, 2));
        form->addRow(tr("&Scale:"), m_pScale);
        m_pColumns->setRange(1, 100);
        m_pColumns->setValue(std::max(helper.numberOfPageColumns(), 1));
        form->addRow(tr("Pages &across:"), m_pColumns);
        m_pRows->setRange(1, 100);
        m_pRows->setValue(std::max(helper.numberOfPageRows(), 1));
        form->addRow(tr("Pages &down:"), m_pRows);

        m_pCaption->setText(toQt(helper.caption()));
        m_pCaption->setToolTip(tr("May hold %FILE%, %PAGE%, %PAGECOUNT%, %DATE%, %TIME% and %GRAPHNAME%."));
        form->addRow(tr("&Caption:"), m_pCaption);
        m_pPosition->addItems({tr("Top left"), tr("Top centre"), tr("Top right"), tr("Bottom left"),
                               tr("Bottom centre"), tr("Bottom right")});
        m_pPosition->setCurrentIndex(std::clamp(static_cast<int>(helper.captionPosition()), 0, 5));
        form->addRow(tr("Caption &position:"), m_pPosition);

        const RECT margins = helper.margins();
        for (auto [box, thousandths] : {std::pair{m_pMarginLeft, margins.left},
                                        {m_pMarginTop, margins.top},
                                        {m_pMarginRight, margins.right},
                                        {m_pMarginBottom, margins.bottom}}) {
            box->setRange(0, 10);
            box->setSingleStep(0.25);
            box->setSuffix(tr(" in"));
            box->setValue(thousandths / 1000.0);
        }
        form->addRow(tr("Margin left:"), m_pMarginLeft);
        form->addRow(tr("Margin top:"), m_pMarginTop);
        form->addRow(tr("Margin right:"), m_pMarginRight);
        form->addRow(tr("Margin bottom:"), m_pMarginBottom);

        for (const Switch& option : switches())
            form->addRow(addCheckBox(option));

        auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }

    void accept() override {
        m_helper.scaleBy(static_cast<QVCOM::QVPrintScaleByEnum>(m_pScale->currentIndex()));
        m_helper.numberOfPageColumns(m_pColumns->value());
        m_helper.numberOfPageRows(m_pRows->value());
        m_helper.caption(fromQt(m_pCaption->text()));
        m_helper.captionPosition(static_cast<QVCOM::QVPrintCaptionPositionEnum>(m_pPosition->currentIndex()));
        const auto thousandths = [](const QDoubleSpinBox* box) { return truncateToLong(box->value() * 1000); };
        m_helper.margins(thousandths(m_pMarginLeft), thousandths(m_pMarginTop), thousandths(m_pMarginRight),
                         thousandths(m_pMarginBottom));
        for (size_t i = 0; i < m_checkBoxes.size(); ++i)
            (m_helper.*switches()[i].set)(m_checkBoxes[i]->isChecked());
        QDialog::accept();
    }

private:
    struct Switch {
        const char* text;
        bool (QVEPrintHelper::*get)() const;
        void (QVEPrintHelper::*set)(bool);
    };

    static const std::vector<Switch>& switches() {
        static const std::vector<Switch> all{
            {"Only what the window &shows", &QVEPrintHelper::printCurrentWindow, &QVEPrintHelper::printCurrentWindow},
            {"Only the se&lection", &QVEPrintHelper::printSelected, &QVEPrintHelper::printSelected},
            {"Back&ground", &QVEPrintHelper::printBackground, &QVEPrintHelper::printBackground},
            {"G&rid", &QVEPrintHelper::printGrid, &QVEPrintHelper::printGrid},
            {"Capt&ion", &QVEPrintHelper::printCaption, &QVEPrintHelper::printCaption},
            {"&Border", &QVEPrintHelper::printBorder, &QVEPrintHelper::printBorder},
            {"Cr&op marks", &QVEPrintHelper::printCropMarks, &QVEPrintHelper::printCropMarks},
            {"Page &marks", &QVEPrintHelper::printPageNumbers, &QVEPrintHelper::printPageNumbers},
        };
        return all;
    }

    QCheckBox* addCheckBox(const Switch& option) {
        auto* const box = new QCheckBox(tr(option.text), this);
        box->setChecked((m_helper.*option.get)());
        m_checkBoxes.push_back(box);
        return box;
    }

    QVEPrintHelper& m_helper;
    QComboBox* m_pScale = new QComboBox(this);
    QSpinBox* m_pColumns = new QSpinBox(this);
    QSpinBox* m_pRows = new QSpinBox(this);
    QLineEdit* m_pCaption = new QLineEdit(this);
    QComboBox* m_pPosition = new QComboBox(this);
    QDoubleSpinBox* m_pMarginLeft = new QDoubleSpinBox(this);
    QDoubleSpinBox* m_pMarginTop = new QDoubleSpinBox(this);
    QDoubleSpinBox* m_pMarginRight = new QDoubleSpinBox(this);
    QDoubleSpinBox* m_pMarginBottom = new QDoubleSpinBox(this);
    std::vector<QCheckBox*> m_checkBoxes;
};

void editOptions(MainWindow& window) {
    if (const Ref<QVEPrintHelper> helper = window.manager().printHelper()) {
        PrintOptionsDialog dialog(*helper, &window);
        if (dialog.exec() == QDialog::Accepted)
            window.manager().setState(1);
    }
}

} // namespace

void addPrintActions(MainWindow& window, QMenu& menu) {
    menu.addAction(QObject::tr("&Print..."), QKeySequence::Print, &window, [&window] { print(window); });
    menu.addAction(QObject::tr("Print Pre&view..."), &window, [&window] { preview(window); });
    menu.addAction(QObject::tr("Print Op&tions..."), &window, [&window] { editOptions(window); });
}

bool printToPdf(MainWindow& window, const QString& path, QString& problem) {
    CPrintInfo info;
    info.m_bDirect = true;
    info.printer = std::make_unique<PdfPrinter>(toPath(fromQt(path)), PdfPrinter::localPaper());
    const PrintResult result = HelperView(window, false).printDocument(info);
    if (result == PrintResult::Printed)
        return true;
    problem = QObject::tr("cannot write %1").arg(path);
    if (result == PrintResult::NothingPrinted)
        problem += QObject::tr(": there is nothing to print");
    return false;
}

} // namespace qv

/*
 * Prints a set of prescription rows as paper forms, grouping rows of one kind up to the number a
 * form holds. Execute fills the printer boxes from the saved names and then either shows the
 * dialog or prints at once. Both ways end in PrintAll, which repeats PrintOneForm until the items
 * are used up or a form fails. The items dataset is working storage: rows get a mark, are filtered
 * for the report and are then deleted, so the caller must not expect them back.
 */
#include "FormPrescPrint.h"

#include "DataSet.h"
#include "DataSetRecord.h"
#include "MessageDialogs.h"
#include "PrinterCatalog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpTopic = 1016;
constexpr int kPrescriptionModule = 1;
// Null while a row waits to be printed, kMarked while it belongs to the form being printed.
const QString kPrintStatus = QStringLiteral("PrintStatus");
const QString kMarked = QStringLiteral("P");

// A kind of form: its PrescriptionType, report item, printer and rows per form.
struct FormKind {
    int prescriptionType;
    const char* reportItem;
    // Pointer to a member, so the same table entry can pick its name out of whichever
    // TPrescPrinters is at hand.
    QString TPrescPrinters::*printer;
    int rowsPerForm;
};

// The last two kinds go to the drug printers although their reports are AidProv ones. Five rows of
// kind 0, at two per form, become three forms with 2, 2 and 1 rows.
const FormKind kFormKinds[] = {
    {0, "Prescription_Drug", &TPrescPrinters::DrugPrinter, 2}, {1, "Prescription_DrugX", &TPrescPrinters::DrugxPrinter, 1},
    {2, "AidProv_Aid", &TPrescPrinters::AidPrinter, 4},        {3, "AidProv_Provision", &TPrescPrinters::ProvPrinter, 4},
    {11, "AidProv_AidAlc", &TPrescPrinters::DrugPrinter, 1},   {12, "AidProv_AidAlcX", &TPrescPrinters::DrugxPrinter, 1},
};

// Returns an entry of the static table, or null for an unlisted type, which the caller has to
// check.
const FormKind* KindOf(int prescriptionType)
{
    const auto found = std::find_if(std::begin(kFormKinds), std::end(kFormKinds),
                                    [&](const FormKind& kind) { return kind.prescriptionType == prescriptionType; });
    return found == std::end(kFormKinds) ? nullptr : found;
}

// Used by both the report filter and the deletion, so that the rows printed and the rows removed
// are the same.
bool IsMarked(const QString& status)
{
    return status.compare(kMarked, Qt::CaseInsensitive) == 0;
}

} // namespace

// The printer catalog is kept by reference and must outlive the dialog. savePrinters may be empty,
// but printForm must be set because it is called without a check.
TZVFormPrescPrint::TZVFormPrescPrint(QWidget* owner, const PrinterCatalog& printers, TPrescPrinters saved,
                                     std::function<void(const TPrescPrinters&)> savePrinters, TPrescFormPrinter printForm)
    : TZVStoredPosForm(owner, QStringLiteral("ZVFormPrescPrint")), m_printers(printers), m_saved(std::move(saved)),
      m_savePrinters(std::move(savePrinters)), m_printForm(std::move(printForm))
{
    setWindowTitle(tr("Printer settings"));
    SetHelpContext(kHelpTopic);
    BuildControls();
}

void TZVFormPrescPrint::BuildControls()
{
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    cmbDrugPrinter = combo("cmbDrugPrinter");
    cmbDrugxPrinter = combo("cmbDrugxPrinter");
    cmbAidPrinter = combo("cmbAidPrinter");
    cmbProvPrinter = combo("cmbProvPrinter");
    auto* drugPanel = new QGroupBox(tr("Select printer:"), this);
    auto* drugLayout = new QFormLayout(drugPanel);
    drugLayout->addRow(tr("Prescription form:"), cmbDrugPrinter);
    drugLayout->addRow(tr("Special prescription form:"), cmbDrugxPrinter);
    pnlAidProv = new QGroupBox(tr("Select printer:"), this);
    pnlAidProv->setObjectName(QStringLiteral("pnlAidProv"));
    auto* aidLayout = new QFormLayout(pnlAidProv);
    aidLayout->addRow(tr("Aid form:"), cmbAidPrinter);
    aidLayout->addRow(tr("Provision form:"), cmbProvPrinter);
    edtSpecialInformation = new QLineEdit(this);
    edtSpecialInformation->setObjectName(QStringLiteral("edtSpecialInformation"));
    // textEdited fires for typing only. With textChanged, the setText in Execute would write the
    // text straight back to the dataset.
    connect(edtSpecialInformation, &QLineEdit::textEdited, this, &TZVFormPrescPrint::SpecialInformationChanged);
    chkSaveSettings = new QCheckBox(tr("Save settings"), this);
    chkSaveSettings->setObjectName(QStringLiteral("chkSaveSettings"));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(ok, &QPushButton::clicked, this, &TZVFormPrescPrint::OkPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSaveSettings);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drugPanel);
    layout->addWidget(pnlAidProv);
    auto* information = new QFormLayout;
    information->addRow(tr("Special information:"), edtSpecialInformation);
    layout->addLayout(information);
    layout->addLayout(buttons);
}

void TZVFormPrescPrint::SetModuleID(int moduleId)
{
    m_moduleId = moduleId;
    pnlAidProv->setVisible(moduleId != kPrescriptionModule);
    // Fits the window to the controls that remain after the aid panel has been shown or hidden.
    adjustSize();
}

// Needs both datasets set beforehand. The return value is the result of the last form printed, not
// of the dialog: Cancel does not reach PrintAll, so m_result keeps its value, false on a new
// dialog.
bool TZVFormPrescPrint::Execute()
{
    if (!m_items || !m_info)
        return false;
    // Without a printer the forms can still be written as PDF files through the report's
    // print dialog, so the warning does not end the printing.
    if (m_printers.Printers().isEmpty())
        ShowMessageDlg(tr("No Printers installed"), MsgDlgType::mtWarning, mbOK);
    m_info->First();
    edtSpecialInformation->setText(m_info->FieldByName(QStringLiteral("PrescribersComment")).AsString());
    // Has to be known before FillPrinters, which preselects it, and serves PrintOneForm as the
    // fallback.
    m_defaultPrinter = m_printers.DefaultPrinterName();
    FillPrinters();
    // Needed for printing without the dialog; OkPressed reads the boxes again after the user's
    // changes.
    m_chosen = Choices();
    // Offers to store the choices, since an unsaved printer would bring the dialog up again next
    // time.
    if (m_choiceMissing)
        chkSaveSettings->setChecked(true);
    if (m_showSettings || m_choiceMissing)
        exec();
    else
        PrintAll();
    return m_result;
}

// An empty saved name preselects the default printer and counts as a missing choice, also for the
// boxes of a hidden panel. A saved printer that is no longer installed gives indexOf -1 and thus
// an empty box, without counting as missing; its forms then go to the default printer.
void TZVFormPrescPrint::FillPrinters()
{
    QStringList names;
    for (const PrinterInfo& printer : m_printers.Printers())
        names << printer.name;
    const std::pair<QComboBox*, QString TPrescPrinters::*> boxes[] = {
        {cmbDrugPrinter, &TPrescPrinters::DrugPrinter},
        {cmbDrugxPrinter, &TPrescPrinters::DrugxPrinter},
        {cmbAidPrinter, &TPrescPrinters::AidPrinter},
        {cmbProvPrinter, &TPrescPrinters::ProvPrinter},
    };
    m_choiceMissing = false;
    for (const auto& [box, printer] : boxes) {
        box->clear();
        box->addItems(names);
        const QString saved = m_saved.*printer;
        if (saved.isEmpty()) {
            box->setCurrentIndex(int(names.indexOf(m_defaultPrinter)));
            m_choiceMissing = true;
        } else {
            box->setCurrentIndex(int(names.indexOf(saved)));
        }
    }
}

TPrescPrinters TZVFormPrescPrint::Choices() const
{
    // Filled by position, so the order must follow the fields of TPrescPrinters.
    return {cmbDrugPrinter->currentText(), cmbDrugxPrinter->currentText(), cmbAidPrinter->currentText(),
            cmbProvPrinter->currentText()};
}

void TZVFormPrescPrint::SpecialInformationChanged(const QString& text)
{
    // The text belongs to the first row, the one Execute read it from, and is written with every
    // edit, so the report finds it without a further step.
    m_info->First();
    m_info->Edit();
    m_info->FieldByName(QStringLiteral("PrescribersComment")).SetValue(text);
    m_info->Post();
}

void TZVFormPrescPrint::PrintAll()
{
    // A filter left on would hide rows and make the set look empty too early.
    m_items->SetFiltered(false);
    while (!m_items->IsEmpty()) {
        m_result = PrintOneForm();
        // The first failed or cancelled form ends the run; rows not yet taken stay in the dataset.
        if (!m_result)
            return;
    }
}

// Takes one form through four steps: mark its rows, filter on the mark, print, delete the marked
// rows. The deletion does not depend on the print result.
bool TZVFormPrescPrint::PrintOneForm()
{
    m_items->First();
    const FormKind* kind = KindOf(m_items->FieldByName(QStringLiteral("PrescriptionType")).AsInteger());
    if (!kind)
        return false; // no line frame writes another kind: it is left unprinted
    int marked = 0;
    // Collects rows of the first row's kind wherever they stand, not just neighbours. With kinds
    // 0, 2, 0, 0 the first form takes rows one and three, the next the row of kind 2, and the
    // third the last row.
    for (m_items->First(); !m_items->Eof() && marked < kind->rowsPerForm; m_items->Next()) {
        if (m_items->FieldByName(QStringLiteral("PrescriptionType")).AsInteger() != kind->prescriptionType ||
            !m_items->FieldByName(kPrintStatus).IsNull())
            continue;
        m_items->Edit();
        m_items->FieldByName(kPrintStatus).SetValue(kMarked);
        m_items->Post();
        ++marked;
    }
    m_items->SetFilter([](const Record& row) { return IsMarked(row[kPrintStatus].AsString()); });
    m_items->SetFiltered(true);
    m_items->First();
    bool result = true;
    if (!m_items->IsEmpty()) {
        const QString chosen = m_chosen.*kind->printer;
        // The job refers to the live datasets, with the items still filtered, so the printer must
        // be done with them when it returns.
        result = m_printForm(
            {QString::fromLatin1(kind->reportItem), chosen.isEmpty() ? m_defaultPrinter : chosen, *m_items, *m_info});
    }
    // The remaining rows must be visible again, otherwise PrintAll would find an empty set and
    // stop after one form.
    m_items->SetFiltered(false);
    for (m_items->First(); !m_items->Eof();) {
        // Deleting already brings the following row under the cursor; a Next after it would skip
        // that row.
        if (IsMarked(m_items->FieldByName(kPrintStatus).AsString()))
            m_items->Delete();
        else
            m_items->Next();
    }
    return result;
}

void TZVFormPrescPrint::OkPressed()
{
    // Taken before printing, because PrintOneForm reads m_chosen and not the boxes.
    m_chosen = Choices();
    PrintAll();
    // The choices are stored and the dialog closes even when a form failed; Execute reports the
    // failure through m_result.
    if (chkSaveSettings->isChecked() && m_savePrinters)
        m_savePrinters(m_chosen);
    accept();
}

} // namespace qor

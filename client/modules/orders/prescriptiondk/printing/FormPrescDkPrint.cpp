#include "FormPrescDkPrint.h"

#include "DataSet.h"
#include "DialogButtons.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkSettings.h"
#include "PrinterCatalog.h"
#include "RegItem.h"
#include "ZVReportManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;

constexpr int kHelpContext = 27015;
const QString kPrintStatus = QStringLiteral("PrintStatus");
const QString kPrescriptionType = QStringLiteral("PrescriptionType");
const QString kMarked = QStringLiteral("P");
const QString kDrugReport = QStringLiteral("PrescriptionDk_Drug");

// The head's fields besides PrescribersComment, for the report layout.
const QList<FieldDef>& AddedHeadFields()
{
    static const QList<FieldDef> fields{
        {QStringLiteral("WorkPlaceCode"), FieldType::String, 20},   {kAuthorizationID, FieldType::String, 20},
        {QStringLiteral("County"), FieldType::String, 40},          {QStringLiteral("Title"), FieldType::String, 40},
        {QStringLiteral("FormType"), FieldType::String, 40},        {QStringLiteral("WantCopy"), FieldType::Boolean},
        {QStringLiteral("Delivery"), FieldType::Boolean},           {QStringLiteral("DeliveryWay"), FieldType::Integer},
        {QStringLiteral("DeliveryName"), FieldType::String, 60},    {QStringLiteral("DeliveryAdress"), FieldType::String, 60},
        {QStringLiteral("DeliveryZipCode"), FieldType::String, 60}, {QStringLiteral("DeliveryCity"), FieldType::String, 60}};
    return fields;
}

TZVPrescriptionDkSettings IniSettings(TRegItem& tree)
{
    return TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(tree, PrescriptionDkIniSettingsFolder()));
}

} // namespace

TPrescDkFormPrinter ReportManagerDkFormPrinter(const TZVParty* party)
{
    return [party](const TPrescDkPrintJob& job) {
        TZVReportManager manager;
        manager.Party = party;
        manager.ReportName = job.reportItem;
        manager.SetPrinterName(job.printerName);
        manager.AddMainDataSet(job.rows, QStringLiteral("PrescriptionDk"));
        manager.AddXDataset(job.head, QStringLiteral("PrescriptionDkSet"));
        return manager.SelectAndPrint();
    };
}

TZVFormPrescDkPrint::TZVFormPrescDkPrint(QWidget* owner, const PrinterCatalog& printers, TRegItem& settingsTree,
                                         TPrescDkPrescriber prescriber, TPrescDkFormPrinter printForm)
    : TZVStoredPosForm(owner, QStringLiteral("ZVFormPrescDkPrint")), m_printers(printers), m_settingsTree(settingsTree),
      m_prescriber(std::move(prescriber)), m_printForm(std::move(printForm)), m_editInfo(new QLineEdit(this)),
      m_cmbDrug(new QComboBox(this)), m_cbxWantCopy(new QCheckBox(tr("Wants copy"), this)),
      m_cbxSaveOpt(new QCheckBox(tr("Save settings"), this))
{
    setWindowTitle(tr("Printer settings"));
    SetHelpContext(kHelpContext);
    m_editInfo->setObjectName(QStringLiteral("EditInfo"));
    m_cmbDrug->setObjectName(QStringLiteral("cmbDrug"));
    m_cbxWantCopy->setObjectName(QStringLiteral("cbxWantCopy"));
    m_cbxSaveOpt->setObjectName(QStringLiteral("cbxSaveOpt"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("Special information:"), m_editInfo);
    fields->addRow(tr("Select printer:"), static_cast<QWidget*>(nullptr));
    fields->addRow(tr("Prescription form:"), m_cmbDrug);
    fields->addRow(m_cbxWantCopy);
    fields->addRow(m_cbxSaveOpt);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOk"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVFormPrescDkPrint::OkPressed);
}

bool TZVFormPrescDkPrint::Execute()
{
    if (!m_rows || !m_head)
        return false;
    if (m_printers.Printers().isEmpty()) {
        ShowMessageDlg(tr("No Printers installed"), MsgDlgType::mtError, mbOK);
        return false;
    }
    m_printer = IniSettings(m_settingsTree).GetDrugDkPrinter();
    QString comment;
    if (!m_head->IsEmpty()) {
        m_head->First();
        comment = m_head->FieldByName(kPrescribersComment).AsString();
    }
    m_editInfo->setText(comment);
    m_defaultPrinter = m_printers.DefaultPrinterName();
    SelectPrinter();
    m_result = false;
    if (m_showDialog || m_printerUnknown)
        exec();
    else
        PrintAll();
    return m_result;
}

void TZVFormPrescDkPrint::SelectPrinter()
{
    m_cmbDrug->clear();
    for (const PrinterInfo& printer : m_printers.Printers())
        m_cmbDrug->addItem(printer.name);
    m_printerUnknown = m_printer.isEmpty();
    m_cmbDrug->setCurrentIndex(m_cmbDrug->findText(m_printerUnknown ? m_defaultPrinter : m_printer));
    m_printer = m_cmbDrug->currentText();
}

void TZVFormPrescDkPrint::RebuildHead(const QString& comment)
{
    while (!m_head->IsEmpty()) {
        m_head->First();
        m_head->Delete();
    }
    for (const FieldDef& field : AddedHeadFields())
        if (!m_head->FindField(field.name))
            m_head->AddFieldDef(field);
    m_head->Append();
    m_head->FieldByName(kPrescribersComment).SetAsString(comment);
    m_head->FieldByName(QStringLiteral("WantCopy")).SetAsBoolean(m_cbxWantCopy->isChecked());
    const std::unique_ptr<DataSet> prescribers = FacadeProxy::Call(m_prescriber.session, PrescDkFacade::GetPrescriptionSettings,
                                                                   m_prescriber.userId, m_prescriber.unitId);
    if (!prescribers->IsEmpty()) {
        prescribers->First();
        m_head->FieldByName(QStringLiteral("WorkPlaceCode")).SetAsString(prescribers->FieldByName(kWorkplaceCode).AsString());
        m_head->FieldByName(kAuthorizationID).SetAsString(prescribers->FieldByName(kAuthorizationID).AsString());
    }
    m_head->Post();
}

void TZVFormPrescDkPrint::PrintAll()
{
    RebuildHead(m_editInfo->text());
    m_result = true;
    while (!m_rows->IsEmpty() && m_result)
        m_result = PrintOneRun();
}

bool TZVFormPrescDkPrint::PrintOneRun()
{
    m_rows->First();
    const int type = m_rows->FieldByName(kPrescriptionType).AsInteger();
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        if (m_rows->FieldByName(kPrescriptionType).AsInteger() != type || !m_rows->FieldByName(kPrintStatus).IsNull())
            continue;
        m_rows->Edit();
        m_rows->FieldByName(kPrintStatus).SetAsString(kMarked);
        m_rows->Post();
    }
    m_rows->SetFilter([](const Record& row) { return row[kPrintStatus].AsString() == kMarked; });
    m_rows->SetFiltered(true);
    bool printed = true;
    if (!m_rows->IsEmpty()) {
        m_rows->First();
        printed = m_printForm(
            {type == 0 ? kDrugReport : QString(), m_printer.isEmpty() ? m_defaultPrinter : m_printer, *m_rows, *m_head});
    }
    m_rows->SetFiltered(false);
    for (m_rows->First(); !m_rows->Eof();) {
        if (m_rows->FieldByName(kPrintStatus).AsString() == kMarked)
            m_rows->Delete();
        else
            m_rows->Next();
    }
    return printed;
}

void TZVFormPrescDkPrint::OkPressed()
{
    m_printer = m_cmbDrug->currentText();
    PrintAll();
    if (m_cbxSaveOpt->isChecked()) {
        IniSettings(m_settingsTree).SetDrugDkPrinter(m_printer);
    }
    accept();
}

} // namespace qor

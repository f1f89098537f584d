/*
 * Connects the form engine with the document editor. LoadForm gets a report from the report
 * manager and lends it to the embedded form, which builds the controls; saving and printing then
 * work on that same report. The party and the stored-values flag are handed on in LoadForm, so
 * both must be set before it. DocumentInfo.Printing and the visibility of the pipelines are
 * switched on just for the output and set back afterwards.
 */
#include "frFormInput.h"

#include "DataSet.h"
#include "Error.h"
#include "MultiStream.h"
#include "ReportArchive.h"
#include "ZVReport.h"
#include "ZVReportManager.h"
#include "frZVDocForm.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kDocumentInfo = QStringLiteral("DocumentInfo");
const QString kPrinting = QStringLiteral("Printing");

} // namespace

TFormInput::TFormInput(QWidget* owner)
    : TDocFrame(owner), m_form(new TfrZVDocForm(this)), m_reportManager(std::make_unique<TZVReportManager>())
{
    setObjectName(QStringLiteral("FormInput"));
    m_form->CloseButton()->hide();
    m_form->PrintButton()->hide();
    m_form->HelpButton()->hide();
    m_form->AddressButton()->show();
    m_form->ToolPanel()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    m_form->SetOnAddress([this] { DoAddress(); });
    m_form->SetOnNameChanged([this](const QString& name) { NotifyNameChanged(name); });
}

// Defined here because the unique_ptr members need the complete report types for deletion.
TFormInput::~TFormInput() = default;

bool TFormInput::LoadForm(int docFormId, const QString& attachmentData)
{
    m_reportManager->Party = m_party;
    if (DataSet* info = DocumentInfo())
        m_reportManager->AddXDataset(*info, kDocumentInfo);
    // On failure m_report is already null while the previous id and name stay; Print then does
    // nothing and saving throws.
    m_report = m_reportManager->CreateFormReport(docFormId);
    if (!m_report)
        return false;
    m_docFormId = docFormId;
    m_formName = m_reportManager->FormName();
    m_report->SetParty(m_party);
    m_report->SetReportItemName(QLatin1String(kReportItemName));
    m_report->SetReportName(m_formName);
    SetFormName(m_formName);
    m_form->SetParty(m_party);
    m_form->SetReport(m_report.get());
    m_form->SetHasStoredValues(m_hasStoredValues);
    m_form->LoadForm(attachmentData);
    return true;
}

void TFormInput::SetFormName(const QString& name)
{
    // setText does not emit textEdited, the signal the form forwards, so the host is told by hand.
    m_form->NameEdit()->setText(name);
    NotifyNameChanged(name);
}

void TFormInput::DoAddress()
{
    RequestReceiver();
    m_form->RefreshDataFields();
}

void TFormInput::FramePlaced()
{
    TDocFrame::FramePlaced();
    // A new form takes its definition's name once the host listens.
    if (!m_hasStoredValues && !m_nameAnnounced) {
        // Without the flag, placing the frame again would report the definition's name over one
        // typed since.
        m_nameAnnounced = true;
        NotifyNameChanged(m_formName);
    }
    m_form->RefreshDataFields();
    NotifyModified(1);
}

QWidget* TFormInput::MainControl() const
{
    QLineEdit* name = m_form->NameEdit();
    // isVisibleTo ignores whether this frame itself is on screen yet, but a hidden edit or tool
    // panel gives null.
    return name->isVisibleTo(const_cast<TFormInput*>(this)) ? name : nullptr;
}

void TFormInput::SetPrinting(bool printing)
{
    // Without the dataset, the field or a record there is nothing to switch, and the call has no
    // effect.
    DataSet* info = DocumentInfo();
    if (!info || !info->FindField(kPrinting) || info->RecordCount() == 0)
        return;
    info->Edit();
    info->FieldByName(kPrinting).SetAsBoolean(printing);
    info->Post();
}

QByteArray TFormInput::Archive()
{
    return WriteArchive(m_report->Generate());
}

void TFormInput::SaveToStreamNamed(QIODevice& stream, QString& data)
{
    if (!m_report)
        throw Exception(QStringLiteral("The form has no layout."));
    // The destructor resets both switches on the way out, also when generating or writing throws.
    struct Restore {
        TFormInput& part;
        ~Restore()
        {
            part.SetPrinting(false);
            part.m_report->SetPipelinesVisible(false);
        }
    } restore{*this};
    m_report->SetPipelinesVisible(true);
    // Writes the typed values into the components first, so both archives below contain them.
    data = m_form->SaveValues();
    SetPrinting(false);
    TZVMultiStream archives;
    // The screen archive is the first part and the printing archive the second; a reader has to
    // rely on this order.
    archives.Add(Archive());
    SetPrinting(true);
    archives.Add(Archive());
    SetPrinting(false);
    archives.SaveToStream(stream);
}

void TFormInput::Print()
{
    if (!m_report)
        return;
    struct Restore {
        TFormInput& part;
        ~Restore() { part.SetPrinting(false); }
    } restore{*this};
    SetPrinting(true);
    m_form->Print();
}

} // namespace qor

#include "ReportPlugin_Settings.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "PatientFinder.h"
#include "ReportPluginFacade.h"
#include "ReportPluginFrames.h"
#include "ReportPlugin_Data.h"
#include "ZVFrameData.h"
#include "ZVPatient.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qor {

namespace Fields = ReportPluginFacade::Fields;

namespace {

QPushButton* NewButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

int PictureOfSex(const QString& sex)
{
    if (sex == QLatin1String("M"))
        return TZVReportPluginSettingsFrame::kMalePicture;
    if (sex == QLatin1String("F"))
        return TZVReportPluginSettingsFrame::kFemalePicture;
    return -1;
}

} // namespace

TZVReportPluginSettingsFrame::TZVReportPluginSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_list(new TZVTreeList(this)),
      m_btnNew(NewButton(QStringLiteral("btnNew"), tr("&Add..."), this)),
      m_btnDelete(NewButton(QStringLiteral("btnDelete"), tr("&Delete"), this)),
      m_btnOpen(NewButton(QStringLiteral("btnOpen"), tr("&Open..."), this))
{
    SetCaption(tr("Reports"));
    SetHelpContext(this, TZVReportPluginData::kSettingsHelpContext);
    m_list->setObjectName(QStringLiteral("ZVTreeListPatient"));
    m_list->SetImages(ImageModule2().Common_Images16().Icons());
    m_btnDelete->setEnabled(false);
    m_btnOpen->setEnabled(false);
    auto* description = new QLabel(tr("Test patients. Add fictitious patients that will be excluded from reports:"), this);
    description->setObjectName(QStringLiteral("lblDescription"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnNew);
    buttons->addWidget(m_btnDelete);
    buttons->addWidget(m_btnOpen);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(description);
    layout->addLayout(buttons);
    layout->addWidget(m_list, 1);

    connect(m_btnNew, &QPushButton::clicked, this, [this] { ReportingFailures([this] { AddTestPatient(); }); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RemoveTestPatient(); }); });
    connect(m_btnOpen, &QPushButton::clicked, this, [this] { OpenCasebook(); });
    m_list->SetOnClick([this] { UpdateButtons(); });
}

bool TZVReportPluginSettingsFrame::IsPatientIdText(const QString& text)
{
    return QString::compare(text, QLatin1String("0")) > 0;
}

bool TZVReportPluginSettingsFrame::IsAdministrator() const
{
    return SessionFrameData().AdminLevel() != 0;
}

void TZVReportPluginSettingsFrame::ActivatePage()
{
    if (!m_activated) {
        m_activated = true;
        m_list->SetColumns({{QString(), 20}, {tr("PatientID"), 100}, {tr("Name"), 245}, {QString(), 20, false}});
        m_list->GetColumn(colName)->SetAutoWidth(true);
        ReportingFailures([this] { FillList(); });
        m_btnNew->setEnabled(IsAdministrator());
        m_list->SelectFirstRow();
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVReportPluginSettingsFrame::FillList()
{
    {
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        const FacadeDataSet patients = FacadeProxy::Call(SessionFrameData().Facade(), ReportPluginFacade::GetTestPatients);
        if (patients && !patients->IsEmpty()) {
            patients->SetSort(QStringLiteral("BirthDate,Name"));
            for (patients->First(); !patients->Eof(); patients->Next())
                AddPatientRow(patients->FieldByName(Fields::kPatientId).AsInteger(),
                              patients->FieldByName(Fields::kSex).AsString(),
                              FormatCodeNumber(patients->FieldByName(Fields::kCodeNumber).AsString(),
                                               patients->FieldByName(Fields::kCodeNumberType).AsString(),
                                               patients->FieldByName(Fields::kBirthDate).AsDateTime()),
                              patients->FieldByName(Fields::kName).AsString());
        }
    }
    m_list->FitColumns();
}

void TZVReportPluginSettingsFrame::AddPatientRow(int patientId, const QString& sex, const QString& codeNumberText,
                                                 const QString& name)
{
    TZVTreeListRow* row = m_list->AddRow(0, false, QString());
    row->GetCell(colSex)->SetImageIndex(PictureOfSex(sex));
    row->GetCell(colPatientID)->SetText(codeNumberText);
    row->GetCell(colName)->SetText(name);
    row->GetCell(colId)->SetText(QString::number(patientId));
}

void TZVReportPluginSettingsFrame::AddTestPatient()
{
    m_list->BeginUpdate();
    const auto finish = qScopeGuard([this] {
        m_list->EndUpdate();
        m_list->FitColumns();
        if (m_list->isVisible())
            m_list->setFocus();
    });
    const int patientId = ChooseOnePatientID(false);
    if (!patientId)
        return;
    const TZVPatient patient = SessionFrameData().GetPatient(patientId);
    if (m_list->FindRow(colId, QString::number(patient.ID())) >= 0) {
        ShowMessageDlg(tr("This patient is already a testpatient."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    AddPatientRow(patient.ID(), patient.Sex(),
                  FormatCodeNumber(patient.CodeNumber(), patient.CodeNumberType(), patient.BirthDate()), patient.Name());
    FacadeProxy::Call(SessionFrameData().Facade(), ReportPluginFacade::AddTestPatient, patient.ID());
}

QString TZVReportPluginSettingsFrame::SelectedIdText() const
{
    const int selected = m_list->GetSelectedIndex();
    return selected < 0 ? QString() : m_list->GetCell(colId, selected)->GetText();
}

void TZVReportPluginSettingsFrame::RemoveTestPatient()
{
    const int selected = m_list->GetSelectedIndex();
    if (selected < 0)
        return;
    m_list->BeginUpdate();
    const QString id = SelectedIdText();
    const auto finish = qScopeGuard([this, selected] {
        m_list->DeleteRow(selected);
        m_list->EndUpdate();
        m_btnDelete->setEnabled(m_list->GetRowCount() > 0);
        m_btnOpen->setEnabled(false);
    });
    if (IsPatientIdText(id))
        FacadeProxy::Call(SessionFrameData().Facade(), ReportPluginFacade::RemoveTestPatient, id.toInt());
}

void TZVReportPluginSettingsFrame::OpenCasebook()
{
    const QString id = SelectedIdText();
    const int patientId = IsPatientIdText(id) ? id.toInt() : 0;
    TZVMacroCommand command;
    if (patientId > 0)
        command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(patientId);
    command.Journal().SetShowPopUps(true);
    SessionFrameData().ExecuteCommand(command.ToString());
    if (m_list->isVisible())
        m_list->setFocus();
}

void TZVReportPluginSettingsFrame::UpdateButtons()
{
    if (m_list->GetRowCount() == 0)
        return;
    const bool patient = IsPatientIdText(SelectedIdText());
    m_btnOpen->setEnabled(patient);
    m_btnDelete->setEnabled(patient && IsAdministrator());
}

bool RegisterReportPluginSettings()
{
    ReportPluginFrameMakers::SetClass<TZVReportPluginSettingsFrame>(TReportPluginFrame::Settings);
    return true;
}

} // namespace qor

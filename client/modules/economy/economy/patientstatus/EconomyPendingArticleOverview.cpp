/*
 * Lists the patients of one economy module who have pending articles and opens the cash register
 * overview for the selected one. InitializeFrame() settles the module from the command or by
 * asking the user, then builds the columns and loads the list. The chosen module and cash register
 * live in m_session, which the caption, the query and the outgoing command all read. The patient's
 * ID travels in a hidden column of each row. RegisterEcPatientStatusViews() must have run before
 * the economy module can make this frame or the status panel.
 */
#include "EconomyPendingArticleOverview.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcPatStatus.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "MacroCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyServices.h"
#include "PreViewSlide.h"
#include "ThisEcSession.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

constexpr int kFillerTag = 1;

QString Heading()
{
    return TfrmEconomyPendingArticleOverview::tr("Patients having pending articles");
}

} // namespace

// The command is kept as text and parsed in InitializeFrame(), so the constructor neither asks the
// user nor loads anything.
TfrmEconomyPendingArticleOverview::TfrmEconomyPendingArticleOverview(IFrameDataServices& frameData,
                                                                     const TZVOpenModuleCommand& command, QWidget* owner,
                                                                     TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_session(std::make_unique<TThisEcSession>(frameData)), m_commandText(command.ToString()),
      m_list(Named(new TZVTreeList, QStringLiteral("ZVTreeList1"))), m_popup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmEconomyPendingArticleOverview"));
    SetModuleId(TModuleID::miEconomy);
    StartOverview(Heading(), QStringLiteral("btnClose"));
    SetCanPrint(false);
    QToolButton* gotoButton = AddTextToolButton(*ToolBar(), QStringLiteral("btnGotoCashRegister"), tr("&Goto cash register"));
    connect(gotoButton, &QToolButton::clicked, this, [this] { GotoCashRegister(); });
    AddSettingsButton(tr("Se&ttings..."));
    QAction* gotoAction = m_popup->addAction(tr("Goto cash register"));
    gotoAction->setObjectName(QStringLiteral("GotoCashRegister1"));
    connect(gotoAction, &QAction::triggered, this, [this] { GotoCashRegister(); });
    PlaceOverviewList(*m_list, new QLabel, new QLabel);
    m_list->SetOnContextPopup([this] { m_popup->popup(QCursor::pos()); });
    // Opening a row does the same as the button and the popup entry. The list has no preview
    // content and no buttons that depend on the selection, so those two handlers are empty.
    ConnectOverviewRows(*m_list, {.updateButtons = [] {},
                                  .open =
                                      [this] {
                                          GotoCashRegister();
                                          return true;
                                      },
                                  .showPreview = [] {}});
}

// Defined here because the header merely declares TThisEcSession, and the unique_ptr needs the
// complete type to delete it.
TfrmEconomyPendingArticleOverview::~TfrmEconomyPendingArticleOverview() = default;

void TfrmEconomyPendingArticleOverview::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // The session starts without a module or cash register, so an earlier choice cannot survive a
    // second initialisation.
    m_session->ClearCompany();
    m_session->ClearCashRegister();
    m_session->EcModuleID = 0;
    m_session->EcModuleName.clear();
    m_session->TrSessionID = 0;
    TZVOpenModuleCommand command;
    command.Parse(m_commandText);
    const TZVParamList& params = command.ParamCommand().ParamList();
    bool numeric = false;
    // A value that is not a whole number, such as "12a", leaves numeric false and counts as no
    // module given. The module name is then ignored too.
    const int ecModuleId = params.GetParam(QStringLiteral("EcModuleID")).toInt(&numeric);
    if (params.IndexOfParam(QStringLiteral("EcModuleID")) >= 0 && numeric) {
        m_session->EcModuleID = qint16(ecModuleId);
        m_session->EcModuleName = params.GetParam(QStringLiteral("EcModuleName"));
    }
    // Zero or a negative number in the command also leads to the question. If the user cancels,
    // the frame closes before any column is set up or any query is made.
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session)) {
        CloseFrame();
        return;
    }
    UpdateCaption();
    SetupColumns();
    try {
        LoadList();
    } catch (const std::exception&) {
        // The frame is closed before the error goes on to the caller, so a failed first load
        // leaves no half-built overview open. RefreshData() has no such step: an error there
        // passes out and the frame stays.
        CloseFrame();
        throw;
    }
    m_list->FitColumns();
}

void TfrmEconomyPendingArticleOverview::RefreshData()
{
    LoadList();
}

// The frame offers its own popup as the module menu and ignores the one passed in.
QMenu* TfrmEconomyPendingArticleOverview::GetModuleMenu(QMenu*)
{
    return m_popup;
}

void TfrmEconomyPendingArticleOverview::SetupColumns()
{
    // The order must match TColumn, whose values index the cells. The PatientID column is
    // invisible and exists to carry the ID to GotoCashRegister(). The wide unnamed column at the
    // end is the filler.
    m_list->SetColumns(
        {{tr("Code number"), 130}, {tr("Name"), 250}, {tr("Cnt"), 40}, {tr("PatientID"), 0, false}, {QString(), 1200}});
    m_list->GetColumn(colFiller)->SetTag(kFillerTag);
}

void TfrmEconomyPendingArticleOverview::LoadList()
{
    // Cleared before the call, so a failing facade leaves an empty list and not outdated patients.
    m_list->Clear();
    const FacadeDataSet patients = FacadeProxy::Call(m_session->Facade(), GetPatientsWithPendingArticles,
                                                     int(m_session->EcModuleID));
    // The heading in the colour schema's group row colours (the band colour of an odd index).
    AddGroupRow(*m_list, nullptr, Heading(), 1, true);
    for (patients->First(); !patients->Eof(); patients->Next()) {
        TZVTreeListRow& row = *m_list->AddRow(1, false, patients->FieldByName(kCodeNumber).AsString());
        SetCellText(row, colName, patients->FieldByName(kName).AsString());
        SetCellText(row, colCount, QString::number(patients->FieldByName(kArticleCount).AsInteger()));
        SetCellText(row, colPatientID, QString::number(patients->FieldByName(kPendingPatientID).AsInteger()));
    }
    if (m_list->GetRowCount() == 0) {
        m_list->Clear();
        return;
    }
    m_list->ExpandMarkedRows();
    // Index 0 is the heading row, so after every load, a refresh included, no patient is selected
    // until the user picks one.
    m_list->SetSelectedIndex(0);
}

void TfrmEconomyPendingArticleOverview::UpdateCaption()
{
    // Names are trimmed for display alone; the session keeps them as received. " Clinic " gives
    // "(Clinic)", and "(Clinic/Desk 2)" once a cash register is chosen.
    QString context = m_session->EcModuleName.trimmed();
    if (m_session->EcCashRegID > 0)
        context += u'/' + m_session->EcCashRegName.trimmed();
    ShowCaption(Heading().trimmed() + QStringLiteral(" (") + context + u')');
}

void TfrmEconomyPendingArticleOverview::GotoCashRegister()
{
    // The heading row has no text in the hidden column, so it ends here before any cash register
    // is asked for.
    const QString patientId = CellText(m_list->GetRow(m_list->GetSelectedIndex()), colPatientID);
    if (patientId.isEmpty())
        return;
    // The choice is stored in the session, so the question comes once per initialisation.
    // Cancelling leaves the ID unset and the next attempt asks again.
    if (m_session->EcCashRegID <= 0) {
        if (!SelectCashRegister(*m_session, 0))
            return;
        UpdateCaption();
    }
    TZVMacroCommand macro;
    // The journal part names no patient. The patient is handed over as the EcPatientID parameter
    // of the module command instead.
    macro.Journal().SetJournalTypeID(0);
    macro.Journal().SetPatientID(0);
    TZVOpenModuleCommand& command = macro.Module();
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(TModuleCommand::mcOverView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), QStringLiteral("CashRegister"));
    params.AddParam(QStringLiteral("EcCashRegID"), QString::number(m_session->EcCashRegID));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcCashRegName"), m_session->EcCashRegName);
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    params.AddParam(QStringLiteral("EcPatientID"), patientId);
    ExecuteCommand(this, macro.ToString());
}

// Sets the makers for both patient status frames on the TFrameMakers type, so they hold for every
// TZVEconomyData and not for one instance.
bool RegisterEcPatientStatusViews()
{
    TZVEconomyData::TFrameMakers::Set(TEconomyFrame::PatientStatus,
                                      [](TZVEconomyData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                          // No bus is passed, so the panel uses the application's
                                          // bus by default.
                                          return new TfrmEcPatStatus(owner);
                                      });
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::PendingArticle,
        [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // Neither a module without a party nor a party without frame data is an error: the
            // session's frame data is used then.
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEconomyPendingArticleOverview(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor

/*
 * Connects the prescription module to the application: the constructor creates the actions, copies
 * them into the menus and registers a frame maker for each command kind. Opening a frame then runs
 * from a command through its kind and parameter text to PrescFrameMakers, which builds the widget.
 * Previews, journal rendering and sending each read the row from the facade by its DataRowID and
 * leave the wording to PrescRowTexts. Facade calls go through Session(), so they need a party with
 * a session, and printing checks for the party itself.
 */
#include "Presc_Data.h"

#include "DataRowFacadeProxy.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FormPrComm.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "PrescFacade.h"
#include "PrescRowTexts.h"
#include "PrescriptionPreviews.h"
#include "QorMessage.h"
#include "SendModuleMessage.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

// These parameter texts tell apart frames that share one command kind. They are compared exactly
// and with case, so the writer and the reader of a command must use the same constant.
const QString kGraphParams = QStringLiteral("graph");
const QString kEditParams = QStringLiteral("Edit");
const QString kDoseChangeParams = QStringLiteral("DoseCh");
constexpr int kPrintoutCommentHelpContext = 16010;

QString ParamsOf(const TZVOpenModuleCommand& command)
{
    return command.ParamCommand().GetParamsText();
}

} // namespace

TZVPrescData::TZVPrescData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newPresc(AddModuleAction(QStringLiteral("act07NewPresc"), tr("Prescription"), kPrescriptionImageIndex,
                                 TActionCategory::New, [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewPresc(AddModuleAction(QStringLiteral("act07ViewPresc"), tr("Overview"), kPrescriptionImageIndex,
                                  TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_viewGraph(AddModuleAction(QStringLiteral("act07ViewGraphPresc"), tr("Graph"), kGraphImageIndex, TActionCategory::OverView,
                                  [this] {
                                      // The graph has no command kind of its own. It is an
                                      // overview command carrying the "graph" parameter, so the
                                      // command is built in full here instead of going through
                                      // RunModuleCommand with the kind alone.
                                      TZVOpenModuleCommand command;
                                      command.SetModuleID(ModuleIDToInt(kModuleID));
                                      command.SetCommand(TModuleCommand::mcOverView);
                                      command.ParamCommand().SetParamsText(kGraphParams);
                                      ExecuteCommand(this, command.ToString());
                                  })),
      m_prescMenu(AddModuleAction(QStringLiteral("act00Prescription"), tr("Prescription"), kPrescriptionImageIndex,
                                  TActionCategory::OverView, [] {}))
{
    m_newPresc->setToolTip(tr("New prescription"));
    m_viewPresc->setToolTip(tr("Prescriptions overview"));
    m_viewGraph->setToolTip(tr("Prescriptions graphical overview"));
    // Starts at -1 so that an index not filled in by the overlay call is recognised, and the plain
    // prescription image is used instead.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newPresc, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kPrescriptionImageIndex);
    SetCaption(tr("Prescription"));
    // AddMenus copies the icons and texts of the actions, so it has to come after the actions are
    // created and the overlay call has been given m_newPresc.
    AddMenus();
    AddFrames();
    SetNavigatorNode({ngCasebook, tr("Prescription"), m_viewPresc, 0, m_newPresc});
}

TZVPrescData::~TZVPrescData() = default;

// The menu items are separate actions that pass their trigger on to the module's actions. Icon and
// text are copied once, so a later change to a module action does not reach its menu item.
void TZVPrescData::AddMenus()
{
    QAction* newItem = MenuCreate().addAction(m_newPresc->icon(), m_newPresc->text());
    newItem->setObjectName(QStringLiteral("muNewPrescription"));
    connect(newItem, &QAction::triggered, m_newPresc, &QAction::trigger);
    QMenu* prescriptions = MenuVisa().addMenu(m_prescMenu->icon(), m_prescMenu->text());
    prescriptions->setObjectName(QStringLiteral("muViewPrescription"));
    prescriptions->menuAction()->setObjectName(QStringLiteral("muViewPrescription"));
    for (auto [action, name] : {std::pair{m_viewPresc, "Overview1"}, std::pair{m_viewGraph, "Graph1"}}) {
        QAction* item = prescriptions->addAction(action->icon(), action->text());
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    }
}

// Registers makers only; no widget is created until a command asks for one. The makers capture
// this and must therefore not be called after the module is gone.
void TZVPrescData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    const auto frame = [this](TPrescFrame kind) {
        // The kind is captured by value because the returned maker outlives this call.
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return MakeFrame(kind, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcSettings, frame(TPrescFrame::Settings));
    frames.AddFrame(TModuleCommand::mcNew, frame(TPrescFrame::Edit));
    frames.AddFrame(TModuleCommand::mcView, frame(TPrescFrame::View));
    frames.AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // Any parameter other than "graph", including an empty one, opens the ordinary overview.
        return MakeFrame(ParamsOf(command) == kGraphParams ? TPrescFrame::Graph : TPrescFrame::OverView, owner, command);
    });
    frames.AddFrame(TModuleCommand::mcEdit, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        const QString params = ParamsOf(command);
        if (params == kEditParams)
            return MakeFrame(TPrescFrame::Edit, owner, command);
        if (params == kDoseChangeParams)
            return MakeFrame(TPrescFrame::DoseChange, owner, command);
        // An edit command with another parameter, such as "Renew", makes no frame. The cast is
        // needed because all returns of the lambda must deduce the same type, and a bare nullptr
        // would not be a QWidget*.
        return static_cast<QWidget*>(nullptr);
    });
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakePreview(owner, command.ParamCommand().DataRowID());
    });
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    frames.AddMiniPanel(QStringLiteral("1"), tr("Current medication"), [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
        // The maker is looked up when the panel is wanted, not at registration, so it may be
        // installed after this module was constructed. Without one there is no panel.
        const TModuleFrameTable::TMiniFactory& make = PrescMiniMaker::Get();
        return make ? make(owner, bus) : nullptr;
    });
}

QWidget* TZVPrescData::MakeFrame(TPrescFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return PrescFrameMakers::Make(frame, *this, owner, command);
}

QWidget* TZVPrescData::MakePreview(QWidget* owner, int dataRowId)
{
    // The unique_ptr deletes the half-built preview if loading throws. After release() the widget
    // belongs to its Qt parent, or to the caller when owner is null.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    LoadPrescriptionPreview(*preview, dataRowId, TPrescPreviewMode::Preview, -1);
    return preview.release();
}

FacadeSession TZVPrescData::Session() const
{
    return PartySession(Party());
}

std::unique_ptr<DataSet> TZVPrescData::Prescription(int dataRowId) const
{
    return FirstRowOf(FacadeProxy::Call(Session(), PrescFacade::GetPrescription, dataRowId));
}

std::unique_ptr<DataSet> TZVPrescData::LoadPrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId,
                                                               TPrescPreviewMode mode, int version) const
{
    // Version -1 asks for the row by its ID alone; any other value is passed on as the version
    // wanted.
    std::unique_ptr<DataSet> row = version == -1 ? Prescription(dataRowId)
                                                 : FirstRowOf(FacadeProxy::Call(Session(), PrescFacade::GetPrescriptionVersion,
                                                                                dataRowId, version));
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(tr("Prescription"));
    // An empty result still gets the module image and caption but no header or text rows. The row
    // is returned either way, so callers test IsEmpty() rather than for null.
    if (!row->IsEmpty()) {
        preview.LoadHeaderFromDataSet(*row);
        // Rows are numbered as they come, so an optional row that was left out, such as a missing
        // comment, leaves no gap.
        int index = 0;
        for (const TPrescTextRow& text : PrescPreviewRows(*row, mode))
            preview.SetTextRow(index++, text.caption, text.text);
    }
    preview.EndLoad();
    return row;
}

bool TZVPrescData::PrintPrescriptions(const QString& reportName, DataSet& rows, bool directPrint)
{
    // Checked first because the party is dereferenced below.
    if (!Party())
        throw Exception(QStringLiteral("The prescription module prints for a party"));
    // The dialog is handed over as a callback, so the user is asked for a comment only if the
    // printout calls it.
    return PrintPrescRows(*Party(), reportName, rows, directPrint, [] {
        return AskPrintoutComment(nullptr, {QStringLiteral("ZVFormPrescComm"), kPrintoutCommentHelpContext});
    });
}

QMenu* TZVPrescData::GetMainMenu()
{
    return &MainMenu();
}

QString TZVPrescData::GetCommandCaption(const QString& commandText) const
{
    // The caption follows from the command text alone: an overview with "graph" reads
    // "Prescription-Graph", other parameters give the plain caption. The command kind is not
    // looked at.
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    if (ParamsOf(command) == kGraphParams)
        return Caption() + u'-' + tr("Graph");
    return Caption();
}

void TZVPrescData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    // The base class fills the list first and the graph entry is added to it. Its parameter is set
    // afterwards through the returned index; without it the entry would open the ordinary
    // overview.
    TZVdaModule::GetModuleCommands(kind, list);
    const int index = list.Add(tr("Graph"), TModuleCommand::mcOverView);
    list.GetItem(index).command->ParamCommand().SetParamsText(kGraphParams);
}

void TZVPrescData::RenderDataRowPreview(IDataRow& target)
{
    // Reads the stored row, so unsaved edits do not show. For a missing row the target gets no
    // items.
    const std::unique_ptr<DataSet> row = Prescription(target.GetDataRowID());
    if (row->IsEmpty())
        return;
    for (const TPrescJournalLine& line : PrescJournalLines(*row))
        target.AddTextItem(line.caption, line.level, line.text);
}

bool TZVPrescData::SendDataRow(int dataRowID)
{
    // The row is fetched again, so what is sent is what the server holds and not what an open
    // editor shows. Each early return comes before the message is created, so false means nothing
    // went out.
    const std::unique_ptr<DataSet> row = Prescription(dataRowID);
    if (row->IsEmpty())
        return false;
    // A null address reads as 0 and ends here too.
    if (row->FieldByName(kAddressID).AsInteger() <= 0) {
        ShowMessageDlg(tr("Address missing"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    QorMessage::TXMLQorMessage envelope = QorMessage::NewQorMessage();
    QorMessage::FillQorPrescriptionInt(envelope.Body().QorPrescriptionInt(), PrescMessageOf(*row));
    // Taken once, so the server name and the ticket used below come from the same session.
    const FacadeSession session = Session();
    TZVFrameData* frameData = FrameData();
    // The row names its owner by a data ID, which the frame data turns into a user ID.
    const int ownerDataId = row->FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    const int ownerUserId = frameData ? frameData->GetUserByDataID(ownerDataId).ID() : ownerDataId;
    const std::unique_ptr<IDRMsgOut> msgOut = CreateDRMsgOut(PrescFacade::PrescriptionModule(), session.serverName);
    SendModuleMessage(*msgOut, session.ticket, dataRowID, row->FieldByName(QStringLiteral("Version")).AsInteger(), envelope.XML(),
                      row->FieldByName(kAddressID).AsInteger(), row->FieldByName(QStringLiteral("UnitID")).AsInteger(),
                      row->FieldByName(QStringLiteral("PatientID")).AsInteger(), ownerUserId, 0, tr("Prescription form"));
    return true;
}

bool RegisterPrescModule()
{
    return RegisterModule<TZVPrescData>();
}

} // namespace qor

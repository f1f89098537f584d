/*
 * Connects the Danish prescriptions to the client's module framework. The constructor creates the
 * actions, then the menus that hold them, then the table that maps commands to frames. Frames and
 * mini panels come from makers looked up at the moment of the request, while previews, printing
 * and sending are passed on to helpers with the current session or party. The graph is an ordinary
 * module command recognized by its parameter text, which is why its action, list entry and caption
 * share one source for that text.
 */
#include "PrescriptionDk_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PrescriptionModuleMenus.h"
#include "FormPrComm.h"
#include "FormPrescDkPatInfo.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkPreviews.h"
#include "MessageDialogs.h"
#include "PrescriptionDkPrint.h"
#include "PrescriptionDkSending.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

const QString kEditParams = QStringLiteral("Edit");
const QString kDoseChangeParams = QStringLiteral("DoseCh");
const QString kCurrentMini = QStringLiteral("1");
const QString kFormsMini = QStringLiteral("2");
constexpr QSize kMiniDefaultSize{420, 100};

QString ParamsOf(const TZVOpenModuleCommand& command)
{
    return command.ParamCommand().GetParamsText();
}

// The one source of the graph's parameter text. It is translated, and GetCommandCaption compares
// against it, so commands for the graph must take their text from here to be recognized.
QString GraphParams()
{
    return TZVPrescriptionDkData::tr("Graph");
}

} // namespace

TZVPrescriptionDkData::TZVPrescriptionDkData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newPrescription(AddModuleAction(QStringLiteral("act07NewPrescriptionDk"), tr("Prescription (DK)"),
                                        kPrescriptionImageIndex,
                                        [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewPrescription(AddModuleAction(QStringLiteral("act07ViewPrescriptionDk"), tr("Overview"),
                                         kPrescriptionImageIndex,
                                         [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_viewGraph(AddModuleAction(QStringLiteral("act07ViewGraphPrescriptionDk"), tr("Graph"), kGraphImageIndex,
                                  [this] { ExecuteCommand(this, GraphCommandText()); })),
      m_prescriptionMenu(AddModuleAction(QStringLiteral("act00PrescriptionDK"), tr("Prescription (DK)"),
                                         kPrescriptionImageIndex, [] {}))
{
    m_newPrescription->setToolTip(tr("Prescription (DK)"));
    m_viewPrescription->setToolTip(tr("Prescription (DK)"));
    m_viewGraph->setToolTip(tr("Prescription graph (DK)"));
    m_newPrescription->setProperty("Category", QStringLiteral("catNew"));
    for (QAction* action : {m_viewPrescription, m_viewGraph, m_prescriptionMenu})
        action->setProperty("Category", QStringLiteral("catOverView"));
    // Stays -1 unless the overlay supplies an index; the plain prescription image is then used as
    // the module's image.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newPrescription, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kPrescriptionImageIndex);
    SetCaption(tr("Prescription (DK)"));
    AddMenus();
    AddFrames();
}

TZVPrescriptionDkData::~TZVPrescriptionDkData() = default;

void TZVPrescriptionDkData::AddMenus()
{
    AddPrescriptionMenus(MenuCreate(), MenuVisa(), {*m_newPrescription, *m_prescriptionMenu, *m_viewPrescription, *m_viewGraph},
                         QStringLiteral("muNewPrescriptionDk"), QStringLiteral("PrecriptionDK1"));
}

void TZVPrescriptionDkData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // The returned factory remembers just the kind. MakeFrame looks the maker up at each call, so
    // one installed after this module was constructed still counts.
    const auto frame = [this](TPrescriptionDkFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return MakeFrame(kind, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcSettings, frame(TPrescriptionDkFrame::Settings));
    frames.AddFrame(TModuleCommand::mcOverView, frame(TPrescriptionDkFrame::OverView));
    frames.AddFrame(TModuleCommand::mcNew, frame(TPrescriptionDkFrame::Edit));
    frames.AddFrame(TModuleCommand::mcView, frame(TPrescriptionDkFrame::View));
    frames.AddFrame(TModuleCommand::mcCustom1, frame(TPrescriptionDkFrame::Graph));
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakePreview(owner, command.ParamCommand().DataRowID());
    });
    // One command serves two frames, told apart by an exact, case-sensitive match of the
    // parameters; any other text, the empty one included, gives no frame.
    frames.AddFrame(TModuleCommand::mcEdit, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        const QString params = ParamsOf(command);
        if (params == kEditParams)
            return MakeFrame(TPrescriptionDkFrame::Edit, owner, command);
        if (params == kDoseChangeParams)
            return MakeFrame(TPrescriptionDkFrame::DoseChange, owner, command);
        // The cast keeps the lambda's return type the same in all branches; a bare nullptr would
        // not compile beside the QWidget pointers.
        return static_cast<QWidget*>(nullptr);
    });
    // The maker is fetched when a panel is requested, not when the table is filled. Without one
    // the panel is null.
    const auto mini = [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
        const TModuleFrameTable::TMiniFactory& make = PrescriptionDkMiniMaker();
        return make ? make(owner, bus) : nullptr;
    };
    frames.AddMiniPanel(kCurrentMini, tr("Current prescriptions (DK)"), mini, kMiniDefaultSize);
    frames.AddMiniPanel(kFormsMini, tr("Prescription forms (DK)"), mini, kMiniDefaultSize);
}

// Null when no maker is installed for the frame, so callers of the frame table must expect that.
QWidget* TZVPrescriptionDkData::MakeFrame(TPrescriptionDkFrame frame, QWidget* owner,
                                          const TZVOpenModuleCommand& command)
{
    const TPrescriptionDkFrameMaker* make = PrescriptionDkFrameMaker(frame);
    return make ? (*make)(*this, owner, command) : nullptr;
}

QWidget* TZVPrescriptionDkData::MakePreview(QWidget* owner, int dataRowId)
{
    // Held by the unique_ptr while the row is loaded, so an exception there deletes the half-made
    // preview. After release it belongs to its Qt owner. The data set returned by FillPreview is
    // not needed here and is dropped.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, dataRowId, -1);
    return preview.release();
}

// Made anew for each use, so it carries the session and image index of that moment. Session throws
// without frame data, and so do the preview methods built on this.
TPrescriptionDkPreviews TZVPrescriptionDkData::Previews() const
{
    return TPrescriptionDkPreviews(Session(), OrgImageIndex(), kFormImageIndex);
}

std::unique_ptr<DataSet> TZVPrescriptionDkData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    return Previews().LoadPreview(preview, dataRowId, version);
}

void TZVPrescriptionDkData::SetPreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row,
                                             bool isPrescription) const
{
    Previews().SetPreviewHeader(preview, row, isPrescription);
}

void TZVPrescriptionDkData::RenderDataRowPreview(IDataRow& target)
{
    Previews().RenderDataRow(target);
}

// Needs a party, which is dereferenced unchecked. The question for a comment is handed over as a
// function, leaving it to the print routine whether and when the user is asked.
bool TZVPrescriptionDkData::PrintPrescriptions(const QString& reportName, DataSet& prescriptions, bool directPrint)
{
    return PrintPrescriptionsDk(*Party(), reportName, prescriptions, directPrint,
                                [] { return AskPrintoutComment(nullptr); });
}

// A missing party and a party without frame data end in the same exception, so callers never get a
// half-filled session.
FacadeSession TZVPrescriptionDkData::Session() const
{
    IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The Danish prescription module has no session"));
    return {frameData->ServerName(), frameData->Ticket(), frameData->UnitID()};
}

// Fetches the patient's information once and then keeps it; reload forces a new call. The member
// is assigned after the call returns, so a call that throws leaves the former information in
// place.
void TZVPrescriptionDkData::LoadPatientInfo(bool reload)
{
    if (m_patientInfo && !reload)
        return;
    m_patientInfo = FacadeProxy::Call(Session(), PrescDkFacade::GetPatientInfo, Party()->Patient().ID());
}

void TZVPrescriptionDkData::ShowPatientInfoDialog(QWidget* toolBar)
{
    TZVPrescDkPatientInfo dialog(Session(), Party()->Patient().ID(), toolBar);
    dialog.Load();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reloaded before the repaint and the notification, so that whoever reacts to them finds the
    // saved values and not the kept ones. A cancelled dialog reaches none of this.
    LoadPatientInfo(true);
    if (toolBar)
        toolBar->update();
    PostModuleNotify(kPatientInfoSaved);
}

// The graph command as text. GetCommandCaption parses such a text back and tells the graph by its
// parameters.
QString TZVPrescriptionDkData::GraphCommandText()
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcCustom1);
    command.ParamCommand().SetViewState(TViewState::vsView);
    command.ParamCommand().SetParamsText(GraphParams());
    return command.ToString();
}

QMenu* TZVPrescriptionDkData::GetMainMenu()
{
    return &MainMenu();
}

TZVNavigatorItem* TZVPrescriptionDkData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), tr("Prescription (DK)"), m_viewPrescription,
                                    0, m_newPrescription);
}

QString TZVPrescriptionDkData::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    // With the caption "Prescription (DK)" a graph command gives "Prescription (DK)-Graph" in
    // English; other commands get the plain caption.
    if (ParamsOf(command) == GraphParams())
        return Caption() + u'-' + tr("Graph");
    return Caption();
}

// The command text is ignored: every command of the module shows the same image. The icon list is
// the shared image module's own, passed by address.
TModuleImage TZVPrescriptionDkData::GetModuleImage(const QString&) const
{
    return {&ImageModule2().cxModules_32().Icons(), OrgImageIndex()};
}

void TZVPrescriptionDkData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    TZVdaModule::GetModuleCommands(kind, list);
    // Added after the base class's commands. The index returned by Add leads back to the new entry
    // to give it its parameters; without them it would still open the graph frame but carry the
    // plain caption.
    const int index = list.Add(tr("Graph"), TModuleCommand::mcCustom1);
    list.GetItem(index).command->ParamCommand().SetParamsText(GraphParams());
}

// True only when the sending reports no problems. Without frame data it returns false and shows no
// message; otherwise the problems are shown to the user before false is returned.
bool TZVPrescriptionDkData::SendDataRow(int dataRowID)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return false;
    const QString problems = SendPrescriptionFormDk(*frameData, dataRowID, true);
    if (problems.isEmpty())
        return true;
    ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
    return false;
}

// Registers the module class alone; the frame makers are installed separately through
// SetPrescriptionDkFrameMaker and SetPrescriptionDkMiniMaker.
bool RegisterPrescriptionDkModule()
{
    return RegisterModuleClass<TZVPrescriptionDkData>();
}

} // namespace qor

/*
 * Connects the prescription module to the program: its actions, menus, frames, navigator entry,
 * previews and sending. The constructor creates the actions first, because the menus use them, and
 * then fills the frame table with functions that run when a command opens a frame. Commands travel
 * as text, and their parameter text chooses between frames that share one command. Service calls
 * take their session from the current party, so they need one.
 */
#include "Prescription_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DefinedMacroCommands.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PrescriptionModuleMenus.h"
#include "PatientCardView.h"
#include "PrescSVFacade.h"
#include "PrescriptionPreviews.h"
#include "PrescriptionSending.h"
#include "PrescriptionSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

// These texts are both written into commands and compared with them, with case respected, so a
// changed spelling also breaks commands stored or built elsewhere with the old one.
const QString kGraphParams = QStringLiteral("graph");
const QString kEditParams = QStringLiteral("Edit");
const QString kDoseChangeParams = QStringLiteral("DoseCh");
const QString kCurrentMini = QStringLiteral("1");
const QString kFormsMini = QStringLiteral("2");
constexpr QSize kMiniDefaultSize{350, 100};

QString ParamsOf(const TZVOpenModuleCommand& command)
{
    return command.ParamCommand().GetParamsText();
}

// The user's last new prescription was for this patient: the clone of the module's settings says so.
bool LastPrescriptionWasFor(int patientId)
{
    TZVFrameData* frameData = FrameData();
    TRegItem* tree = frameData ? frameData->Settings() : nullptr;
    if (!tree)
        return false;
    // The clone is owned here and freed on return. No frame data, no settings tree or no clone of
    // the folder all count as another patient.
    const std::unique_ptr<TRegItem> clone = tree->Clone(PrescriptionSettingsFolder());
    return clone && TZVPrescriptionSettings(clone.get()).GetLastPrescriptionPatID() == patientId;
}

// Moves the data set's cursor and leaves it on the first drug of form type "S", or at the end when
// there is none.
bool HasSpecialFormDrug(DataSet& drugs)
{
    for (drugs.First(); !drugs.Eof(); drugs.Next())
        if (drugs.FieldByName(kFormType).AsString() == QLatin1String("S"))
            return true;
    return false;
}

} // namespace

// Throws when there is no party or it has no frame data, so callers get either a filled session or
// an exception.
FacadeSession PrescriptionSession(const TZVParty* party)
{
    IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The prescription module has no session"));
    return {frameData->ServerName(), frameData->Ticket(), frameData->UnitID()};
}

TZVPrescriptionData::TZVPrescriptionData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newPrescription(AddModuleAction(QStringLiteral("act07NewPrescription"), tr("Prescription (SV)"),
                                        kPrescriptionImageIndex,
                                        [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewPrescription(AddModuleAction(QStringLiteral("act07ViewPrescription"), tr("Overview"), kPrescriptionImageIndex,
                                         [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_viewGraph(AddModuleAction(QStringLiteral("act07ViewGraphPrescription"), tr("Graph"), kGraphImageIndex,
                                  [this] { ExecuteCommand(this, GraphCommandText()); })),
      m_prescriptionMenu(AddModuleAction(QStringLiteral("act00PrescriptionSV"), tr("Prescription (SV)"),
                                         kPrescriptionImageIndex, [] {}))
{
    m_newPrescription->setToolTip(tr("Prescription"));
    m_viewPrescription->setToolTip(tr("Prescription"));
    m_viewGraph->setToolTip(tr("Prescription graph"));
    m_newPrescription->setProperty("Category", QStringLiteral("catNew"));
    for (QAction* action : {m_viewPrescription, m_viewGraph, m_prescriptionMenu})
        action->setProperty("Category", QStringLiteral("catOverView"));
    // Stays at -1 unless the overlay call sets it, in which case the module takes that image
    // instead of the plain prescription image.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newPrescription, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kPrescriptionImageIndex);
    SetCaption(tr("Prescription (SV)"));
    AddMenus();
    AddFrames();
}

TZVPrescriptionData::~TZVPrescriptionData() = default;

void TZVPrescriptionData::AddMenus()
{
    AddPrescriptionMenus(MenuCreate(), MenuVisa(), {*m_newPrescription, *m_prescriptionMenu, *m_viewPrescription, *m_viewGraph},
                         QStringLiteral("muNewPrescription"), QStringLiteral("PrescriptionSV1"));
}

void TZVPrescriptionData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // Builds a factory for a frame that needs no look at the parameters. The returned function
    // copies kind and the module pointer, so it can outlive this method.
    const auto frame = [this](TPrescriptionFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return MakeFrame(kind, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcSettings, frame(TPrescriptionFrame::Settings));
    frames.AddFrame(TModuleCommand::mcView, frame(TPrescriptionFrame::View));
    frames.AddFrame(TModuleCommand::mcPatAttributes, frame(TPrescriptionFrame::PatientAttributes));
    frames.AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The overview command with the parameters "graph" opens the graph; any other parameters
        // open the overview.
        return MakeFrame(ParamsOf(command) == kGraphParams ? TPrescriptionFrame::Graph : TPrescriptionFrame::OverView,
                         owner, command);
    });
    frames.AddFrame(TModuleCommand::mcNew, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakeNewPrescription(owner, command);
    });
    frames.AddFrame(TModuleCommand::mcEdit, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        const QString params = ParamsOf(command);
        if (params == kEditParams)
            return MakeFrame(TPrescriptionFrame::Edit, owner, command);
        if (params == kDoseChangeParams)
            return MakeFrame(TPrescriptionFrame::DoseChange, owner, command);
        // Other parameters give no frame. The cast is needed because all returns of a lambda
        // without a stated return type must have the same type.
        return static_cast<QWidget*>(nullptr);
    });
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakePreview(owner, command.ParamCommand().DataRowID());
    });
    frames.AddFramePart<TPatientCardView>(TModuleCommand::mcPatientPreView, [this](TPatientCardView& view) {
        // Session runs before the patient is read, so a call without a party ends in its
        // exception.
        TPrescriptionPreviews(Session(), OrgImageIndex()).AddPatientPreview(view, Party()->Patient().ID());
    });
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    // Serves both mini panels. The maker is looked up when a panel is made, so it may be installed
    // after the module was constructed; without one there is no panel.
    const auto mini = [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
        const TModuleFrameTable::TMiniFactory& make = PrescriptionMiniMaker();
        return make ? make(owner, bus) : nullptr;
    };
    frames.AddMiniPanel(kCurrentMini, tr("Current prescriptions"), mini, kMiniDefaultSize);
    frames.AddMiniPanel(kFormsMini, tr("Prescription forms"), mini, kMiniDefaultSize);
}

// Looks the maker up at each call and returns null when none is installed for the frame.
QWidget* TZVPrescriptionData::MakeFrame(TPrescriptionFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    const TPrescriptionFrameMaker* make = PrescriptionFrameMaker(frame);
    return make ? (*make)(*this, owner, command) : nullptr;
}

// Asks for confirmation when the last new prescription was for the same patient. Any answer but
// Yes returns null and no frame is made. Without a party the question is skipped.
QWidget* TZVPrescriptionData::MakeNewPrescription(QWidget* owner, const TZVOpenModuleCommand& command)
{
    if (Party() && LastPrescriptionWasFor(Party()->Patient().ID()) &&
        ShowMessageDlg(tr("The patient you are about to prescribe for is the same as previous patient. Do you want to "
                          "continue ?"),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return nullptr;
    return MakeFrame(TPrescriptionFrame::Edit, owner, command);
}

QWidget* TZVPrescriptionData::MakePreview(QWidget* owner, int dataRowId)
{
    // The unique_ptr deletes the half-built widget if loading throws. After release the owner
    // widget is its Qt parent.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    TPrescriptionPreviews(Session(), OrgImageIndex()).LoadPreview(*preview, dataRowId, -1);
    return preview.release();
}

// Read anew for each call, so a change of party or ticket takes effect at the next service call.
FacadeSession TZVPrescriptionData::Session() const
{
    return PrescriptionSession(Party());
}

// Fetches the patient's settings once and keeps them; force fetches them again. If the call
// throws, the earlier settings stay, because the assignment is not reached.
void TZVPrescriptionData::LoadPatientSettings(bool force)
{
    if (m_patientSettings && !force)
        return;
    m_patientSettings = FacadeProxy::Call(Session(), PrescSVFacade::GetPatientSettings, Party()->Patient().ID());
}

void TZVPrescriptionData::UpdateApoDosIndicator(QWidget& panel)
{
    // Uses the kept settings when there are any, so a change on the server shows here only after a
    // forced load.
    LoadPatientSettings(false);
    // Reset first, so that a patient without a settings row hides the panel and does not inherit
    // the previous value.
    m_apoDos = false;
    if (!m_patientSettings->IsEmpty()) {
        m_patientSettings->First();
        m_apoDos = m_patientSettings->FieldByName(kApoDos).AsBoolean();
    }
    panel.setVisible(m_apoDos);
}

void TZVPrescriptionData::EditPatientInfo()
{
    TZVEditPatientInfoMacroCommand command;
    command.SetModuleID(kModuleID);
    ExecuteCommand(this, command.GetCommandText());
}

// The text names the overview command with the parameters "graph", the pair that the factory in
// AddFrames turns into the graph frame.
QString TZVPrescriptionData::GraphCommandText()
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetParamsText(kGraphParams);
    return command.ToString();
}

QMenu* TZVPrescriptionData::GetMainMenu()
{
    return &MainMenu();
}

TZVNavigatorItem* TZVPrescriptionData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    // The entry goes under the casebook group whatever the container type, with the overview
    // action and the new-prescription action attached.
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), tr("Prescription (SV)"), m_viewPrescription,
                                    0, m_newPrescription);
}

QString TZVPrescriptionData::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    // Looks at the parameters alone, not at the command: "graph" gives the module caption followed
    // by "-Graph", in the user's language.
    if (ParamsOf(command) == kGraphParams)
        return Caption() + u'-' + tr("Graph");
    return Caption();
}

TModuleImage TZVPrescriptionData::GetModuleImage(const QString& commandName) const
{
    // The name of the forms mini panel selects the form image; every other name gets the module's
    // image.
    return {&ImageModule2().cxModules_32().Icons(), commandName == kFormsMini ? kFormImageIndex : OrgImageIndex()};
}

void TZVPrescriptionData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    TZVdaModule::GetModuleCommands(kind, list);
    const int index = list.Add(tr("Graph"), TModuleCommand::mcOverView);
    // Add takes just a caption and a command, so the parameters are set on the new entry
    // afterwards. Without them it would open the overview.
    list.GetItem(index).command->ParamCommand().SetParamsText(kGraphParams);
}

void TZVPrescriptionData::RenderDataRowPreview(IDataRow& target)
{
    TPrescriptionPreviews(Session(), OrgImageIndex()).RenderDataRow(target);
}

// Tells whether the prescription's address is on its prescriber's list of central pharmacies.
// Reads the current row, so the caller must have positioned the data set.
bool TZVPrescriptionData::IsCentralPharmacy(const DataSet& prescription) const
{
    TZVFrameData* frameData = FrameData();
    const int ownerDataId = prescription.FieldByName(kOwnedBy).AsInteger();
    // The service wants a user ID while the row holds a data ID; without frame data the data ID is
    // passed on unchanged.
    const int ownerUserId = frameData ? frameData->GetUserByDataID(ownerDataId).ID() : ownerDataId;
    const std::unique_ptr<DataSet> settings = FacadeProxy::Call(Session(), PrescSVFacade::GetPrescriberSettings, ownerUserId,
                                                                prescription.FieldByName(kUnitID).AsInteger());
    if (settings->IsEmpty())
        return false;
    settings->First();
    const QStringList central = settings->FieldByName(kCentralPharmacyList).AsString().split(QStringLiteral("\r\n"));
    const QString address = QString::number(prescription.FieldByName(kAddressID).AsInteger());
    // The list has one address ID per line. Whole trimmed lines are compared, so address 12
    // matches " 12 " but not "112".
    return std::any_of(central.begin(), central.end(), [&address](const QString& line) { return line.trimmed() == address; });
}

// Sends a stored prescription after checking it. False means that nothing was sent: no sender is
// installed, the row was not found, or the check found problems, which are shown to the user.
bool TZVPrescriptionData::SendDataRow(int dataRowID)
{
    IPrescriptionSending* sending = PrescriptionSending();
    if (!sending)
        return false;
    auto [prescription, drugs, articles] = FacadeProxy::Call(Session(), PrescSVFacade::GetPrescription, dataRowID);
    if (prescription->IsEmpty())
        return false;
    // The fields below, and those read in IsCentralPharmacy, come from the current row.
    prescription->First();
    TPrescriptionSendFacts facts;
    facts.dataRowId = prescription->FieldByName(kDataRowID).AsInteger();
    facts.patientId = prescription->FieldByName(kPatientID).AsInteger();
    facts.unitId = prescription->FieldByName(kUnitID).AsInteger();
    facts.ownedBy = prescription->FieldByName(kOwnedBy).AsInteger();
    facts.fee = prescription->FieldByName(kFee).AsInteger();
    facts.addressId = prescription->FieldByName(kAddressID).AsInteger();
    facts.specialForm = HasSpecialFormDrug(*drugs);
    // Makes a further service call for the prescriber's settings, so it comes after the early
    // returns.
    facts.centralPharmacy = IsCentralPharmacy(*prescription);
    const QString problems = sending->Check(facts);
    if (!problems.isEmpty()) {
        ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
        return false;
    }
    sending->Send(facts.dataRowId);
    // True means that the row was handed to Send; Send's own outcome is not examined here.
    return true;
}

bool RegisterPrescriptionModule()
{
    return RegisterModuleClass<TZVPrescriptionData>();
}

} // namespace qor

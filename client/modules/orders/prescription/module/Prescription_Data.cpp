#include "Prescription_Data.h"

#include "ControlHelpers.h"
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

const QString kGraphParams = QStringLiteral("graph");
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
    const std::unique_ptr<TRegItem> clone = tree->Clone(PrescriptionSettingsFolder());
    return clone && TZVPrescriptionSettings(clone.get()).GetLastPrescriptionPatID() == patientId;
}

bool HasSpecialFormDrug(DataSet& drugs)
{
    for (drugs.First(); !drugs.Eof(); drugs.Next())
        if (drugs.FieldByName(kFormType).AsString() == QLatin1String("S"))
            return true;
    return false;
}

TMedicationGraphCommand GraphCommand()
{
    return {TModuleCommand::mcOverView, TViewState::vsNone, kGraphParams};
}

} // namespace

TZVPrescriptionData::TZVPrescriptionData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus,
                    {.moduleId = kModuleID,
                     .caption = tr("Prescription (SV)"),
                     .imageIndex = kPrescriptionImageIndex,
                     .graphImageIndex = kGraphImageIndex,
                     .graph = GraphCommand(),
                     .newActionName = QStringLiteral("act07NewPrescription"),
                     .viewActionName = QStringLiteral("act07ViewPrescription"),
                     .graphActionName = QStringLiteral("act07ViewGraphPrescription"),
                     .menuTitleName = QStringLiteral("act00PrescriptionSV"),
                     .toolTip = tr("Prescription"),
                     .graphToolTip = tr("Prescription graph"),
                     .newMenuItemName = QStringLiteral("muNewPrescription"),
                     .menuName = QStringLiteral("PrescriptionSV1")})
{
    AddFrames();
}

TZVPrescriptionData::~TZVPrescriptionData() = default;

void TZVPrescriptionData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    const auto frame = [this](TPrescriptionFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return MakeFrame(kind, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcSettings, frame(TPrescriptionFrame::Settings));
    frames.AddFrame(TModuleCommand::mcView, frame(TPrescriptionFrame::View));
    frames.AddFrame(TModuleCommand::mcPatAttributes, frame(TPrescriptionFrame::PatientAttributes));
    frames.AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakeFrame(ParamsOf(command) == kGraphParams ? TPrescriptionFrame::Graph : TPrescriptionFrame::OverView, owner,
                         command);
    });
    frames.AddFrame(TModuleCommand::mcNew, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return MakeNewPrescription(owner, command);
    });
    AddEditFrames(frame(TPrescriptionFrame::Edit), frame(TPrescriptionFrame::DoseChange));
    AddPreviewFrame();
    frames.AddFramePart<TPatientCardView>(TModuleCommand::mcPatientPreView, [this](TPatientCardView& view) {
        TPrescriptionPreviews(Session(), OrgImageIndex()).AddPatientPreview(view, PartyPatientID());
    });
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    AddMiniPanels(tr("Current prescriptions"), tr("Prescription forms"), kMiniDefaultSize, PrescriptionMiniMaker::Get());
}

QWidget* TZVPrescriptionData::MakeFrame(TPrescriptionFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return PrescriptionFrameMakers::Make(frame, *this, owner, command);
}

QWidget* TZVPrescriptionData::MakeNewPrescription(QWidget* owner, const TZVOpenModuleCommand& command)
{
    if (Party() && LastPrescriptionWasFor(PartyPatientID()) &&
        ShowMessageDlg(tr("The patient you are about to prescribe for is the same as previous patient. Do you want to "
                          "continue ?"),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return nullptr;
    return MakeFrame(TPrescriptionFrame::Edit, owner, command);
}

void TZVPrescriptionData::LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId)
{
    TPrescriptionPreviews(Session(), OrgImageIndex()).LoadPreview(preview, dataRowId, -1);
}

void TZVPrescriptionData::LoadPatientSettings(bool force)
{
    if (m_patientSettings && !force)
        return;
    m_patientSettings = FacadeProxy::Call(Session(), PrescSVFacade::GetPatientSettings, PartyPatientID());
}

void TZVPrescriptionData::UpdateApoDosIndicator(QWidget& panel)
{
    LoadPatientSettings(false);
    m_apoDos = false;
    if (!m_patientSettings->IsEmpty()) {
        m_patientSettings->First();
        m_apoDos = m_patientSettings->FieldByName(kApoDos).AsBoolean();
    }
    ShowOnToolBar(&panel, m_apoDos);
}

void TZVPrescriptionData::EditPatientInfo()
{
    TZVEditPatientInfoMacroCommand command;
    command.SetModuleID(kModuleID);
    ExecuteCommand(this, command.GetCommandText());
}

QString TZVPrescriptionData::GraphCommandText()
{
    return MedicationGraphCommandText(kModuleID, GraphCommand());
}

TModuleImage TZVPrescriptionData::GetModuleImage(const QString& commandName) const
{
    return {&ImageModule2().cxModules_32().Icons(), commandName == kFormsMini ? kFormImageIndex : OrgImageIndex()};
}

void TZVPrescriptionData::RenderDataRowPreview(IDataRow& target)
{
    TPrescriptionPreviews(Session(), OrgImageIndex()).RenderDataRow(target);
}

bool TZVPrescriptionData::IsCentralPharmacy(const DataSet& prescription) const
{
    TZVFrameData* frameData = FrameData();
    const int ownerDataId = prescription.FieldByName(kOwnedBy).AsInteger();
    const int ownerUserId = frameData ? frameData->GetUserByDataID(ownerDataId).ID() : ownerDataId;
    const std::unique_ptr<DataSet> settings = FacadeProxy::Call(Session(), PrescSVFacade::GetPrescriberSettings, ownerUserId,
                                                                prescription.FieldByName(kUnitID).AsInteger());
    if (settings->IsEmpty())
        return false;
    settings->First();
    const QStringList central = settings->FieldByName(kCentralPharmacyList).AsString().split(QStringLiteral("\r\n"));
    const QString address = QString::number(prescription.FieldByName(kAddressID).AsInteger());
    return std::any_of(central.begin(), central.end(), [&address](const QString& line) { return line.trimmed() == address; });
}

bool TZVPrescriptionData::SendDataRow(int dataRowID)
{
    IPrescriptionSending* sending = PrescriptionSending();
    if (!sending)
        return false;
    auto [prescription, drugs, articles] = FacadeProxy::Call(Session(), PrescSVFacade::GetPrescription, dataRowID);
    if (prescription->IsEmpty())
        return false;
    prescription->First();
    TPrescriptionSendFacts facts;
    facts.dataRowId = prescription->FieldByName(kDataRowID).AsInteger();
    facts.patientId = prescription->FieldByName(kPatientID).AsInteger();
    facts.unitId = prescription->FieldByName(kUnitID).AsInteger();
    facts.ownedBy = prescription->FieldByName(kOwnedBy).AsInteger();
    facts.fee = prescription->FieldByName(kFee).AsInteger();
    facts.addressId = prescription->FieldByName(kAddressID).AsInteger();
    facts.specialForm = HasSpecialFormDrug(*drugs);
    facts.centralPharmacy = IsCentralPharmacy(*prescription);
    const QString problems = sending->Check(facts);
    if (!problems.isEmpty()) {
        ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
        return false;
    }
    return sending->Send(facts.dataRowId);
}

bool RegisterPrescriptionModule()
{
    return RegisterModule<TZVPrescriptionData>();
}

} // namespace qor

/*
 * Sets up the Danish prescription module and passes its work on. The constructor gives captions,
 * images and action names to the shared base and then fills the frame table, so that a command
 * later reaches MakeFrame and the maker installed for that frame. Previews go through a helper
 * object made for each call, and printing and sending through functions that get the party or its
 * frame data. The patient information is the one record kept here: it is loaded on demand and
 * replaced after the dialog is accepted.
 */
#include "PrescriptionDk_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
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

constexpr QSize kMiniDefaultSize{420, 100};
constexpr int kPrintoutCommentHelpContext = 27013;

// The constructor and GraphCommandText both take the command from here, so the graph action and
// the command text cannot drift apart. As a function it translates the caption at each call, not
// once at program start.
TMedicationGraphCommand GraphCommand()
{
    return {TModuleCommand::mcCustom1, TViewState::vsView, TZVPrescriptionDkData::tr("Graph")};
}

} // namespace

TZVPrescriptionDkData::TZVPrescriptionDkData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus,
                    {.moduleId = kModuleID,
                     .caption = tr("Prescription (DK)"),
                     .imageIndex = kPrescriptionImageIndex,
                     .graphImageIndex = kGraphImageIndex,
                     .graph = GraphCommand(),
                     .newActionName = QStringLiteral("act07NewPrescriptionDk"),
                     .viewActionName = QStringLiteral("act07ViewPrescriptionDk"),
                     .graphActionName = QStringLiteral("act07ViewGraphPrescriptionDk"),
                     .menuTitleName = QStringLiteral("act00PrescriptionDK"),
                     .toolTip = tr("Prescription (DK)"),
                     .graphToolTip = tr("Prescription graph (DK)"),
                     .newMenuItemName = QStringLiteral("muNewPrescriptionDk"),
                     .menuName = QStringLiteral("PrecriptionDK1")})
{
    // The table belongs to the base class, which is fully constructed by the time this body runs.
    AddFrames();
}

TZVPrescriptionDkData::~TZVPrescriptionDkData() = default;

void TZVPrescriptionDkData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // Adapts MakeFrame to the signature the table expects and leaves out the second widget. The
    // inner lambda is kept after AddFrames has returned, so it must hold the kind by value; a
    // reference would dangle.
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
    AddPreviewFrame();
    // Editing has two possible frames, chosen by the command's parameters, so it is not entered by
    // command kind alone like those above. One of the two is the same frame that mcNew opens.
    AddEditFrames(frame(TPrescriptionDkFrame::Edit), frame(TPrescriptionDkFrame::DoseChange));
    AddMiniPanels(tr("Current prescriptions (DK)"), tr("Prescription forms (DK)"), kMiniDefaultSize,
                  PrescriptionDkMiniMaker::Get());
}

QWidget* TZVPrescriptionDkData::MakeFrame(TPrescriptionDkFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return PrescriptionDkFrameMakers::Make(frame, *this, owner, command);
}

void TZVPrescriptionDkData::LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId)
{
    // The loaded row that FillPreview returns is not needed here and is freed at once.
    FillPreview(preview, dataRowId, -1);
}

TPrescriptionDkPreviews TZVPrescriptionDkData::Previews() const
{
    // Made anew at each call, so it works with the session the module has at that moment.
    return TPrescriptionDkPreviews(Session(), OrgImageIndex(), kFormImageIndex);
}

std::unique_ptr<DataSet> TZVPrescriptionDkData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    return Previews().LoadPreview(preview, dataRowId, version);
}

void TZVPrescriptionDkData::SetPreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isPrescription) const
{
    Previews().SetPreviewHeader(preview, row, isPrescription);
}

void TZVPrescriptionDkData::RenderDataRowPreview(IDataRow& target)
{
    Previews().RenderDataRow(target);
}

bool TZVPrescriptionDkData::PrintPrescriptions(const QString& reportName, DataSet& prescriptions, bool directPrint)
{
    // The question for a comment is passed as a callback, so it appears only if the printing code
    // calls it. The party is dereferenced here, so one must be set before printing.
    return PrintPrescriptionsDk(*Party(), reportName, prescriptions, directPrint, [] {
        return AskPrintoutComment(nullptr, {QStringLiteral("ZVFormPrescDkComm"), kPrintoutCommentHelpContext});
    });
}

void TZVPrescriptionDkData::LoadPatientInfo(bool reload)
{
    // The test is on the pointer, not on the number of rows: an empty result counts as loaded, and
    // a patient without information is not asked for again each time. If the call throws, the
    // assignment does not happen and the former record stays.
    if (m_patientInfo && !reload)
        return;
    m_patientInfo = FacadeProxy::Call(Session(), PrescDkFacade::GetPatientInfo, PartyPatientID());
}

void TZVPrescriptionDkData::ShowPatientInfoDialog(QWidget* toolBar)
{
    TZVPrescDkPatientInfo dialog(Session(), PartyPatientID(), toolBar);
    dialog.Load();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The record is reloaded before the repaint and the notification, so whoever reacts to either
    // reads the new information through GetPatientInfo.
    LoadPatientInfo(true);
    if (toolBar)
        toolBar->update();
    PostModuleNotify(kPatientInfoSaved);
}

QString TZVPrescriptionDkData::GraphCommandText()
{
    return MedicationGraphCommandText(kModuleID, GraphCommand());
}

bool TZVPrescriptionDkData::SendDataRow(int dataRowID)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return false;
    // An empty text means that the form was sent; any other text is the list of problems for the
    // user. Without frame data the method has already answered false, with no message.
    const QString problems = SendPrescriptionFormDk(*frameData, dataRowID, true);
    if (problems.isEmpty())
        return true;
    ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
    return false;
}

bool RegisterPrescriptionDkModule()
{
    return RegisterModule<TZVPrescriptionDkData>();
}

} // namespace qor

/*
 * Runs the patient selection dialog and hands its result to the framework. The finder class at the
 * end sets up an implementor, calls Execute and then ReadSelection, which copies the choice out of
 * the dialog that the implementor keeps as a member. Before it succeeds, Execute passes each
 * chosen patient through the double registration check, which may swap the patient's ID for the
 * master's directly in the dialog's selection. The default casebook is read before the dialog
 * opens and stored after it is accepted, when that option is on.
 */
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "ufrmSelectPatient.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "OpenModuleCommand.h"
#include "PatientFinder.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "uFormDoubbleRegDia.h"

namespace qor {

namespace {

constexpr quint8 kDoubleRegisteredMark = 3;
constexpr int kConfirmed = 1;
constexpr int kCancelled = 2;

// Zero and above count as a choice; below zero only kPatientAdmJournalTypeId can, so other
// negatives make Execute try the default casebook or preset nothing.
bool IsCasebookChoice(int journalTypeID)
{
    return journalTypeID >= 0 || journalTypeID == kPatientAdmJournalTypeId;
}

// The master's name, a blank and its code number, or its birth date for code-number type "B".
QString MasterText(const DataSet& master)
{
    const QString identity = master.FieldByName(QStringLiteral("CodeNumberType")).AsString() != QLatin1String("B")
                                 ? master.FieldByName(QStringLiteral("CodeNumber")).AsString().trimmed()
                                 : DateToShortStr(false, master.FieldByName(QStringLiteral("BirthDate")).AsDateTime());
    return master.FieldByName(QStringLiteral("Name")).AsString() + u' ' + identity;
}

} // namespace

TGetPatientInterfaceImplementor::TGetPatientInterfaceImplementor() = default;

TGetPatientInterfaceImplementor::~TGetPatientInterfaceImplementor() = default;

// An empty document clears the attributes but leaves the search text as it was; a filled one
// replaces it with the patient's code number.
void TGetPatientInterfaceImplementor::SetPatientAttributes(const OptionalPatientAttributes& document)
{
    m_patientAttributes = document;
    if (document)
        m_searchText = document->Patient().CodeNumber();
}

// Without settings the default becomes -1, the same value SaveDefaultJournalTypeID tests for. The
// unit is asked for only when settings exist, which implies a frame data, so SessionFrameData
// cannot throw here.
void TGetPatientInterfaceImplementor::LoadDefaultJournalTypeID()
{
    const std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    m_defaultJournalTypeID = settings ? settings->GetDefaultCasebookID(SessionFrameData().UnitID()) : -1;
}

// Stores the casebook only when the loaded default was -1, so a default the user already has is
// not overwritten. Relies on LoadDefaultJournalTypeID having run first.
void TGetPatientInterfaceImplementor::SaveDefaultJournalTypeID()
{
    std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    if (m_defaultJournalTypeID == -1 && settings)
        settings->SetDefaultCasebookID(SessionFrameData().UnitID(), m_journalTypeID);
}

bool TGetPatientInterfaceImplementor::Execute()
{
    if (m_selectedPatients.isEmpty())
        m_selectedPatients = {-1};
    if (m_useDefaultJournalTypeID)
        LoadDefaultJournalTypeID();
    const int viewMode = SelectPatientViewMode(m_patientListVisible, m_journalSelectVisible);
    if (viewMode == 0)
        return false;

    // Kept as a member because ReadSelection and GetCommandID still read from the dialog after
    // Execute has returned.
    m_dialog = std::make_unique<TfrmSelectPatient>(nullptr, SelectPatientPositionKey(viewMode));
    TfrmSelectPatient& dialog = *m_dialog;
    dialog.SetPatientAttributes(m_patientAttributes);
    // A casebook set on this object goes before the user's default; when neither is a casebook
    // choice, the dialog gets no preset.
    if (IsCasebookChoice(m_journalTypeID))
        dialog.SetPresetJournalTypeID(m_journalTypeID);
    else if (IsCasebookChoice(m_defaultJournalTypeID))
        dialog.SetPresetJournalTypeID(m_defaultJournalTypeID);
    dialog.SetJournalSelectVisible(m_journalSelectVisible);
    dialog.SetPatientListVisible(m_patientListVisible);
    dialog.SetPresetSearchText(m_searchText);
    dialog.SetSelectedPatients(m_selectedPatients);
    dialog.SetPreviewShortCut(m_previewShortCut);
    if (m_patientListVisible)
        AddModulePages(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    bool result = false;
    // A reference, not a copy: IDs replaced in the loop land in the dialog's own selection, where
    // ReadSelection finds them.
    TDynIntegerArray& chosen = dialog.PresetSelection();
    for (int index = 0; index < chosen.size(); ++index) {
        int patientID = chosen.at(index);
        if (patientID < 0)
            continue;
        // Name and mark are fetched before the check, since the check may change patientID to the
        // master's.
        const QString name = dialog.GetPatientName(patientID);
        const quint8 mark = dialog.GetDoubleRegistration(patientID);
        // One cancelled question ends the whole run, even if earlier patients were confirmed, and
        // the default casebook is not stored.
        if (CheckDoubleRegistration(patientID, mark, name) == kCancelled)
            return false;
        chosen[index] = patientID;
        m_journalTypeID = dialog.GetJournalTypeID();
        result = true;
    }
    if (m_useDefaultJournalTypeID)
        SaveDefaultJournalTypeID();
    return result;
}

// A page from every module of "My work" that offers a patient search.
void TGetPatientInterfaceImplementor::AddModulePages(TfrmSelectPatient& dialog) const
{
    for (TZVdaModule* module : SessionFrameData().GetMainContainerModules()) {
        if (!module || !(module->ModuleContexts() & kContextPatientSearch) || module->ModuleID() == TModuleID::miNone)
            continue;
        TZVOpenModuleCommand command;
        command.Clear();
        command.SetModuleID(int(module->ModuleID()));
        command.SetCommand(TModuleCommand::mcGetPatient);
        QWidget* frame = nullptr;
        // The dialog is passed as owner and the module returns its frame through the second
        // argument. A frame that is not a patient search page is deleted here; when none was
        // created, the delete acts on null and does nothing.
        module->CreateFrameForCommand(&dialog, frame, command);
        if (auto* page = qobject_cast<TZVGetPatientFrame*>(frame))
            dialog.AddPage(page, page->IsFirstPage());
        else
            delete frame;
    }
}

// Does nothing before Execute has created a dialog. With the patient list hidden, the selected
// patients stay as they were and only the casebook is taken over.
void TGetPatientInterfaceImplementor::ReadSelection()
{
    if (!m_dialog)
        return;
    if (m_patientListVisible)
        m_selectedPatients = m_dialog->PresetSelection();
    m_journalTypeID = m_dialog->GetJournalTypeID();
}

TCommandIDRec TGetPatientInterfaceImplementor::GetCommandID() const
{
    return m_dialog ? m_dialog->ChosenMacro() : TCommandIDRec();
}

// Changes patientID in place. For example, if patient 120 carries the mark, has master 45 and the
// user picks the master, patientID becomes 45 and kConfirmed is returned. Patients without the
// mark are confirmed without a question.
int TGetPatientInterfaceImplementor::CheckDoubleRegistration(int& patientID, quint8 mark, const QString& name)
{
    TZVFrameData& frameData = SessionFrameData();
    if (mark == kDoubleRegisteredMark) {
        TFormDoubbleRegDia question;
        question.SetChildText(name);
        const std::unique_ptr<DataSet> master = FacadeProxy::Call(frameData.Facade(), EditPatientFacade::GetDoubleRegMaster,
                                                                  patientID);
        // With no master found the question is still asked, but without a master text, and
        // accepting it keeps the patient's own ID.
        const bool hasMaster = !master->IsEmpty();
        if (hasMaster) {
            master->First();
            question.SetMasterText(MasterText(*master));
        }
        if (question.exec() != QDialog::Accepted)
            return kCancelled;
        if (hasMaster && question.IsMasterChosen())
            patientID = master->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    // Comes after the possible swap, so the master is registered as the recent patient when it was
    // chosen.
    if (patientID >= 0)
        FacadeProxy::Call(frameData.Facade(), GetPatientFacade::RegisterRecentPatient, patientID, frameData.UnitID());
    return kConfirmed;
}

namespace {

// The find-patient dialog as the framework's patient finder.
class TDialogPatientFinder final : public PatientFinder {
public:
    std::optional<TDynIntegerArray> ChoosePatients(bool offerNewPatient) override
    {
        return ChoosePatientsWith({.offerNewPatient = offerNewPatient});
    }

    std::optional<TDynIntegerArray> ChoosePatientsFor(const PatientAttributes::TXMLPatientAttributes& patient) override
    {
        return ChoosePatientsWith({.offerNewPatient = true, .patient = patient});
    }

    std::optional<TDynIntegerArray> ChoosePatientsWith(const PatientFinderOptions& options) override
    {
        // A new implementor for each search, so no selection, search text or casebook carries over
        // from the one before.
        TGetPatientInterfaceImplementor finder;
        finder.SetPatientListVisible(options.patientListVisible);
        finder.SetRegNewPatVisible(options.offerNewPatient);
        finder.SetJournalSelectVisible(options.journalSelectVisible);
        finder.SetUseDefaultJournalTypeID(options.useDefaultJournalTypeId);
        finder.SetPatientAttributes(options.patient);
        if (!finder.Execute())
            return std::nullopt;
        finder.ReadSelection();
        return finder.GetSelectedPatients();
    }
};

} // namespace

// The finder is static because its address is handed out and has to stay valid after this function
// returns.
bool RegisterPatientFinder()
{
    static TDialogPatientFinder finder;
    return InstallPatientFinder(&finder) == nullptr;
}

} // namespace qor

/*
 * Connects talons to the surrounding application: it registers actions, menus, frames and mini
 * panels, reacts to bus messages, and opens the talon editor by sending command texts. What a
 * casebook or "My work" gets is decided from the party's container type, mostly at the moment a
 * frame or menu is requested. Three values are kept between messages: the default contact type,
 * whether the popup may still appear, and the number of open talons. StartMessages and the
 * settings notification load the popup flag, while attaching to a casebook list and the
 * talon-saved notification refresh the count that NewTalonExecute checks.
 */
#include "Talon_Data.h"

#include "BusFlags.h"
#include "DateUtils.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DefinedMacroCommands.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "MessageDialogs.h"
#include "ModuleMenuItem.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "TalonCodes.h"
#include "TalonPopupForm.h"
#include "TalonLvFacade.h"
#include "TalonSettings.h"
#include "Talon_Edit.h"
#include "Talon_Mini.h"
#include "Talon_OverView.h"
#include "Talon_OverViewUser.h"
#include "Talon_PatientAttributes.h"
#include "Talon_Settings.h"
#include "Talon_View.h"
#include "ZVModuleFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QLocale>

namespace qor {

namespace {

// A set flag is written as "-1", not "1"; the Emergency parameter of the editor command uses this
// form.
QString BooleanText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// A null date becomes empty text, so the preview row of a talon without an end date has no value.
QString DayText(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

// "code, name" of a diagnosis.
QString CodeAndName(const QString& code, const QString& name)
{
    // The code is trimmed so that padding does not end up before the comma: "J06 " and "Cold" give
    // "J06, Cold".
    return code.trimmed() + QStringLiteral(", ") + name;
}

// "Manipulation:", with the count in parentheses from 2 on.
QString ManipulationCaption(int count)
{
    const QString caption = TZVTalonData::tr("Manipulation:");
    return count >= 2 ? caption + QStringLiteral(" (%1)").arg(count) : caption;
}

} // namespace

// Some initialisers use members set by others: m_new needs m_casebookActions, m_view needs
// m_commonActions, and m_newMenuItem needs m_new. Members are initialised in the order the class
// declares them, so that order must keep the action lists first and the menu item after m_new.
TZVTalonData::TZVTalonData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus), m_commonActions(AddActionList(QStringLiteral("ActionManager1"))),
      m_casebookActions(AddActionList(QStringLiteral("ActionManagerCasebook"))),
      m_userActions(AddActionList(QStringLiteral("ActionManagerUser"))),
      m_new(AddModuleAction(m_casebookActions, QStringLiteral("act07NewTalon"), tr("Talon"), kImageIndex, TActionCategory::New,
                            [this] { NewTalonExecute(); })),
      m_view(AddModuleAction(m_commonActions, QStringLiteral("act0FViewTalon"), tr("Talon"), kImageIndex,
                             TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_newMenuItem(AddModuleMenuItem(MenuCreate(), QStringLiteral("muNewTalon"), m_new))
{
    // A new talon needs a patient: "My work" offers only the overview.
    for (TZVActionManager* list : {&m_casebookActions, &m_userActions})
        list->LinkActionList(m_commonActions);
    SetContainerActions(ContainerType::ctCasebook, m_casebookActions);
    SetContainerActions(ContainerType::ctUser, m_userActions);
    AddModuleMenuItem(MenuVisa(), QStringLiteral("muViewTalon"), m_view);
    m_new->setToolTip(tr("New talon"));
    m_view->setToolTip(tr("Talon overview"));
    // Starts at -1 so that an overlay call which sets no index can be recognised; the plain module
    // image is used then.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    SetCaption(tr("Talon"));
    SetMessageFlags(kBusFlags);
    Frames().AddFrame<TfrmTalonEdit>(TModuleCommand::mcNew);
    // Runs each time an edit frame is requested, not during construction. The default contact type
    // is read before the frame is created, so the frame can already find the current value;
    // without a party the earlier value stays.
    Frames().AddFrame(TModuleCommand::mcEdit, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        if (Party())
            ReadDefaultContactType(Party()->CareLiable().DataID(), SessionFrameData().UnitID());
        return new TfrmTalonEdit(owner);
    });
    // "My work" lists the unit's talons, a casebook the patient's.
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        // The container type is looked up when the frame is created. Without a party the casebook
        // overview is the fallback; the mini panel below chooses in the same way.
        if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
            return new TfrmTalonOverViewUser(owner);
        return new TfrmTalonOverView(owner);
    });
    Frames().AddFrame<TfrmTalonView>(TModuleCommand::mcView);
    Frames().AddFrame<TfrmTalonPatientAttributes>(TModuleCommand::mcPatAttributes);
    Frames().AddFrame<TZVTalonSettingsFrame>(TModuleCommand::mcSettings);
    // "My work" counts the unit's talons, a casebook lists the patient's.
    Frames().AddMiniPanel(QStringLiteral("0"), tr("Talon"), [this](QWidget* owner, TZVBusDispatcher& events) -> QWidget* {
        if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
            return new TfrmTalonMiniUser(owner, events);
        return new TfrmTalonMini(owner, events);
    });
}

FacadeSession TZVTalonData::Session() const
{
    return PartySession(Party());
}

// Builds the command that opens the editor. Only kContinueTalonKind yields an edit command with
// the talon's id and start date; any other kind yields a new talon, and talonId and startDate are
// ignored. A new talon with contact type 1 and the emergency mark carries ContactType "1" and
// Emergency "-1".
QString TalonEditorCommandText(int kind, int contactType, const QString& startDate, const QString& talonId, bool emergency)
{
    const QList<std::pair<QString, QString>> common{{QStringLiteral("ContactType"), QString::number(contactType)},
                                                    {QStringLiteral("Emergency"), BooleanText(emergency)}};
    if (kind == TZVTalonData::kContinueTalonKind)
        return ModuleCommandText(TZVTalonData::kModuleID, TModuleCommand::mcEdit, TViewState::vsEdit, -1,
                                 QList<std::pair<QString, QString>>{{QStringLiteral("TALONGUID"), talonId},
                                                                    {QStringLiteral("Continue"), QStringLiteral("Continue")},
                                                                    {QStringLiteral("StartDate"), startDate}} +
                                     common);
    return ModuleCommandText(TZVTalonData::kModuleID, TModuleCommand::mcNew, TViewState::vsNew, -1, common);
}

void TZVTalonData::OpenTalonEditor(int kind, int contactType, const QString& startDate, const QString& talonId, bool emergency)
{
    ExecuteCommand(this, TalonEditorCommandText(kind, contactType, startDate, talonId, emergency));
}

void TZVTalonData::OpenTalonPatientInfo()
{
    TZVEditPatientInfoMacroCommand command;
    command.SetModuleID(kModuleID);
    ExecuteCommand(this, command.GetCommandText());
}

// Fetches the count for the current patient and unit and keeps it for NewTalonExecute; the result
// tells whether at least one talon is open.
bool TZVTalonData::RefreshOpenTalonCount()
{
    m_openTalonCount = FacadeProxy::Call(Session(), TalonLvFacade::GetOpenTalonCount, PartyPatientID(), Session().unitId);
    return m_openTalonCount > 0;
}

std::unique_ptr<DataSet> TZVTalonData::TalonVersions(const QString& talonId) const
{
    return FacadeProxy::Call(Session(), TalonLvFacade::GetTalonVersions, talonId);
}

// Fills the preview with one talon and returns its main row, so that the caller can read further
// fields without a second fetch. The row may be empty; the preview then gets no content from here.
std::unique_ptr<DataSet> TZVTalonData::RenderTalonPreview(TfrmPreViewRich& preview, const QString& talonId, int version)
{
    using namespace TalonLvFacade::Fields;
    // Version -1 asks for the talon itself, any other number for that stored version. Both calls
    // deliver the same four data sets. They are fetched before BeginLoad, so an exception from the
    // call leaves the preview untouched.
    auto [row, manipulations, groups,
          diagnoses] = version == -1
                           ? FacadeProxy::Call(Session(), TalonLvFacade::GetTalon, talonId, Session().unitId)
                           : FacadeProxy::Call(Session(), TalonLvFacade::GetTalonVersion, talonId, version, Session().unitId);
    row->First();
    preview.BeginLoad();
    if (!row->IsEmpty()) {
        TZVPanelHead& head = *preview.Head();
        head.SetCols(2);
        head.SetImageIndex(kImageIndex);
        head.GetColumn(0)->SetText(tr("Talon"));
        // Without frame data the owner cannot be resolved to a user, and the second head column is
        // left unset.
        if (TZVFrameData* frameData = FrameData())
            head.GetColumn(1)->SetText(frameData->GetUserByDataID(row->FieldByName(kOwnedBy).AsInteger()).Initial());
        preview.SetDeleted(row->FieldByName(kDeleted).AsBoolean());
        preview.AddTextRow(tr("Start date:"), DayText(row->FieldByName(kStartDate)));
        preview.AddTextRow(tr("End date:"), DayText(row->FieldByName(kEndDate)));
        preview.AddTextRow(tr("Main diagnose:"),
                           CodeAndName(row->FieldByName(kDiagnoseCode).AsString(), row->FieldByName(kDiagnose).AsString()));
        for (diagnoses->First(); !diagnoses->Eof(); diagnoses->Next())
            preview.AddTextRow(tr("Diagnose:"),
                               CodeAndName(diagnoses->FieldByName(kCode).AsString(), diagnoses->FieldByName(kName).AsString()));
        // The data set is read only for code and count; the name comes from the code table, which
        // therefore has to be ready before the FindName calls in this loop.
        EnsureTalonManipulations();
        for (manipulations->First(); !manipulations->Eof(); manipulations->Next()) {
            const QString code = manipulations->FieldByName(kCode).AsString();
            preview.AddTextRow(ManipulationCaption(manipulations->FieldByName(kCount).AsInteger()),
                               CodeAndName(code, TalonManipulations->FindName(code)));
        }
        for (groups->First(); !groups->Eof(); groups->Next())
            preview.AddTextRow(tr("PatientGroup:"), TalonPatientGroups->FindName(groups->FieldByName(kCode).AsString()));
    }
    preview.EndLoad();
    // row is a structured binding, which is not moved implicitly on return, and a unique_ptr
    // cannot be copied; without std::move this would not compile.
    return std::move(row);
}

void TZVTalonData::ReadDefaultContactType(int userDataId, int unitId)
{
    // The settings object works on the raw pointer, so item has to live until the contact type is
    // read. When there is no item, m_defaultContactType keeps its previous value.
    const std::unique_ptr<TRegItem> item = GetTalonSettingsItem(SessionFrameData(), userDataId, unitId);
    if (item)
        m_defaultContactType = TZVTalonSettings(item.get()).ContactType();
}

// Sets the popup flag from the settings, or to false when there are none. Since DoDataRowAdded
// clears the flag, this call is also what allows the popup to appear again.
void TZVTalonData::ReadShowTalonDialog()
{
    TRegItem* settings = SessionFrameData().Settings();
    m_showTalonDialog = settings && TZVTalonSettings(&TalonSettingsItem(*settings)).AutoPopup();
}

void TZVTalonData::StartMessages()
{
    TZVdaModuleOf::StartMessages();
    ReadShowTalonDialog();
}

// Decides whether a newly added row leads to the talon question. Rows of this module and of
// contacts never do, and a diagnosis does not while m_editorOpen is set. These returns come before
// the flag is cleared, so an ignored row does not use up the one popup.
void TZVTalonData::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (senderModuleID == kModuleID || senderModuleID == TModuleID::miContact ||
        (senderModuleID == TModuleID::miDiagnose && m_editorOpen))
        return;
    if (!m_showTalonDialog || !Party())
        return;
    // Cleared before the popup opens, because exec runs its own event loop and another row added
    // meanwhile would otherwise open a second popup. It stays cleared until ReadShowTalonDialog
    // runs again, even if the user cancels.
    m_showTalonDialog = false;
    // A failed fetch of the open talons is shown and no dialog follows.
    ReportingFailures([this] { ShowTalonPopup(); });
}

void TZVTalonData::ShowTalonPopup()
{
    ReadDefaultContactType(Party()->CareLiable().DataID(), SessionFrameData().UnitID());
    TFormTalonPopup popup;
    // The patient has to be set before the talons are loaded. If loading throws, exec is never
    // reached and the error goes to the ReportingFailures wrapper in DoDataRowAdded.
    popup.SetPatientID(PartyPatientID());
    popup.LoadOpenTalons(Session());
    popup.SetContactType(m_defaultContactType);
    const int result = popup.exec();
    // The dialog result doubles as the kind of command, so the two kind constants must equal the
    // results with which the popup's New and Continue buttons close it. Any other result, such as
    // a cancel, opens nothing.
    if (result == kNewTalonKind || result == kContinueTalonKind)
        OpenTalonEditor(result, popup.ContactType(), popup.ChosenStartDate(), popup.ChosenTalonID(), popup.Emergency());
}

void TZVTalonData::NewTalonExecute()
{
    // Uses the stored count without a new fetch. One open talon does not ask; from two on the user
    // has to confirm, and anything but Yes stops.
    if (m_openTalonCount > 1) {
        const ModalResult answer = Dialogs().ShowMessage(
            {.caption = QString(),
             .text = tr("Patient already has %1 open talons. Do you want to continue?").arg(m_openTalonCount),
             .type = MsgDlgType::mtWarning,
             .buttons = mbYes | mbNo,
             .defaultButton = mbNo});
        if (answer != mrYes)
            return;
    }
    OpenTalonEditor(kNewTalonKind, m_defaultContactType, QString(), QString(), false);
}

void TZVTalonData::DoModuleNotify(int value)
{
    TZVdaModuleOf::DoModuleNotify(value);
    // Saved settings take effect at once: the popup flag is read anew, so a popup that was already
    // shown can come up once more.
    if (value == kSettingsSavedNotify)
        ReadShowTalonDialog();
    if (value != kTalonSavedNotify)
        return;
    // The count is fetched before the button is updated, so the update does not run against the
    // number from before the save.
    RefreshOpenTalonCount();
    m_moduleButton.Update();
}

void TZVTalonData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModuleOf::AttachModuleList(list);
    // The base class is told about every list, including null. The count is fetched and the button
    // attached only for a casebook.
    if (!list || !Party() || Party()->GetContainerType() != ContainerType::ctCasebook)
        return;
    RefreshOpenTalonCount();
    m_moduleButton.Attach(*list, *m_view);
}

QMenu* TZVTalonData::GetMainMenu()
{
    // Creating a talon needs a patient, so the entry is removed for "My work" and when there is no
    // party. It is not added back here, though a repeated call does no harm.
    if (!Party() || Party()->GetContainerType() == ContainerType::ctUser)
        MenuCreate().removeAction(m_newMenuItem);
    return &MainMenu();
}

// Places the overview action by the given context, not by the party: under administration for "My
// work", under patient administration for casebooks and patient administration. Other contexts get
// no item, so callers must expect nullptr.
TZVNavigatorItem* TZVTalonData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    switch (context) {
    case ContainerType::ctUser:
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), QString(), m_view, -1, nullptr);
    case ContainerType::ctCasebook:
    case ContainerType::ctPatientAdm:
        return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), QString(), m_view, -1, nullptr);
    default:
        return nullptr;
    }
}

TZVTalonData& TalonModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVTalonData>(frame);
}

bool RegisterTalonModule()
{
    // The static initialiser runs once, however often this is called, and creates the code tables
    // before the module is registered. Its value is always true, so the result is that of
    // RegisterModule, which runs on each call.
    static const bool tablesCreated = [] {
        CreateTalonCodeTables();
        return true;
    }();
    return tablesCreated && RegisterModule<TZVTalonData>();
}

} // namespace qor

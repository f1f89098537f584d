/*
 * Puts the SMS module into the application and holds the record helpers that its frames share. The
 * constructor creates the actions first, because the menu entries refer to them, and then maps
 * commands to frames. A command opens its frame, which loads and stores records through the
 * functions below. Saving and deleting both end in SaveSMS, which passes the record's pending
 * changes to the facade, so a failing server call is handled the same way for both.
 */
#include "SMS_Data.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "FrameDataWaitScope.h"
#include "DateUtils.h"
#include "FacadeErrors.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "SMS_Commands.h"
#include "SMS_Edit.h"
#include "SMS_Mini.h"
#include "SMS_OverView.h"
#include "SMS_Rules.h"
#include "SMS_Settings.h"
#include "SMS_View.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

namespace qor {

namespace {

constexpr int kSmsServiceMissingCode = 196;

QString Text(const DataSet& record, const char* field)
{
    return record.FieldByName(QString::fromLatin1(field)).AsString();
}

} // namespace

TZVSMSData::TZVSMSData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("SMS"));
    m_newSMS = AddModuleAction(QStringLiteral("act0FNewSMS"), tr("SMS"), kModuleImage, TActionCategory::New,
                               [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); });
    int orgImageIndex = OrgImageIndex();
    ImageModule2().ApplyModuleOverlay(*m_newSMS, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex);
    m_viewSMS = AddModuleAction(QStringLiteral("act0FViewSMS"), tr("SMS"), kModuleImage, TActionCategory::OverView,
                                [this] { RunModuleCommand(TModuleCommand::mcOverView); });
    // Builds its command by hand because it has to carry kPasteLinkParam, which
    // TfrmSMSEdit::ReadCommand looks for to take the patient from a link. The command is mcEdit
    // but the view state is vsNew, and the editor goes by the view state, so it starts a new
    // record instead of loading one.
    m_sendToSMS = AddModuleAction(QStringLiteral("act4CSendToSMS"), tr("New SMS"), kModuleImage, [this] {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(kModuleID));
        command.SetCommand(TModuleCommand::mcEdit);
        command.ParamCommand().SetViewState(TViewState::vsNew);
        command.ParamCommand().SetParamsText(QString::fromLatin1(kPasteLinkParam));
        ExecuteCommand(this, command.ToString());
    });
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewSMS"), m_newSMS);
    AddCategoryMenuItem(QStringLiteral("muViewSMS"), m_viewSMS);
    SetMenuCategories(
        {{.number = kMenuCategoryCommunication, .containers = {ContainerType::ctUser}}, {.number = kMenuCategoryOther}});

    Frames().AddMiniPanel<TfrmSMSMini>(QStringLiteral("0"), tr("SMS"));
    Frames().AddFrame<TZVSMSSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmSMSOverView>(TModuleCommand::mcOverView);
    Frames().AddFrame<TfrmSMSEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmSMSEdit>(TModuleCommand::mcEdit);
    Frames().AddFrame<TfrmSMSView>(TModuleCommand::mcView);
    // Without an id the frame is returned empty and no facade call is made.
    Frames().AddFrame(TModuleCommand::mcPreView, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        auto* preview = new TfrmPreViewRich(owner);
        const QString id = FirstParamValue(command.ParamCommand().ParamList());
        if (!id.isEmpty())
            RenderSMSPreview(*preview, id);
        return preview;
    });
}

TZVNavigatorItem* TZVSMSData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    const int group = context == ContainerType::ctUser ? ngCommunication : ngOther;
    return navigator->AddModuleItem(group, ModuleIDToInt(kModuleID), QString(), m_viewSMS, 0, m_newSMS);
}

// Only the service-missing code is turned into a message and then counts as success, so the caller
// goes on as after a normal save. Any other EOleException is rethrown unchanged and skips the
// caller's remaining steps.
bool SaveSMS(DataSet& record, bool send)
{
    try {
        CallSMS(SMSFacade::SaveSMS, FacadeDelta(record), send);
    } catch (const EOleException& error) {
        if (FacadeErrorCode(error.ErrorCode()) != kSmsServiceMissingCode)
            throw;
        ShowMessageDlg(QObject::tr("Address for SMS-service not found"), MsgDlgType::mtInformation, mbOK);
    }
    return true;
}

// Deletes in two steps: the fetched record is marked deleted locally, then SaveSMS passes that
// change on with send off. An unknown id gives an empty record, and the call still returns true
// without saving anything.
bool DeleteSMS(const QString& id)
{
    auto record = CallSMS(SMSFacade::GetSMS, id);
    if (!record->IsEmpty()) {
        record->Delete();
        SaveSMS(*record, false);
    }
    return true;
}

QString FormatSMSPatient(const QString& patientName, const QString& codeNumber, const QString& codeNumberType,
                         const QDateTime& birthDate)
{
    return FormatCodeNumber(codeNumber, codeNumberType, birthDate) + u' ' + patientName;
}

QString FormatSMSPatient(const DataSet& record)
{
    return FormatSMSPatient(Text(record, "PatientName"), Text(record, "CodeNumber"), Text(record, "CodeNumberType"),
                            record.FieldByName(QStringLiteral("BirthDate")).AsDateTime());
}

QString SMSReceiverText(const DataSet& record)
{
    return SMSReceiverText(record.FieldByName(QStringLiteral("ReceiverType")).AsInteger(), Text(record, "Description"));
}

// The record is fetched before BeginLoad, so a failing call leaves the preview's old content
// alone. An empty record still gets the heading but no rows, and it is returned all the same, so
// callers have to test it themselves.
std::unique_ptr<DataSet> RenderSMSPreview(TfrmPreViewRich& preview, const QString& id)
{
    const TFrameDataWaitScope wait;
    auto record = CallSMS(SMSFacade::GetSMS, id);
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(2);
    head.SetModuleImage(TZVSMSData::kModuleImage);
    head.GetColumn(1)->SetText(QObject::tr("SMS"));
    if (!record->IsEmpty()) {
        // Counting up as rows are written keeps optional rows from leaving gaps: "SMS:" lands in
        // row 4 with a patient and in row 3 without one.
        int row = 0;
        preview.SetTextRow(row++, QObject::tr("Created:"),
                           DateTimeToShortStr(record->FieldByName(QStringLiteral("Created")).AsDateTime()));
        preview.SetTextRow(row++, QObject::tr("To:"), SMSReceiverText(*record));
        preview.SetTextRow(row++, QObject::tr("Phone number:"), Text(*record, "PhoneNumber"));
        if (record->FieldByName(QStringLiteral("PatientID")).AsInteger() >= 1)
            preview.SetTextRow(row++, QObject::tr("Regarding patient:"), FormatSMSPatient(*record));
        preview.SetTextRow(row++, QObject::tr("SMS:"), Text(*record, "SMS"));
        if (!Text(*record, "Comment").isEmpty())
            preview.SetTextRow(row++, QObject::tr("Comment:"), Text(*record, "Comment"));
    }
    preview.EndLoad();
    return record;
}

// Catches Exception and nothing else. Steps after the failing one inside the command are skipped,
// which is how a failed save in the editor also prevents the frame from closing.
void RunReportingErrors(const std::function<void()>& command)
{
    try {
        command();
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
    }
}

bool RegisterSMSModule()
{
    return RegisterModule<TZVSMSData>();
}

} // namespace qor

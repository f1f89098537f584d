/*
 * Fetches stays through the facade and turns them into previews, printed cards and lists, and sets
 * up the module's actions, frames and mini panels. The party's container decides the rest:
 * captions, the overview class and the mini panels allowed all depend on whether it is the user's
 * own work or a patient's. Units and users are looked up by ID in the session's frame data, and an
 * empty result makes the preview leave that row out. Printing first copies the stays into a
 * separate set with readable texts, which moves the caller's cursor.
 */
#include "InPatient_Data.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "InPatient_Edit.h"
#include "InPatient_MiniPatAll.h"
#include "InPatient_MiniPatCurrent.h"
#include "InPatient_MiniUser.h"
#include "InPatient_OverView.h"
#include "InPatient_OverView_User.h"
#include "InPatient_PlugIn.h"
#include "InPatient_Settings.h"
#include "InPatient_View.h"
#include "MessageDialogs.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "PreviewLines.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"
#include "CodeNumberHandler.h"

#include <QComboBox>
#include <QUuid>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

constexpr int kPaperClipImage = 1;
const QString kPrintSetName = QStringLiteral("InPatient");
const QString kCareliable = QStringLiteral("Careliable");
const QString kUnitName = QStringLiteral("UnitName");
// This constant and kBirthdate name text columns of the printed list. The facade's kCodeNumber and
// kBirthDate, one capital letter apart, name the source fields, so a slip of the shift key reads
// or writes the wrong set.
const QString kCodenumber = QStringLiteral("Codenumber");
const QString kBirthdate = QStringLiteral("Birthdate");
const QString kLocatedAtUnitName = QStringLiteral("LocatedAtUnitName");
const QString kRemittedFromName = QStringLiteral("RemittedFromName");
const QString kMiniUser = QStringLiteral("MMUser");
const QString kMiniCurrent = QStringLiteral("MMCurrent");
const QString kMiniAll = QStringLiteral("MMAll");

void AddRowWithValue(TfrmPreViewRich& preview, const QString& caption, const QString& value)
{
    // An empty value drops the whole row, caption included. Callers rely on it and pass null
    // dates, unit 0 or an unset patient without a test of their own.
    if (!value.isEmpty())
        preview.AddTextRow(caption, value);
}

// The card's record of one stay: the stay's values, the units by name.
std::unique_ptr<DataSet> CardSet(DataSet& stays, DataSet* careProviders)
{
    using namespace FieldDefBuilders;
    // The text sizes here match the left() cuts in the loop below, 100 for units and ward, 50 for
    // room and bed. Change both together.
    auto print = std::make_unique<DataSet>();
    for (const FieldDef& def : {Moment(kStartDate), Moment(kEndDate), Text(kUnit, 100), Text(kLocatedAtUnit, 100),
                                Text(kWardName, 100), Text(kRoomName, 50), Text(kBedName, 50), Memo(kWhyToDo), Memo(kComment)})
        print->AddFieldDef(def);
    // The column is defined only when providers are passed. The loop tests the same pointer before
    // it writes, so the field is not looked up where it does not exist.
    if (careProviders)
        print->AddFieldDef(Text(kCareliable, 100));
    // The loop leaves the caller's set past its last row; PrintStays therefore positions it again
    // before it reads the patient.
    for (stays.First(); !stays.Eof(); stays.Next()) {
        print->Append();
        // Handed over as raw values instead of text, so dates remain dates for the report.
        for (const QString& field : {kStartDate, kEndDate, kWhyToDo, kComment})
            print->FieldByName(field).SetValue(stays.FieldByName(field).Value());
        print->FieldByName(kUnit).SetAsString(UnitName(stays.FieldByName(kUnit).AsInteger()).left(100));
        print->FieldByName(kLocatedAtUnit).SetAsString(UnitName(stays.FieldByName(kLocatedAtUnit).AsInteger()).left(100));
        // FindField is used because these names may be absent from the stay's set. Absent or null,
        // the print field is left unset.
        for (const auto& [field, size] : {std::pair{kWardName, 100}, {kRoomName, 50}, {kBedName, 50}})
            if (const Field* source = stays.FindField(field); source && !source->IsNull())
                print->FieldByName(field).SetAsString(source->AsString().left(size));
        // One provider set serves all rows: with two stay rows and providers A and B, both records
        // carry "A, B".
        if (careProviders)
            print->FieldByName(kCareliable).SetAsString(CareProviderNames(careProviders).left(100));
        print->Post();
    }
    print->First();
    return print;
}

// The list's records: the list rows with the units, the patient's code number and birth date as text.
std::unique_ptr<DataSet> ListSet(DataSet& stays)
{
    using namespace FieldDefBuilders;
    // Both the size of the text fields and the cut for their values: a unit name of 60 characters
    // is stored as its first 50.
    constexpr int kTextSize = 50;
    // Definitions and values are copied from this same list, so the two calls below cannot get out
    // of step. kName and the code number fields are left out because they are shortened or
    // formatted first.
    const QStringList copied = {kVersion,  kPatientID, kStartDate, kEndDate, kUnit,    kLocatedAtUnit,
                                kWardName, kRoomName,  kBedName,   kUserStr, kWhyToDo, kComment};
    auto print = std::make_unique<DataSet>();
    for (const QString& name : {kUnitName, kName, kCodenumber, kBirthdate, kLocatedAtUnitName, kRemittedFromName})
        print->AddFieldDef(Text(name, kTextSize));
    CopyFieldDefs(*print, stays, copied);
    for (stays.First(); !stays.Eof(); stays.Next()) {
        print->Append();
        CopyFieldValues(*print, stays, copied);
        const QString unit = UnitName(stays.FieldByName(kUnit).AsInteger()).left(kTextSize);
        print->FieldByName(kUnitName).SetAsString(unit);
        print->FieldByName(kLocatedAtUnitName)
            .SetAsString(UnitName(stays.FieldByName(kLocatedAtUnit).AsInteger()).left(kTextSize));
        print->FieldByName(kRemittedFromName).SetAsString(unit);
        print->FieldByName(kName).SetAsString(stays.FieldByName(kName).AsString().left(kTextSize));
        // The formatter needs the number, its type and the birth date together, which is why the
        // source row is read three times for one column.
        print->FieldByName(kCodenumber)
            .SetAsString(FormatCodeNumber(stays.FieldByName(kCodeNumber).AsString(),
                                          stays.FieldByName(kCodeNumberType).AsString(),
                                          stays.FieldByName(kBirthDate).AsDateTime())
                             .left(kTextSize));
        print->FieldByName(kBirthdate).SetAsString(ShortDateText(stays.FieldByName(kBirthDate)));
        print->Post();
    }
    // Back to the first record, since the loop leaves the set on the last one appended.
    print->First();
    return print;
}

} // namespace

QString CareProviderNames(DataSet* careProviders)
{
    // Null is accepted because a stay can be printed without a provider set.
    if (!careProviders || careProviders->IsEmpty())
        return {};
    QStringList names;
    TZVFrameData& frameData = SessionFrameData();
    // The rows hold only user data IDs, so each name is looked up in the frame data. The set is
    // left at its end.
    for (careProviders->First(); !careProviders->Eof(); careProviders->Next())
        names << frameData.GetUserByDataID(careProviders->FieldByName(kUserDataID).AsInteger()).Name();
    return names.join(QStringLiteral(", "));
}

QString UserStrNames(const QString& userStr)
{
    // Trimming comes first: in "A,B, " the comma is the last character only once the blank is
    // gone.
    QString names = userStr.trimmed();
    if (names.endsWith(QLatin1Char(',')))
        names.chop(1);
    return names;
}

QString CareProviderText(const QString& userStr)
{
    // The final comma has to go before the others get their blank, or "A,B," would become "A, B,
    // ".
    return UserStrNames(userStr).replace(QLatin1Char(','), QStringLiteral(", "));
}

namespace {

// Null and the zero date-time (30 December 1899) stand for no date.
bool HasDate(const Field& value)
{
    // Only the day is compared, and it must be later: 30 December 1899 at 08:15 still counts as no
    // date, and so does any earlier day.
    return !value.IsNull() && value.AsDateTime().date() > QDate(1899, 12, 30);
}

} // namespace

QString ShortDateTimeText(const Field& value)
{
    return HasDate(value) ? DateTimeToShortStr(value.AsDateTime()) : QString();
}

QString ShortDateText(const Field& value)
{
    return HasDate(value) ? DateToShortStr(false, value.AsDateTime()) : QString();
}

QString LineBreaksAsBlanks(QString text)
{
    // The pair is replaced before the single characters, otherwise one CR LF would give two
    // blanks. "a\r\nb\nc" becomes "a b c".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

FacadeSession FrameDataSession()
{
    const TZVFrameData& frameData = SessionFrameData();
    return frameData.Facade();
}

QString UnitName(int unitId)
{
    // An ID of 0 or less means no unit and gives an empty text without a lookup.
    return unitId > 0 ? SessionFrameData().GetUnit(unitId).name : QString();
}

// The action texts given here are starting values. UpdateCaptions rewrites those of m_new and
// m_view for the container each time the main menu is requested; m_sendTo keeps its text.
TZVInPatientData::TZVInPatientData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_new(AddModuleAction(QStringLiteral("act0FNewInPatient"), tr("Inpatient"), kActionImageIndex, TActionCategory::New,
                            [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_view(AddModuleAction(QStringLiteral("act0FViewInPatient"), tr("Inpatients"), kActionImageIndex, TActionCategory::OverView,
                             [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_sendTo(AddModuleAction(QStringLiteral("act4CSendTo_InPatient"), tr("New inpatient"), kActionImageIndex,
                               [this] { OpenNewStayEditor(QString(kPasteLink)); }))
{
    m_new->setToolTip(tr("New admission"));
    m_view->setToolTip(tr("Overview of admitted inpatients"));
    // Stays -1 unless the overlay call reports an image. Index 0 is a valid image, hence the test
    // for 0 and above before falling back to the action's own image.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kActionImageIndex);
    // Both menu items are kept because their texts are separate from the actions' and have to be
    // updated along with them.
    m_newItem = AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewInPatient"), m_new);
    m_viewItem = AddCategoryMenuItem(QStringLiteral("muViewInPatient"), m_view);
    SetMenuCategory({.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}});
    SetCaption(tr("Inpatient"));

    // New and edit share one frame class, which decides by its view state, not by the command,
    // whether it loads a stay.
    Frames().AddFrame<TfrmInPatientEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmInPatientEdit>(TModuleCommand::mcEdit);
    Frames().AddFrame<TfrmInPatientView>(TModuleCommand::mcView);
    Frames().AddFrame<TZVInPatientSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmInPatientPlugIn>(TModuleCommand::mcGetPatient);
    // The container is read when the overview is opened, not when the module is created.
    // Containers other than these three get no overview.
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        switch (PartyContainer()) {
        case ContainerType::ctUser:
            return new TfrmInPatientOverViewUser(owner);
        case ContainerType::ctCasebook:
        case ContainerType::ctPatientAdm:
            return new TfrmInPatientOverView(owner);
        default:
            return nullptr;
        }
    });
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreateStayPreview(owner, command);
    });
    // All three panels are registered for all three containers here. CreateFrame and
    // GetMiniVariants narrow down which container may show which panel, so a new variant has to be
    // added in both.
    Frames().SetMiniPanelContainers({ContainerType::ctUser, ContainerType::ctCasebook, ContainerType::ctPatientAdm});
    Frames().AddMiniPanel<TfrmInPatientMiniUser>(kMiniUser, tr("Inpatients"));
    Frames().AddMiniPanel<TfrmInPatientMiniCurrent>(kMiniCurrent, tr("Current care episode"));
    Frames().AddMiniPanel<TfrmInPatientMiniPatAll>(kMiniAll, tr("Care episodes"));
}

FacadeSession TZVInPatientData::Session() const
{
    return PartySession(Party());
}

QString TZVInPatientData::ItemCaption() const
{
    return InMyWork() ? tr("Inpatient") : tr("Care episode");
}

void TZVInPatientData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // The user container may open only kMiniUser, the others only kMiniCurrent or kMiniAll. A
    // refused variant leaves a null frame and does not reach the base; other commands pass
    // straight through.
    if (command.GetCommand() == TModuleCommand::mcMini) {
        const QString variant = command.ParamCommand().ToString();
        const bool allowed = InMyWork() ? variant == kMiniUser : (variant == kMiniCurrent || variant == kMiniAll);
        if (!allowed) {
            frame = nullptr;
            return;
        }
    }
    TZVdaModuleOf::CreateFrame(owner, frame, command);
}

void TZVInPatientData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    // The base fills a local list so that the caller's list receives only the variants that fit.
    // Nothing already in items is removed.
    QStringList all;
    TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, all);
    // The key is the part before the first semicolon: "MMAll;Text" gives "MMAll", and an entry
    // without a semicolon is taken whole.
    const auto variantOf = [](const QString& item) { return item.section(QLatin1Char(';'), 0, 0); };
    for (const QString& item : all) {
        const QString variant = variantOf(item);
        // For a container kind that is neither the user's nor a patient's, both branches are false
        // and no variant is offered.
        if (framesetKind == ContainerType::ctUser
                ? variant == kMiniUser
                : ((framesetKind == ContainerType::ctCasebook || framesetKind == ContainerType::ctPatientAdm) &&
                   variant != kMiniUser))
            items << item;
    }
}

void TZVInPatientData::OpenNewStayEditor(const QString& params)
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(kModuleID));
    // The edit command together with the new view state opens an empty editor, because the frame
    // looks only at the view state.
    open.SetCommand(TModuleCommand::mcEdit);
    open.ParamCommand().SetViewState(TViewState::vsNew);
    if (!params.isEmpty())
        open.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, open.ToString());
}

std::unique_ptr<DataSet> TZVInPatientData::RenderStay(TfrmPreViewRich& preview, const QString& stayGuid, TRenderMode mode,
                                                      int version)
{
    // The stay is fetched before the preview is touched, so a failed call leaves the earlier
    // content standing.
    const TFrameDataWaitScope wait;
    // Only -1 asks for the newest version. Any other number, 0 included, goes to GetStayVersion as
    // it is.
    auto [main, attachments, careProviders] = version == -1 ? FacadeProxy::Call(Session(), GetStay, stayGuid)
                                                            : FacadeProxy::Call(Session(), GetStayVersion, stayGuid, version);
    main->First();
    TZVFrameData& frameData = SessionFrameData();
    QString patientText;
    // Without both conditions the text stays empty and the "Patient" row is dropped, and the
    // patient is not looked up at all.
    if (mode == kWithPatient && InMyWork()) {
        const TZVPerson patient = frameData.GetPatientPerson(main->FieldByName(kPatientID).AsInteger());
        patientText = patient.GetDisplayCodeNumber() + QLatin1Char(' ') + patient.Name();
    }
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(1);
    head.SetModuleImage(OrgImageIndex());
    head.GetColumn(0)->SetText(ItemCaption());
    preview.SetDeleted(!main->FieldByName(kDeleted).IsNull() && main->FieldByName(kDeleted).AsBoolean());
    const int unit = main->FieldByName(kUnit).AsInteger();
    const int locatedAt = main->FieldByName(kLocatedAtUnit).AsInteger();
    AddRowWithValue(preview, tr("Patient"), patientText);
    AddRowWithValue(preview, tr("Admitted"), ShortDateTimeText(main->FieldByName(kStartDate)));
    AddRowWithValue(preview, tr("Discharged"), ShortDateTimeText(main->FieldByName(kEndDate)));
    AddRowWithValue(preview, tr("Unit"), UnitName(unit));
    // Shown only for a patient placed elsewhere: unit 5 located at 5 gives one row, unit 5 located
    // at 8 gives two.
    if (locatedAt != unit)
        AddRowWithValue(preview, tr("Located at"), UnitName(locatedAt));
    if (!main->FieldByName(kOutPatient).IsNull() && main->FieldByName(kOutPatient).AsBoolean())
        preview.AddTextRow(QString(), tr("Outpatient"));
    AddRowWithValue(preview, tr("Ward"), main->FieldByName(kWardName).AsString());
    QString roomAndBed = main->FieldByName(kRoomName).AsString();
    // Room "12" with bed "B" reads "12, B", and without a bed just "12".
    if (const QString bed = main->FieldByName(kBedName).AsString(); !bed.isEmpty())
        roomAndBed += QStringLiteral(", ") + bed;
    AddRowWithValue(preview, tr("Room") + QLatin1Char('/') + tr("Bed"), roomAndBed);
    AddRowWithValue(preview, tr("Care provider"), CareProviderNames(careProviders.get()));
    AddRowWithValue(preview, tr("Cause"), main->FieldByName(kWhyToDo).AsString());
    AddRowWithValue(preview, tr("Comment"), main->FieldByName(kComment).AsString());
    AddAttachmentsToPreview(&preview, ImageModule2().Common_Images16().Icons().value(kPaperClipImage).pixmap(16, 16).toImage(),
                            *attachments, *main, true, Party() ? Party()->GetModules() : QList<TZVdaModule*>());
    head.update();
    preview.EndLoad();
    // A structured binding is not moved implicitly on return, so the explicit move is needed to
    // hand the row's ownership to the caller.
    return std::move(main);
}

QWidget* TZVInPatientData::CreateStayPreview(QWidget* owner, const TZVOpenModuleCommand& command)
{
    const QString stayGuid = command.ParamCommand().ParamList().GetParam(QString(kStayParam));
    if (stayGuid.trimmed().isEmpty())
        return nullptr;
    // Held by a smart pointer until it is filled, so an exception from RenderStay destroys the
    // half-made preview. After that, release passes it to the caller.
    auto preview = std::make_unique<TfrmPreViewRich>(owner);
    RenderStay(*preview, stayGuid, kWithoutPatient, -1);
    return preview.release();
}

bool TZVInPatientData::PrintStays(const QString& reportName, DataSet& stays, DataSet* careProviders, bool directPrint)
{
    // The report's name selects the record layout: "InPatient_Card1" takes the card set,
    // "InPatient_List_PatAdm" the list set.
    const bool card = reportName.contains(QStringLiteral("Card1"));
    TZVReportManager report;
    report.Party = Party();
    const std::unique_ptr<DataSet> print = card ? CardSet(stays, careProviders) : ListSet(stays);
    if (card) {
        report.SetDirectPrint(directPrint);
        // Building the card set has run the cursor past the end, so it is set on the last row
        // before the patient is read. An empty set has no patient to report.
        stays.Last();
        if (!stays.IsEmpty())
            report.SetPatientID(stays.FieldByName(kPatientID).AsInteger());
    }
    report.ReportName = reportName;
    report.AddMainDataSet(*print, kPrintSetName);
    // Skipping the dialog applies to cards only; a list ignores directPrint.
    return RunReport(m_reportRunner, report, card && directPrint);
}

void TZVInPatientData::PrintStayCards(const QList<QString>& stayGuids)
{
    bool directPrint = false;
    for (const QString& id : stayGuids) {
        // Each stay is fetched just before its own card, so stopping at the dialog saves the
        // remaining calls.
        auto [main, attachments, careProviders] = FacadeProxy::Call(Session(), GetStay, id);
        if (!PrintStays(QString(kCardReport), *main, careProviders.get(), directPrint))
            return;
        directPrint = true;
    }
}

void TZVInPatientData::FillUnitList(QComboBox& combo)
{
    // Emptied before the call, so a failed call leaves no outdated units to choose from.
    combo.clear();
    const FacadeDataSet units = FacadeProxy::Call(Session(), GetUnits);
    for (units->First(); !units->Eof(); units->Next())
        combo.addItem(units->FieldByName(kName).AsString(), units->FieldByName(kUnitID).AsInteger());
}

void TZVInPatientData::UpdateCaptions()
{
    const bool myWork = InMyWork();
    m_new->setText(myWork ? tr("Inpatient") : tr("Care episode"));
    m_view->setText(myWork ? tr("Inpatients") : tr("Care episodes"));
    // Must follow the two lines above, as the items take over the texts just set on the actions.
    m_newItem->setText(m_new->text());
    m_viewItem->setText(m_view->text());
}

QMenu* TZVInPatientData::GetMainMenu()
{
    UpdateCaptions();
    return TZVdaModuleOf::GetMainMenu();
}

// The user's own work and a patient's containers put the module into different navigator groups,
// with the same two actions. Null means no entry for the container.
TZVNavigatorItem* TZVInPatientData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), QString(), m_view, 0, m_new);
    if (context == ContainerType::ctCasebook || context == ContainerType::ctPatientAdm)
        return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), tr("Care episodes"), m_view, 0, m_new);
    return nullptr;
}

void DeleteInPatientStay(const FacadeSession& session, const QString& guidText)
{
    const QUuid id = QUuid::fromString(guidText.trimmed());
    // A malformed text parses to the null GUID, so this test refuses both that and a GUID of zeros
    // only.
    if (id.isNull())
        throw Exception(QStringLiteral("'%1' is not a valid GUID").arg(guidText));
    // Sent in one spelling, in braces and upper case, whatever form the caller's text had.
    FacadeProxy::Call(session, DeleteStay, id.toString(QUuid::WithBraces).toUpper());
}

QList<QString> ConfirmedStayDeletion(int checkedRows, const QList<QString>& checkedStays, const QString& selectedStay)
{
    // Checked rows take precedence over the selected one. The count only fills the question; the
    // list is returned as passed.
    if (checkedRows > 0) {
        if (MessageDlgDefault(TZVInPatientData::tr("Do you want to delete %1 registrations?").arg(checkedRows),
                              MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
            return {};
        return checkedStays;
    }
    // Without a selected stay the condition ends here and no question is shown.
    if (selectedStay.isEmpty() || MessageDlgDefault(TZVInPatientData::tr("Do you want to delete selected registration?"),
                                                    MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return {};
    return {selectedStay};
}

TZVInPatientData& InPatientModule(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVInPatientData>(frame);
}

bool RegisterInPatientModule()
{
    return RegisterModule<TZVInPatientData>();
}

} // namespace qor

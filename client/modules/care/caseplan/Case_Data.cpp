/*
 * Connects the case module to the client: it sets up the actions, menus, pages and navigator
 * entries, and it previews, prints and deletes cases. Actions and frames open pages by building a
 * module command that carries a view state and parameters; the factories registered in the
 * constructor then create the page for that command. Case data is fetched through FacadeProxy with
 * a session for the current party, as five sets: the case row, occasions, activities, care
 * providers and links. The preview, card printing and deletion each load a case anew by its GUID.
 */
#include "Case_Data.h"

#include "ActionImage.h"
#include "CaseImages.h"
#include "Case_Edit.h"
#include "Case_Mini.h"
#include "Case_MyWorkOverView.h"
#include "Case_OverView.h"
#include "Case_Settings.h"
#include "Case_View.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "PreviewLines.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"
#include "ZvTerm.h"

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

constexpr int kPaperClipImage = 1;
const QString kPrintSetName = QStringLiteral("Case");
const QString kCaseName = QStringLiteral("CaseName");

// A null date gives an empty text, which makes AddRowWithValue leave out the whole row.
QString DateText(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

// Leaves out rows without a value, so callers can pass each field without testing it first.
void AddRowWithValue(TfrmPreViewRich& preview, const QString& caption, const QString& value)
{
    if (!value.isEmpty())
        preview.AddTextRow(caption, value);
}

// The names of the care providers' users, joined with ", ".
QString CareProviderNames(DataSet& careProviders)
{
    // Adds one name per row in row order and leaves the cursor at the end of the set.
    QStringList names;
    TZVFrameData& frameData = SessionFrameData();
    for (careProviders.First(); !careProviders.Eof(); careProviders.Next())
        names << frameData.GetUserByDataID(careProviders.FieldByName(kUserDataID).AsInteger()).Name();
    return names.join(QStringLiteral(", "));
}

// The first row of rows whose fields hold the values; false without one.
bool LocateRow(DataSet& rows, const QList<std::pair<QString, int>>& values)
{
    // On success the cursor stays on the row found, and the callers read its fields from there.
    // After a failure it is at the end, so the fields must not be read.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        bool matches = true;
        for (const auto& [field, value] : values)
            matches = matches && rows.FieldByName(field).AsInteger() == value;
        if (matches)
            return true;
    }
    return false;
}

} // namespace

// An unknown status gives an empty text, and the preview then shows no status row.
QString CaseStatusText(int status)
{
    switch (status) {
    case csActive:
        return TZVCaseData::tr("Active");
    case csPending:
        return TZVCaseData::tr("Pending");
    case csEnded:
        return TZVCaseData::tr("Ended");
    case csDeviation:
        return TZVCaseData::tr("Deviation");
    default:
        return {};
    }
}

// Sets up the actions first, then the menus that refer to them, then the factories for the pages.
// The factories run only when a command is opened, so they see the party container of that moment
// and not the one during construction.
TZVCaseData::TZVCaseData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_new(AddModuleAction(QStringLiteral("act0FNewCase"), tr("Case"), kActionImageIndex, TActionCategory::New,
                            [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_view(AddModuleAction(QStringLiteral("act0FViewCase"), tr("Case"), kActionImageIndex, TActionCategory::OverView,
                             [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_sendTo(AddModuleAction(QStringLiteral("act4CSendTo_Case"), tr("New Case"), kActionImageIndex,
                               [this] { OpenCaseEditor(QString(kPasteLink)); })),
      m_myWorkView(m_myWorkActions.AddAction(QStringLiteral("act0BViewCaseOverview"), tr("Case")))
{
    // This action belongs to a manager of its own instead of coming from AddModuleAction, so its
    // tooltip, image, category and handler are set by hand here.
    m_myWorkActions.setObjectName(QStringLiteral("ActionManager2"));
    m_myWorkView->setToolTip(tr("Case"));
    SetActionImageIndex(*m_myWorkView, kActionImageIndex);
    m_myWorkView->setIcon(ImageModule2().cxModules_16().GetIcon(kActionImageIndex));
    connect(m_myWorkView, &QAction::triggered, this, [this] { RunModuleCommand(TModuleCommand::mcOverView); });
    m_new->setToolTip(tr("Case"));
    m_view->setToolTip(tr("Case"));
    SetActionCategory(*m_myWorkView, TActionCategory::OverView);
    // Stays -1 if the overlay call supplies no image index; the module then falls back on the
    // index of its action image.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kActionImageIndex);
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewCase"), m_new);
    AddCategoryMenuItem(QStringLiteral("muViewCase"), m_view);
    SetMenuCategory({.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}});
    SetCaption(tr("Case"));
    // New and edit share one page class; the view state in the command tells a new case from an
    // existing one.
    Frames().AddFrame<TfrmCaseEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmCaseEdit>(TModuleCommand::mcEdit);
    // One overview command serves two pages: the casebook gets the list of its cases, a user the
    // work overview. In other containers the factory returns null and no page is created.
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        switch (PartyContainer()) {
        case ContainerType::ctCasebook:
            return new TfrmCaseOverView(owner);
        case ContainerType::ctUser:
            return new TfrmCaseMyWorkOverView(owner);
        default:
            return nullptr;
        }
    });
    Frames().AddFrame<TfrmCaseView>(TModuleCommand::mcView);
    Frames().AddFrame(TModuleCommand::mcSettings, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        auto* page = new TZVCaseSettingsFrame(owner);
        // The parameter text is read as a number; text that isn't one gives 0.
        page->SetCasebookParam(command.ParamCommand().GetParamsText().toInt());
        return page;
    });
    Frames().SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctUser});
    Frames().AddMiniPanel<TfrmCaseMini>(QStringLiteral("0"), tr("Case"));
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreateCasePreview(owner, command);
    });
}

// Built anew on each call, so it follows the party the module has at that time.
FacadeSession TZVCaseData::Session() const
{
    return PartySession(Party());
}

// Opens the edit page in the state for a new case. The send-to action passes kPasteLink as the
// parameter text; without parameters the text isn't set at all.
void TZVCaseData::OpenCaseEditor(const QString& params)
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(kModuleID));
    open.SetCommand(TModuleCommand::mcEdit);
    open.ParamCommand().SetViewState(TViewState::vsNew);
    if (!params.isEmpty())
        open.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, open.ToString());
}

// Sends the command through the given frame rather than the module, and passes its parameters by
// name, as CreateCasePreview reads them.
void TZVCaseData::RunCaseCommand(TZVFrame& sender, TModuleCommand command, TViewState viewState, const TCaseCommandParams& params)
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(kModuleID));
    open.SetCommand(command);
    open.ParamCommand().SetViewState(viewState);
    for (const auto& [name, value] : params)
        open.ParamCommand().ParamList().AddParam(name, value);
    sender.ExecuteCommand(&sender, open.ToString());
}

// Without a GUID, as when no row is focused, nothing is opened. The GUID goes first, followed by
// the extra parameters.
void TZVCaseData::ViewCase(TZVFrame& sender, const QString& caseGuid, const TCaseCommandParams& extra)
{
    if (!caseGuid.isEmpty())
        RunCaseCommand(sender, TModuleCommand::mcView, TViewState::vsView,
                       TCaseCommandParams{{QStringLiteral("IPGUID"), caseGuid}} + extra);
}

// Fills the preview with the case itself or with one of its occasions or activities. Version -1
// loads the case through GetCase, any other number that particular version. For an occasion
// sortOrder is the occasion's own number and sortOrderOcc isn't used; an activity needs both.
// Returns the case row for further use by the caller.
std::unique_ptr<DataSet> TZVCaseData::ShowCasePreview(TfrmPreViewRich& preview, const QString& caseGuid, int version,
                                                      int sortOrderOcc, int sortOrder, TCasePart kind)
{
    const TFrameDataWaitScope wait;
    auto [caseRow, occasions, activities, careProviders, links] = version == -1 ? FacadeProxy::Call(Session(), GetCase, caseGuid)
                                                                                : FacadeProxy::Call(Session(), GetCaseVersion,
                                                                                                    caseGuid, version);
    caseRow->First();
    // Everything put into the preview from here on is closed by EndLoad at the end, so a new exit
    // from this method must not skip that call.
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(OrgImageIndex());
    head.GetColumn(0)->SetText(tr("Case"));
    const Field& created = caseRow->FieldByName(kCreated);
    head.GetColumn(1)->SetText(created.IsNull() ? QString() : DateTimeToStr(created.AsDateTime()));
    TZVFrameData& frameData = SessionFrameData();
    head.GetColumn(2)->SetText(frameData.GetUserByDataID(caseRow->FieldByName(kCreatedBy).AsInteger()).Initial());
    preview.SetDeleted(!caseRow->FieldByName(kDeleted).IsNull() && caseRow->FieldByName(kDeleted).AsBoolean());
    switch (kind) {
    case TCasePart::Case: {
        // Only a positive type is looked up; without one, or without a term for it, the name is
        // empty and the row is left out.
        const TzvTerm* type = caseRow->FieldByName(kType).AsInteger() > 0
                                  ? frameData.GetTerm(caseRow->FieldByName(kType).AsInteger())
                                  : nullptr;
        AddRowWithValue(preview, tr("Case type"), type ? type->termName : QString());
        AddRowWithValue(preview, tr("Case"), caseRow->FieldByName(kName).AsString());
        AddRowWithValue(preview, tr("Care providers"), CareProviderNames(*careProviders));
        AddRowWithValue(preview, tr("Status"), CaseStatusText(caseRow->FieldByName(kStatus).AsInteger()));
        AddRowWithValue(preview, tr("Comment"), caseRow->FieldByName(kComment).AsString());
        break;
    }
    case TCasePart::Occasion:
        // If the occasion isn't in the plan, its rows are missing but the head and the attachments
        // are still shown.
        if (LocateRow(*occasions, {{kSortOrder, sortOrder}})) {
            AddRowWithValue(preview, tr("Occasion"), occasions->FieldByName(kName).AsString());
            AddRowWithValue(preview, tr("Status"), CaseStatusText(occasions->FieldByName(kStatus).AsInteger()));
            AddRowWithValue(preview, tr("Occasion date"), DateText(occasions->FieldByName(kDateOfOccasion)));
            AddRowWithValue(preview, tr("Comment"), occasions->FieldByName(kComment).AsString());
        }
        break;
    case TCasePart::Activity:
        // Activity numbers start at 0 in each occasion, so both numbers are needed: 1 and 0 mean
        // the first activity of the second occasion.
        if (LocateRow(*activities, {{kSortOrderOcc, sortOrderOcc}, {kSortOrder, sortOrder}})) {
            AddRowWithValue(preview, tr("Activity"), activities->FieldByName(kName).AsString());
            AddRowWithValue(preview, tr("Status"), CaseStatusText(activities->FieldByName(kStatus).AsInteger()));
            AddRowWithValue(preview, tr("Activity date"), DateText(activities->FieldByName(kDateOfActivity)));
            AddRowWithValue(preview, tr("Comment"), activities->FieldByName(kComment).AsString());
        }
        break;
    }
    // The patient is added only in the user container, and only when the case has a positive
    // patient ID.
    const int patientId = caseRow->FieldByName(kPatientID).AsInteger();
    if (PartyContainer() == ContainerType::ctUser && patientId > 0)
        AddPatientToPreview(preview, patientId, true);
    // Without a party the list of modules is empty.
    AddAttachmentsToPreview(&preview, ImageModule2().Common_Images16().Icons().value(kPaperClipImage).pixmap(16, 16).toImage(),
                            *links, *caseRow, true, Party() ? Party()->GetModules() : QList<TZVdaModule*>());
    head.update();
    preview.EndLoad();
    // The move is needed: a name from a structured binding isn't moved implicitly on return, and a
    // unique_ptr can't be copied. The other four sets are released here.
    return std::move(caseRow);
}

// Makes a preview from the parameters of a command; without a GUID there is nothing to load and
// the result is null.
QWidget* TZVCaseData::CreateCasePreview(QWidget* owner, const TZVOpenModuleCommand& command)
{
    const TZVParamList& params = command.ParamCommand().ParamList();
    const QString caseGuid = params.GetParam(QStringLiteral("IPGUID"));
    if (caseGuid.trimmed().isEmpty())
        return nullptr;
    // A parameter that is missing or not a number gives -1. No occasion or activity of a plan has
    // that number, since they count from 0.
    const auto number = [&params](const char* name) {
        bool ok = false;
        const int value = params.GetParam(QString::fromLatin1(name)).trimmed().toInt(&ok);
        return ok ? value : -1;
    };
    // Held by a unique_ptr while loading, so that an exception doesn't leave a half-filled preview
    // with the owner.
    auto preview = std::make_unique<TfrmPreViewRich>(owner);
    // The clamp keeps the cast within 0 to 2: a missing CaseType gives -1 and becomes 0, while 5
    // becomes 2.
    ShowCasePreview(*preview, caseGuid, -1, number("SortOrderOcc"), number("SortOrder"),
                    static_cast<TCasePart>(std::clamp(number("CaseType"), 0, 2)));
    return preview.release();
}

// Copies the cases into a new set with just the columns the report needs; the list report gets the
// patient columns as well. The cursor of the given set ends up behind its last row.
std::unique_ptr<DataSet> TZVCaseData::PrintSet(const QString& reportName, DataSet& cases) const
{
    using namespace FieldDefBuilders;
    constexpr int kTextSize = 50;
    auto print = std::make_unique<DataSet>();
    print->AddFieldDef(Text(kCaseName, kTextSize));
    print->AddFieldDef(Moment(kStartDate));
    print->AddFieldDef(Moment(kEndDate));
    print->AddFieldDef({kStatus, FieldType::SmallInt});
    print->AddFieldDef(Memo(kComment));
    if (reportName == kListReport) {
        print->AddFieldDef(Text(kCodeNumber, kTextSize));
        print->AddFieldDef(Text(kPatientName, kTextSize));
        print->AddFieldDef(Moment(kBirthDate));
        print->AddFieldDef(Text(kCareliable, kTextSize));
    }
    for (cases.First(); !cases.Eof(); cases.Next()) {
        print->Append();
        // The name is the one column called differently in the source, so it is copied by hand and
        // passed over in the loop below.
        print->FieldByName(kCaseName).SetAsString(cases.FieldByName(kName).AsString().left(kTextSize));
        for (const FieldDef& def : print->FieldDefs()) {
            // The other columns are matched by name. One that the source lacks, or that is null
            // there, stays null in the print row, so both reports can share this loop.
            const Field* source = def.name == kCaseName ? nullptr : cases.FindField(def.name);
            if (!source || source->IsNull())
                continue;
            // Text is cut to the size of the print column: a text of 60 characters keeps its first
            // 50.
            if (def.type == FieldType::String)
                print->FieldByName(def.name).SetAsString(source->AsString().left(def.size));
            else
                print->FieldByName(def.name).SetValue(source->Value());
        }
        print->Post();
    }
    // Puts the cursor back on the first row after the appending.
    print->First();
    return print;
}

// Direct printing applies only to the card report. For a card the result tells whether it was
// printed, which PrintOverviewCases uses to stop; the list report returns true whatever happened.
bool TZVCaseData::PrintCases(const QString& reportName, bool directPrint, DataSet& cases)
{
    const bool card = reportName == kCardReport;
    TZVReportManager report;
    report.Party = Party();
    // The report gets the set by reference, so the set has to live until RunReport is done.
    const std::unique_ptr<DataSet> print = PrintSet(reportName, cases);
    report.SetKeepLastReport(card);
    report.ReportName = reportName;
    report.AddMainDataSet(*print, kPrintSetName);
    const bool printed = RunReport(m_reportRunner, report, card && directPrint);
    return card ? printed : true;
}

// Deletes by marking: each case is loaded, its Deleted field is set, and all five sets are saved
// back together. The cases are saved one at a time, so if a call throws, those before it stay
// marked and the rest are untouched.
void TZVCaseData::DeleteCases(const QList<QString>& caseGuids)
{
    const FacadeSession session = Session();
    for (const QString& id : caseGuids) {
        auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(session, GetCase, id);
        cases->First();
        cases->Edit();
        cases->FieldByName(kDeleted).SetValue(true);
        cases->Post();
        FacadeProxy::Call(session, SaveCase, *cases, *occasions, *activities, *careProviders, *links);
    }
}

// Without GUIDs the cases of the current unit are printed as one list. With GUIDs a card is
// printed for each: of three cases, the first runs without direct printing and the other two with
// it. If a card isn't printed, the remaining ones are dropped.
void TZVCaseData::PrintOverviewCases(const QList<QString>& caseGuids)
{
    if (caseGuids.isEmpty()) {
        FacadeDataSet cases = FacadeProxy::Call(Session(), GetUnitCases, SessionFrameData().UnitID(), 0);
        PrintCases(QString(kListReport), false, *cases);
        return;
    }
    bool directPrint = false;
    for (const QString& id : caseGuids) {
        auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(Session(), GetCase, id);
        if (!PrintCases(QString(kCardReport), directPrint, *cases))
            return;
        directPrint = true;
    }
}

// The user container gets the entry under administration with the work overview action, the
// casebook and patient administration the one with the normal view action. Other contexts get no
// entry, and the result is null.
TZVNavigatorItem* TZVCaseData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngAdministration, ModuleIDToInt(kModuleID), QString(), m_myWorkView, -1, m_new);
    if (context == ContainerType::ctCasebook || context == ContainerType::ctPatientAdm)
        return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), tr("Case"), m_view, -1, m_new);
    return nullptr;
}

// Decides which cases to delete and asks for confirmation. Checked cases take precedence: with
// three checked, the question names 3 and the focused case is ignored. The focused case counts
// only when none is checked. An empty result means that there was nothing to delete or that the
// user declined, so the caller can stop in either case.
QList<QString> ConfirmedCaseDeletion(const QList<QString>& checkedCases, const QString& focusedCase)
{
    QList<QString> cases = checkedCases;
    QString question = TZVCaseData::tr("Do you want to delete %1 registrations?").arg(cases.size());
    if (cases.isEmpty()) {
        if (focusedCase.isEmpty())
            return {};
        cases << focusedCase;
        question = TZVCaseData::tr("Do you want to delete selected registration?");
    }
    // Cancel is the default button, so pressing Enter at once deletes nothing; any answer but OK
    // counts as a refusal.
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return {};
    return cases;
}

TZVCaseData& CaseModule(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVCaseData>(frame);
}

bool RegisterCasePlanModule()
{
    return RegisterModule<TZVCaseData>();
}

} // namespace qor

/*
 * Serves a child's health issues in the casebook and the unit's tracked issues in "My work",
 * choosing between them by the container kind. The constructor sets up actions, menus and frames;
 * the data methods then call the facades with the session's unit or the party's patient and hand
 * the caller a data set it owns, with nothing cached in between. Previews and casebook printouts
 * load the registers once and look up each row's register name in them. Printing builds a second
 * data set with worded values and gives that to the report, so the source rows keep their values
 * but are left with their cursor at the end.
 */
#include "HealthIssues_Data.h"

#include "AdminHealthIssuesFacade.h"
#include "CodeNumberHandler.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "HealthIssueFacade.h"
#include "HealthIssueRows.h"
#include "HealthIssueTracking_OverView.h"
#include "HealthIssues_Edit.h"
#include "HealthIssues_Mini.h"
#include "HealthIssues_New.h"
#include "HealthIssues_OverView.h"
#include "HealthIssues_View.h"
#include "IDataRow.h"
#include "JournalRowFields.h"
#include "ImageModules.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ReportRunner.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

using namespace HealthIssueFacade::Fields;

// The printed fields after the journal-row fields; "Sort" puts the current issues first.
namespace Printed {
// These literals are the field names of the print data sets, not captions, so they stay
// untranslated. The same constant must be used to define a field and to fill it.
const auto kRegister = QStringLiteral("Register");
const auto kIssueType = QStringLiteral("Issue type");
const auto kDebut = QStringLiteral("Debut");
const auto kEnded = QStringLiteral("Ended");
const auto kTracking = QStringLiteral("Tracking");
const auto kDiscontinued = QStringLiteral("Discontinued");
const auto kSort = QStringLiteral("Sort");
// Declared size of every text field added for printing. The tracking print's comment is a Memo
// field instead, so this size does not apply to it.
constexpr int kTextSize = 50;
} // namespace Printed

// Mixes two sources: kName and kComment are the rows' own fields, carried over by the copy, while
// the Printed ones exist because PrintableRows adds them. A new Printed name listed here has to be
// defined and filled there too.
const QStringList kPrintedFields = {kName,           Printed::kRegister,     Printed::kIssueType,
                                    Printed::kDebut, Printed::kEnded,        Printed::kTracking,
                                    kComment,        Printed::kDiscontinued, Printed::kSort};

// The free functions here have no tr() of their own, so the translation context is given by hand.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVHealthIssuesData", text);
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Taken from the source rows before any printed field is added, so the copy in PrintableRows names
// just the fields both data sets have.
QStringList FieldNames(const DataSet& data)
{
    QStringList names;
    for (const FieldDef& def : data.FieldDefs())
        names << def.name;
    return names;
}

// The rows with the printed values beside their own fields, sorted as printed.
std::unique_ptr<DataSet> PrintableRows(DataSet& rows, DataSet& registers)
{
    auto printable = std::make_unique<DataSet>();
    const QStringList own = FieldNames(rows);
    // All field definitions, the source's and the added ones, are in place before the first
    // Append.
    for (const FieldDef& def : rows.FieldDefs())
        printable->AddFieldDef(def);
    for (const QString& name :
         {Printed::kRegister, Printed::kIssueType, Printed::kDebut, Printed::kEnded, Printed::kTracking, Printed::kDiscontinued})
        printable->AddFieldDef({name, FieldType::String, Printed::kTextSize});
    printable->AddFieldDef({Printed::kSort, FieldType::Integer});
    // Walks the caller's data set itself, so its cursor ends up past the last row. Empty input
    // gives an empty printable set with all fields defined.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        printable->Append();
        CopyFieldValues(*printable, rows, own);
        printable->FieldByName(Printed::kRegister).SetAsString(RegisterName(registers, rows));
        // The issue type has a text field of its own in these rows; the tracking rows carry it in
        // kName instead, so the two print builders read different fields.
        printable->FieldByName(Printed::kIssueType).SetAsString(Text(rows, kIssueTypeText));
        printable->FieldByName(Printed::kDebut).SetAsString(Text(rows, kStartDate));
        printable->FieldByName(Printed::kEnded).SetAsString(Text(rows, kEndDate));
        printable->FieldByName(Printed::kTracking)
            .SetAsString(HealthIssueRows::IsOnTracking(rows) ? Tr("Common") : Tr("Not on tracking"));
        printable->FieldByName(Printed::kDiscontinued)
            .SetAsString(DateToShortStr(false, rows.FieldByName(kCanceledDate).AsDateTime()));
        // Turns the current state into a sortable number. An ended issue, a current one and a
        // discontinued one get 2, 1 and 2, so the sort on this field brings the second row to the
        // top.
        printable->FieldByName(Printed::kSort).SetAsInteger(HealthIssueRows::IsCurrent(rows) ? 1 : 2);
        printable->Post();
    }
    printable->SetSort(Printed::kSort);
    return printable;
}

// The printed tracking rows: the journal-row fields, then the list's or the card's own.
void FillTrackingPrint(DataSet& print, DataSet& rows, DataSet& registers, const TTrackingFilter& filter, bool list)
{
    // The journal-row fields are defined here and filled by FillJournalRowFields further down; the
    // two calls belong together.
    AddJournalRowFields(print);
    const QStringList texts = list ? QStringList{QStringLiteral("Codenumber"), kName, Printed::kRegister, Printed::kIssueType,
                                                 Printed::kDebut}
                                   : QStringList{Printed::kRegister, Printed::kIssueType, Printed::kDebut};
    for (const QString& name : texts)
        print.AddFieldDef({name, FieldType::String, Printed::kTextSize});
    print.AddFieldDef({kComment, FieldType::Memo});
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // The filter is tested before Append, so a rejected row leaves no blank record behind.
        // Callers can therefore pass the complete set of tracking rows.
        if (!filter.Matches(rows))
            continue;
        print.Append();
        if (list) {
            print.FieldByName(QStringLiteral("Codenumber"))
                .SetAsString(FormatCodeNumber(Text(rows, kCodeNumber), Text(rows, kCodeNumberType),
                                              rows.FieldByName(kBirthDate).AsDateTime()));
            // kName changes meaning in the list: in the print it holds the patient's name, while
            // in the source rows it is the issue's name, which goes to the issue type field below.
            // The card has no kName field at all, so this must stay inside the list branch.
            print.FieldByName(kName).SetAsString(Text(rows, kPatientName));
            // The list takes the register name from the row itself; the card looks it up by id in
            // the registers.
            print.FieldByName(Printed::kRegister).SetAsString(Text(rows, kListName));
        } else {
            print.FieldByName(Printed::kRegister).SetAsString(RegisterName(registers, rows));
        }
        print.FieldByName(Printed::kIssueType).SetAsString(Text(rows, kName));
        print.FieldByName(Printed::kDebut).SetAsString(Text(rows, kStartDate));
        print.FieldByName(kComment).SetAsString(Text(rows, kComment));
        // Writes into the record just appended, so it has to come between Append and Post.
        FillJournalRowFields(print, rows);
        print.Post();
    }
    // Rewinds after the appends so that the print data set is handed over standing on its first
    // row.
    print.First();
}

} // namespace

QString RegisterName(DataSet& registers, const DataSet& row)
{
    const QString listId = Text(row, kHealthIssuesListID);
    QString name;
    // There is no early exit: with the ids 3, 5 and 5, a row with id 5 gets the third name. The
    // scan moves the cursor of the registers, which is why they are not const, and it restarts
    // from the first row on each call, so one loaded set serves many rows.
    for (registers.First(); !registers.Eof(); registers.Next())
        if (Text(registers, AdminHealthIssuesFacade::Fields::kHealthIssuesListID) == listId)
            name = Text(registers, AdminHealthIssuesFacade::Fields::kName);
    return name;
}

TZVHealthIssuesData::TZVHealthIssuesData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus, HealthIssueFacade::HealthIssueModule())
{
    SetCaption(tr("Health issue"));
    AddRowActions(
        {QStringLiteral("act07NewHealthIssues"), tr("Health issue"), tr("New health issue"), QStringLiteral("muNewHealthIssues")},
        {QStringLiteral("act07ViewHealthIssues"), tr("Health issue"), tr("Health issue"), QStringLiteral("muViewHealthIssues")},
        kImageIndex);
    m_trackingAction = m_trackingActions.AddAction(QStringLiteral("act0BViewHealthIssueTracking"), tr("Health issue"));
    m_trackingActions.setObjectName(QStringLiteral("ActionManager2"));
    m_trackingAction->setIcon(OverviewAction()->icon());
    SetActionCategory(*m_trackingAction, TActionCategory::OverView);
    // Having this as the context object ends the connection when the module is destroyed. The
    // command is the same overview command the casebook uses; the container decides which frame it
    // opens.
    connect(m_trackingAction, &QAction::triggered, this, [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); });
    QMenu* show = m_trackingMenu.addMenu(tr("ModuleMenuOverview"));
    show->setObjectName(QStringLiteral("mnuShow"));
    show->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    AddCategoryMenuItem(*show, QStringLiteral("muViewHealthIssuesTracking"), m_trackingAction);
    // The tracking category keeps a pointer to the member menu, so the menu has to be filled and
    // kept by the module, not built as a local.
    SetMenuCategories({{.containers = {ContainerType::ctCasebook}}, {.number = kMenuCategoryTracking, .menu = &m_trackingMenu}});
    AddFrames();
}

TZVHealthIssuesData::~TZVHealthIssuesData() = default;

void TZVHealthIssuesData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctUser});
    frames.AddMiniPanel<TfrmHealthIssuesMini>(QStringLiteral("0"), tr("Health issue"), TfrmHealthIssuesMini::kDefaultSize);
    // The container is read when the overview is opened, not when the frames are registered, so
    // one command serves both places. Any container other than these two gets a null frame.
    frames.AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* {
        if (PartyContainer() == ContainerType::ctUser)
            return new TfrmHealthIssueTrackingOverView(owner);
        return PartyContainer() == ContainerType::ctCasebook ? new TfrmHealthIssuesOverView(owner) : nullptr;
    });
    frames.AddFrame<TfrmHealthIssuesNew>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmHealthIssuesEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmHealthIssuesView>(TModuleCommand::mcView);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::Registers() const
{
    // Needs a party, since the casebook type comes from it. Each call asks the facade again, so
    // code that handles many rows should fetch once and reuse the result.
    return FacadeProxy::Call(Session(), AdminHealthIssuesFacade::GetRegisters, Party()->JournalTypeID());
}

std::unique_ptr<DataSet> TZVHealthIssuesData::RegisterItems(int healthIssuesListId) const
{
    return FacadeProxy::Call(Session(), AdminHealthIssuesFacade::GetRegisterItems, healthIssuesListId);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::IssueTypes() const
{
    return FacadeProxy::Call(Session(), HealthIssueFacade::GetIssueTypes);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::MiniRows(int maxRows) const
{
    return FacadeProxy::Call(Session(), HealthIssueFacade::kRows.GetMiniDataRows, PartyPatientID(), Party()->JournalTypeID(),
                             maxRows);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::TrackingRows() const
{
    // Depends on the session's unit and not on a patient. No school, class or register criteria
    // are passed; narrowing is left to the filter on the returned rows.
    return FacadeProxy::Call(Session(), HealthIssueFacade::GetTrackingRows, Session().unitId);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::UnitMiniRows(int maxRows) const
{
    return FacadeProxy::Call(Session(), HealthIssueFacade::GetUnitMiniRows, Session().unitId, maxRows);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::Schools() const
{
    return FacadeProxy::Call(Session(), HealthIssueFacade::GetSchools, Session().unitId);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::SchoolYears() const
{
    return FacadeProxy::Call(Session(), HealthIssueFacade::GetSchoolYears);
}

std::unique_ptr<DataSet> TZVHealthIssuesData::Classes(int schoolYearId, int schoolId) const
{
    return FacadeProxy::Call(Session(), HealthIssueFacade::GetClasses, schoolYearId, schoolId);
}

bool TZVHealthIssuesData::HasRows() const
{
    // The container is tested first, so outside the casebook no rows are requested. One row is
    // enough to answer the question, hence the limit of 1.
    return PartyContainer() == ContainerType::ctCasebook && !MiniRows(1)->IsEmpty();
}

void TZVHealthIssuesData::DiscontinueHealthIssue(int dataRowID, int version, const QString& comment, const QString& endDate) const
{
    FacadeProxy::Call(Session(), HealthIssueFacade::DiscontinueHealthIssue, dataRowID, version, Party()->CareLiable().ID(),
                      Party()->GetDataDate(), comment, endDate);
}

QString TZVHealthIssuesData::PreviewCaption() const
{
    return tr("Health issue");
}

void TZVHealthIssuesData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    const std::unique_ptr<DataSet> registers = Registers();
    int next = 0;
    const QString registerName = RegisterName(*registers, row);
    // The register row is left out when the name is not found, and the rest move up: "Name" then
    // starts at row 0. Each following position is computed from what SetTextRow answers, so rows
    // can be added or dropped without renumbering.
    if (!registerName.isEmpty())
        next = preview.SetTextRow(next, tr("Register"), registerName) + 1;
    next = preview.SetTextRow(next, tr("Name"), Text(row, kName)) + 1;
    next = preview.SetTextRow(next, tr("Debut"), Text(row, kStartDate)) + 1;
    next = preview.SetTextRow(next, tr("Ended"), Text(row, kEndDate)) + 1;
    next = preview.SetTextRow(next, tr("Tracking"), HealthIssueRows::IsOnTracking(row) ? tr("Public") : tr("Not on tracking")) +
           1;
    next = preview.SetTextRow(next, tr("Comment"), Text(row, kComment)) + 1;
    const QString discontinued = HealthIssueRows::DiscontinuedText(row);
    if (!discontinued.isEmpty())
        preview.SetTextRow(next, tr("Discontinued"), discontinued);
}

void TZVHealthIssuesData::RenderDataRowPreview(IDataRow& target)
{
    // Lives until the method returns, so it covers the fetch as well as the writing of the lines.
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Unless exactly one row comes back, for instance when the id no longer exists, the target is
    // left without any text.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddTextItem(tr("Health issue"), kDataRowHeadLevel, HealthIssueRows::HeadText(*row));
    // A null field adds no line. The test is for null, not for empty text, unlike the discontinued
    // line below.
    for (const QString& field : {kIssueTypeText, kComment})
        if (!row->FieldByName(field).IsNull())
            target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, field));
    const QString discontinued = HealthIssueRows::DiscontinuedText(*row);
    if (!discontinued.isEmpty())
        target.AddTextItem(tr("Discontinued"), kDataRowSubKeywordLevel, discontinued);
}

bool TZVHealthIssuesData::PrintHealthIssues(const QString& reportName, DataSet& rows, bool directPrint)
{
    const std::unique_ptr<DataSet> registers = Registers();
    const std::unique_ptr<DataSet> printable = PrintableRows(rows, *registers);
    // Any name but the card's prints the rows as a list.
    const QString listReport = reportName == kHealthIssuesCardReport ? kHealthIssuesListReport : reportName;
    // With the card's name, the list slot holds the standard list report and the requested name
    // matches the card slot. With any other name, say "X", the list slot becomes "X" too, so the
    // requested name matches the list slot.
    return PrintJournalRows(ReportRunner(), Party(),
                            {kHealthIssuesCardReport, listReport, QStringLiteral("HealthIssues"), kPrintedFields}, reportName,
                            *printable, directPrint);
}

bool TZVHealthIssuesData::PrintCard(DataSet& row, bool directPrint)
{
    // Prints every row in the data set, so the caller passes one that holds just the issue wanted.
    return PrintHealthIssues(kHealthIssuesCardReport, row, directPrint);
}

bool TZVHealthIssuesData::PrintTracking(int patientId, const TTrackingFilter& filter, bool directPrint, DataSet& rows,
                                        const QString& reportName)
{
    const bool list = reportName == kTrackingListReport;
    const std::unique_ptr<DataSet> registers = Registers();
    // Declared before the report that is given it, so it is destroyed after the report and stays
    // valid through RunReport.
    DataSet print;
    FillTrackingPrint(print, rows, *registers, filter, list);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(print, QStringLiteral("HealthIssues"));
    // The list ignores both patientId and directPrint: it covers several patients and passes false
    // for direct printing. The run's result is dropped as well.
    if (list) {
        RunReport(ReportRunner(), report, false);
        return true;
    }
    // The card belongs to one patient, so the id is set before the run. The filter still decides
    // which rows are on it, so several matching rows end up in the same printout.
    report.SetPatientID(patientId);
    report.SetKeepLastReport(true);
    return RunReport(ReportRunner(), report, directPrint);
}

TZVActionManager* TZVHealthIssuesData::GetActionManager(ContainerType kind)
{
    // Both managers belong to the module; callers must not delete them. Other containers get null.
    if (kind == ContainerType::ctCasebook)
        return &ModuleActions();
    return kind == ContainerType::ctUser ? &m_trackingActions : nullptr;
}

TZVNavigatorItem* TZVHealthIssuesData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngTracking, ModuleIDToInt(kModuleID), QString(), m_trackingAction, -1, nullptr);
    if (context == ContainerType::ctCasebook)
        return AddCasebookNavigatorItem(navigator, -1);
    return nullptr;
}

void TZVHealthIssuesData::AttachModuleList(TZVImageViewList* list)
{
    // The base class is called even for a null list; the check below guards the dereference when
    // the button is attached.
    TZVdaModule::AttachModuleList(list);
    if (list && PartyContainer() == ContainerType::ctCasebook)
        ModuleButton().Attach(*list, *OverviewAction());
}

void TZVHealthIssuesData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
    // "My work" is offered the overview alone, while every other kind also gets "New", so ctUser
    // yields one command and ctCasebook two.
    if (kind != ContainerType::ctUser)
        list.Add(tr("New"), TModuleCommand::mcNew, TViewState::vsNew);
}

TZVHealthIssuesData& HealthIssuesModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVHealthIssuesData>(frame);
}

bool RegisterHealthIssuesModule()
{
    return RegisterModule<TZVHealthIssuesData>();
}

} // namespace qor

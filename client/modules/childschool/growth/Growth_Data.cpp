/*
 * Builds the growth module: its actions and menus, the frame opened for each command, the facade
 * calls for parents' data, bookings and contacts, and the printouts and previews of growth rows.
 * The constructor wires the user interface once, and the graph action, the module command list and
 * the frame table meet in the command mcCustom1, which opens the chart. Patient details are read
 * from the current party on each call rather than stored. Printing, the preview and the journal
 * table take their fields or lines from helper functions, passing the patient's sex and, where
 * needed, birth date or age.
 */
#include "Growth_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "GrowthFacade.h"
#include "Growth_Edit.h"
#include "Growth_Graph.h"
#include "Growth_Logic.h"
#include "Growth_Mini.h"
#include "Growth_OverView.h"
#include "Growth_Settings.h"
#include "Growth_View.h"
#include "Growth_Print.h"
#include "Growth_RowTexts.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalTable.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ModuleMenuItem.h"
#include "ReportRunner.h"
#include "RichViewStyle.h"
#include "SettingsPaths.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>
#include <QTextDocumentFragment>

namespace qor {

// The key is appended after a single backslash, so "IsoBmi" becomes the last level below the
// module's settings path.
QString GrowthSettingPath(const QString& key)
{
    return ModuleSettingsPath(TModuleID::miGrowth) + QLatin1Char('\\') + key;
}

TZVGrowthData::TZVGrowthData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, GrowthFacade::GrowthModule())
{
    SetCaption(tr("Growth"));
    AddRowActions({QStringLiteral("act07NewGrowth"), tr("Growth"), tr("New growth"), QStringLiteral("muNewGrowth")},
                  {QStringLiteral("act07ViewGrowth"), tr("Overview"), tr("Growth overview"), QStringLiteral("Growth1")},
                  kImageIndex);
    // Runs after AddRowActions, because it looks in the view menu for the overview entry named
    // "Growth1" in that call.
    AddGraphAction();
    AddFrames();
}

TZVGrowthData::~TZVGrowthData() = default;

void TZVGrowthData::AddGraphAction()
{
    m_graph = AddModuleAction(QStringLiteral("act07ViewGraph"), tr("Graph"), kGraphImageIndex, TActionCategory::OverView,
                              [this] { RunCommand(TModuleCommand::mcCustom1, TViewState::vsCustom1, -1); });
    m_graph->setToolTip(tr("Growth graph"));
    QMenu* view = MenuVisa().addMenu(ImageModule2().cxModules_16().Icons().value(kImageIndex), tr("Growth"));
    view->menuAction()->setObjectName(QStringLiteral("muViewGrowth"));
    // Moves the overview entry from the top level of the view menu into the new submenu, ahead of
    // the graph. Removing an action from a menu does not delete it, so the same object is shown
    // again. If no such entry is found, the submenu holds the graph alone.
    if (auto* overview = MenuVisa().findChild<QAction*>(QStringLiteral("Growth1"), Qt::FindDirectChildrenOnly)) {
        MenuVisa().removeAction(overview);
        view->addAction(overview);
    }
    AddModuleMenuItem(*view, QStringLiteral("Graph1"), m_graph);
    // Created without a parent, so the unique_ptr is its owner and the menu lives as long as the
    // module.
    m_navigatorPopup = std::make_unique<QMenu>();
    m_navigatorPopup->setObjectName(QStringLiteral("PopupNavigatorMenu"));
    AddModuleMenuItem(*m_navigatorPopup, QStringLiteral("Graph2"), m_graph);
}

// New and edit share one frame class, registered once per command. The command used here for the
// chart has to match the one run by the graph action and listed in GetModuleCommands.
void TZVGrowthData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddFrame<TfrmGrowthEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmGrowthEdit>(TModuleCommand::mcEdit);
    // The overview, chart frame, settings page, view and mini panel.
    frames.AddMiniPanel<TfrmGrowthMini>(QStringLiteral("0"), tr("Growth"));
    frames.AddFrame<TfrmGrowthOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmGrowthGraph>(TModuleCommand::mcCustom1);
    frames.AddFrame<TZVGrowthSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmGrowthView>(TModuleCommand::mcView);
}

QDateTime TZVGrowthData::PatientBirthDate() const
{
    return Party() ? Party()->Patient().BirthDate() : EmptyDate();
}

QString TZVGrowthData::PatientSex() const
{
    return Party() ? Party()->Patient().Sex() : QString();
}

// Derives the age from the patient's age text instead of the birth date, so a missing party and an
// empty text both end as no value, which callers can tell from an age of 0.
std::optional<int> TZVGrowthData::PatientAgeYears() const
{
    const QString ageText = Party() ? Party()->Patient().GetAgeText() : QString();
    if (ageText.isEmpty())
        return std::nullopt;
    return AgeTextYears(ageText);
}

std::unique_ptr<DataSet> TZVGrowthData::ParentData() const
{
    return FacadeProxy::Call(Session(), GrowthFacade::GetParentData, PartyPatientID());
}

void TZVGrowthData::SaveParentData(DataSet& record) const
{
    FacadeProxy::Call(Session(), GrowthFacade::SaveParentData, record);
}

// Call this, and DayContacts, only while a party is set: the login user is read through Party()
// without a test, unlike in the patient getters above.
std::unique_ptr<DataSet> TZVGrowthData::DayBookings(const QDateTime& date) const
{
    return FacadeProxy::Call(Session(), GrowthFacade::GetDayBookings, Party()->GetLoginUser().ID(), Session().unitId,
                             PartyPatientID(), date);
}

std::unique_ptr<DataSet> TZVGrowthData::DayContacts(const QDateTime& date) const
{
    return FacadeProxy::Call(Session(), GrowthFacade::GetDayContacts, Party()->GetLoginUser().ID(), Session().unitId,
                             PartyPatientID(), date, Party()->JournalTypeID());
}

// Copies the rows into a temporary data set with the print fields, adding the patient's sex and
// birth date to what the rows hold, and runs the named report on that copy.
bool TZVGrowthData::PrintRows(const QString& reportName, DataSet& rows, bool directPrint)
{
    DataSet print;
    AddGrowthPrintFields(print, PatientSex());
    AppendGrowthPrintRecords(print, rows, PatientBirthDate(), PatientSex());
    // Appending moves the cursor, so the set is rewound before the report gets it.
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(print, QStringLiteral("Growth"));
    // Any report but the card ignores directPrint and is run with false; only the card keeps the
    // last report and passes on the caller's choice and the result.
    if (reportName != kGrowthCardReport) {
        RunReport(ReportRunner(), report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(ReportRunner(), report, directPrint);
}

bool TZVGrowthData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintRows(kGrowthCardReport, row, directPrint);
}

TZVNavigatorItem* TZVGrowthData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), tr("Growth"), OverviewAction(), -1, NewAction());
}

QString TZVGrowthData::PreviewCaption() const
{
    return tr("Growth");
}

void TZVGrowthData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    int next = 0;
    // SetTextRow returns a row index, and the next line goes one below it: after a return of 2 the
    // next line is written at row 3.
    for (const TGrowthLine& line : GrowthPreviewLines(row, PatientSex(), PatientAgeYears()))
        next = preview.SetTextRow(next, line.caption, line.value) + 1;
}

void TZVGrowthData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one row, such as an ID that finds nothing, leaves the target without a
    // growth item; the field reads below rely on there being a record.
    if (row->RecordCount() != 1)
        return;
    row->First();
    // Chosen once from the row and given to each table line, so a deleted row is struck out as a
    // whole.
    const int style = row->FieldByName(QStringLiteral("Deleted")).AsBoolean() ? RichViewStyles::kStrikeOutText
                                                                              : RichViewStyles::kNormalText;
    QList<TJournalTableRow> table;
    for (const TGrowthLine& line : GrowthJournalLines(*row, PatientSex()))
        table << TJournalTableRow{{line.caption, line.value}, style};
    target.AddRichItem(tr("Growth"), kDataRowHeadLevel, JournalTable(table));
}

// Keeps the base class's commands and puts the chart after them.
void TZVGrowthData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    TZVdaModule::GetModuleCommands(kind, list);
    list.Add(tr("Chart"), TModuleCommand::mcCustom1, TViewState::vsCustom1);
}

// Gives the same menu for every node and leaves the flag as the caller set it. The module keeps
// ownership, so the caller must not delete the menu.
QMenu* TZVGrowthData::GetNavigatorPopup(TZVNavigatorItem*, bool&)
{
    return m_navigatorPopup.get();
}

TZVGrowthData& GrowthModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVGrowthData>(frame);
}

bool RegisterGrowthModule()
{
    return RegisterModule<TZVGrowthData>();
}

} // namespace qor

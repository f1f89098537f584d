/*
 * Sets up the procedure module and serves its frames with data, previews and printouts. The
 * constructor creates the two module actions, copies them into menus and ties frame classes to
 * commands. Row access goes through Facade(), which takes on the current party at the call, while
 * measure lists are read with the credentials from Session(). FillPreview and PrintMeasures both
 * turn a row's list id into a name through MeasureListName, and frames find their way back to this
 * object through MeasureModuleOf.
 */
#include "Measure_Data.h"

#include "ActionImage.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DatePrintOptions.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "MeasureFacade.h"
#include "Measure_Edit.h"
#include "Measure_Mini.h"
#include "Measure_New.h"
#include "Measure_OverView.h"
#include "Measure_Settings.h"
#include "Measure_View.h"

#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QLocale>
#include <QMenu>

namespace qor {

namespace {

using namespace MeasureFacade;
using namespace MeasureFacade::Fields;

// Exists only in the print data set: the name is looked up for printing and is not a field copied
// from the procedure row.
const QString kListName = QStringLiteral("ListName");
const QString kPrintDataSet = QStringLiteral("Measures");

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// "<code> <name>", or the name alone without a code.
QString JournalText(const DataSet& row)
{
    // Only a null code counts as missing. Code " A1 " with name "Suture" gives "A1 Suture", and a
    // null code gives "Suture". TfrmMeasureEdit::FillRow stores a blank code as null, which keeps
    // a leading blank out of this text.
    const Field& code = row.FieldByName(kCode);
    const QString name = Text(row, kName);
    return code.IsNull() ? name : code.AsString().trimmed() + QLatin1Char(' ') + name;
}

void AddPrintFields(DataSet& print)
{
    using namespace FieldDefBuilders;
    // The fields defined here must cover what PrintMeasures writes: the journal fields for
    // FillJournalRowFields, then name, code, comment and list name.
    AddJournalRowFields(print);
    for (const FieldDef& field : {FieldDefBuilders::Text(kName, kNameSize), FieldDefBuilders::Text(kCode, kCodeSize),
                                  Memo(kComment), FieldDefBuilders::Text(kListName, kListNameSize)})
        print.AddFieldDef(field);
}

} // namespace

TZVMeasureData::TZVMeasureData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newMeasure(AddModuleAction(QStringLiteral("act07NewMeasure"), tr("Procedure"), kImageIndex,
                                   [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_overview(AddModuleAction(QStringLiteral("act07ViewMeasure"), tr("Procedures"), kImageIndex,
                                 [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Procedure"));
    m_newMeasure->setToolTip(tr("New procedure"));
    m_newMeasure->setProperty("Category", QStringLiteral("catNew"));
    m_overview->setToolTip(tr("Procedures overview"));
    m_overview->setProperty("Category", QStringLiteral("catOverView"));
    // -1 marks "no index delivered". If the overlay call leaves it negative, the module falls back
    // to kImageIndex, so OrgImageIndex() has a usable value for previews and the navigator.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newMeasure, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    // The facade's module is fixed once here; its party is set again at each Facade() call.
    m_facade.SetModule(MeasureModule());
    // Runs after the actions are set up, because AddMenus copies their icon and text as they are
    // at that moment.
    AddMenus();
    AddFrames();
}

TZVMeasureData::~TZVMeasureData() = default;

QString TZVMeasureData::DateText(const DataSet& row)
{
    const QLocale locale;
    // The stored value carries a time in either case, and UseTime decides whether it is shown. A
    // row dated 2 March 14:30 without UseTime yields the day alone.
    const QDateTime date = row.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    const QString day = locale.toString(date.date(), QLocale::ShortFormat);
    return row.FieldByName(QStringLiteral("UseTime")).AsBoolean()
               ? day + QLatin1Char(' ') + locale.toString(date.time(), QLocale::ShortFormat)
               : day;
}

QString TZVMeasureData::OneLine(QString text)
{
    // "a\r\nb" becomes "a b", with one blank instead of two. A lone carriage return leaves no
    // blank: "a\rb" becomes "ab".
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void TZVMeasureData::AddMenus()
{
    for (const auto& [menu, name, action] : {std::tuple{&MenuCreate(), "muNewMeasure", m_newMeasure},
                                             std::tuple{&MenuVisa(), "muViewMeasure", m_overview}}) {
        // The menu gets its own QAction, so it can carry its own object name. Triggering it
        // triggers the module action, which keeps the command in one place, but a later change of
        // the action's text or icon does not reach this item.
        QAction* item = menu->addAction(action->icon(), action->text());
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    }
}

void TZVMeasureData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The row id comes from the command's parameters, so the preview shows the row named by
        // whoever opens it.
        return CreatePreview(owner, command.ParamCommand().DataRowID());
    });
    frames.AddFrame<TZVMeasureSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmMeasureView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmMeasureEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmMeasureNew>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmMeasureOverView>(TModuleCommand::mcOverView);
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    frames.AddMiniPanel<TfrmMeasureMini>(QStringLiteral("0"), tr("Procedure"), TfrmMeasureMini::kDefaultSize);
}

const TZVDRFacade& TZVMeasureData::Facade()
{
    // The party is set at each call, so a change of party takes effect at the next use. The
    // returned reference is to the one shared member, and a later call rebinds it for earlier
    // holders too.
    m_facade.SetParty(Party());
    return m_facade;
}

FacadeSession TZVMeasureData::Session() const
{
    IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The measure module has no session"));
    return {frameData->ServerName(), frameData->Ticket(), frameData->UnitID()};
}

QString TZVMeasureData::MeasureListName(const QVariant& measureListID) const
{
    // A procedure without a list is answered here, without a facade call. Otherwise each call asks
    // the facade again, since nothing is cached.
    if (measureListID.isNull())
        return {};
    const FacadeDataSet list = FacadeProxy::Call(Session(), GetMeasureList, measureListID.toInt());
    if (list->RecordCount() != 1)
        return {};
    list->First();
    return Text(*list, ListFields::kName).trimmed();
}

QWidget* TZVMeasureData::CreatePreview(QWidget* owner, int dataRowID)
{
    // The unique_ptr owns the widget until it is filled, so an exception from FillPreview deletes
    // it. After release() only the Qt parent owns it.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, dataRowID, -1);
    return preview.release();
}

std::unique_ptr<DataSet> TZVMeasureData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    TFrameDataWaitScope wait;
    // Fetched before BeginLoad, so a failed fetch leaves the preview showing what it had.
    std::unique_ptr<DataSet> row =
        version == -1 ? Facade().GetDataRow(dataRowID) : Facade().GetDataRowVersion(dataRowID, version);
    preview.BeginLoad();
    preview.SetImages(ImageModule2().cxModules_16().Icons());
    preview.SetImageIndex(OrgImageIndex());
    preview.SetCaption(tr("Procedure"));
    // With no row, the caption and icon are set and the text rows are left out, but EndLoad still
    // closes the load. The caller gets the empty data set back and must check it before reading
    // fields.
    if (!row->IsEmpty()) {
        row->First();
        preview.LoadHeaderFromDataSet(*row);
        preview.SetTextRow(0, tr("Code:"), Text(*row, kCode).trimmed());
        preview.SetTextRow(1, tr("Name:"), Text(*row, kName));
        preview.SetTextRow(2, tr("Comment:"), OneLine(Text(*row, kComment)));
        preview.SetTextRow(3, tr("Register:"), MeasureListName(row->FieldByName(kMeasureListId).Value()));
    }
    preview.EndLoad();
    return row;
}

void TZVMeasureData::RenderDataRowPreview(IDataRow& target)
{
    TZVdaModule::RenderDataRowPreview(target);
    TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one row adds nothing beyond what the base class rendered.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddTextItem(tr("Procedure"), kDataRowHeadLevel, JournalText(*row));
    // The comment goes under the heading line with an empty title, and keeps its line breaks,
    // unlike in FillPreview.
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*row, kComment));
}

bool TZVMeasureData::PrintMeasures(const QString& reportName, DataSet& rows, bool directPrint)
{
    DataSet print;
    AddPrintFields(print);
    // Starts at the first row wherever the caller's cursor stood, and leaves it at the end.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        for (const QString& field : {kName, kCode, kComment})
            print.FieldByName(field).SetValue(rows.FieldByName(field).Value());
        // One facade call for each row that has a list id, so long lists cost as many calls.
        print.FieldByName(kListName).SetAsString(MeasureListName(rows.FieldByName(kMeasureListId).Value()));
        // Reads the current row of rows and writes the one just appended to print, so it has to
        // stand between Append and Post.
        FillJournalRowFields(print, rows);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(print, kPrintDataSet);
    if (reportName != kMeasureCardReport) {
        // The report is handed the address of this local object, so it must run inside this block.
        // List printouts pass false for directPrint and answer true whatever the run returns.
        TZVDatePrintOptions options(tr("Measures specific"), TPrintDateOrder::Ascending);
        options.SetDataSet(&print);
        report.SetOptionsFrame(&options);
        RunReport(report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(report, directPrint);
}

bool TZVMeasureData::RunReport(TZVReportManager& report, bool directPrint)
{
    // An installed runner replaces the report manager's own dialogue entirely. It receives
    // directPrint as an argument, as the flag is not set on the report in this case.
    if (m_reportRunner)
        return m_reportRunner(report, directPrint);
    report.SetDirectPrint(directPrint);
    return report.SelectAndPrint();
}

TZVNavigatorItem* TZVMeasureData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), QString(), m_overview, 0, m_newMeasure);
}

TModuleImage TZVMeasureData::GetModuleImage(const QString&) const
{
    return {&ImageModule2().cxModules_32().Icons(), OrgImageIndex()};
}

TZVMeasureData& MeasureModuleOf(const TZVModuleFrame& frame)
{
    // The cast gives null both for a frame without a module and for one of another class, so both
    // end in the exception.
    auto* module = qobject_cast<TZVMeasureData*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The measure frame belongs to no measure module"));
    return *module;
}

bool RegisterMeasureModule()
{
    return RegisterModuleClass<TZVMeasureData>();
}

} // namespace qor

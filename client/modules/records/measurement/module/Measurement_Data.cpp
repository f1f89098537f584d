/*
 * Ties the measurement records to the rest of the client: it creates the module's actions, menus
 * and frames, calls the facade for loading, saving and signing, and renders measurements for
 * previews and reports. A measurement travels as three data sets, the measurement itself, its
 * items and the choice values of those items. The rendering code walks the items in SortOrder and
 * filters the shared values set to the current item. Facade calls run in a session made from the
 * module's current party. Most frames are made through makers registered elsewhere, so this code
 * doesn't depend on their classes.
 */
#include "Measurement_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "MeasurementFacade.h"
#include "MeasurementPrintOptions.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "PartySession.h"
#include "PreviewTables.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace qor {

namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;

const QString kDeleted = QStringLiteral("Deleted");
// PrintMeasurements copies these by name, so each must also be defined in its print set.
const QStringList kPrintedFields = {kName, kComment};

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

TMeasurementRows RowsOf(MeasurementSet set)
{
    // The names refer into the local set, so moving them out hands the three data sets to the
    // result without copying.
    auto& [measurement, items, values] = set;
    return {std::move(measurement), std::move(items), std::move(values)};
}

// What ties a value record to the item: its ItemID, and the DataRowID and Version where both
// sets carry them (the lists of a whole casebook).
RecordFilter ValuesOfItem(const DataSet& item, const DataSet& values)
{
    // The key values are copied now, so the filter doesn't depend on where the item set stands
    // later.
    QList<std::pair<QString, QVariant>> keys = {{kItemID, item.FieldByName(kItemID).Value()}};
    // In the lists of a casebook, item 1 of row 5 and item 1 of row 6 differ only by these keys. A
    // key that one set lacks, or that is null in the item, is left out, and ItemID alone decides.
    for (const QString& key : {kDataRowID, kVersion})
        if (item.FindField(key) && values.FindField(key) && !item.FieldByName(key).IsNull())
            keys.append({key, item.FieldByName(key).Value()});
    return [keys](const Record& value) {
        return std::all_of(keys.begin(), keys.end(),
                           [&value](const auto& key) { return value[key.first].AsInteger() == key.second.toInt(); });
    };
}

QTextDocumentFragment TitleBlock(const DataSet& measurement, bool deleted)
{
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    // The document is only a workplace: the returned fragment holds its own copy of the content
    // and outlives it.
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(Text(measurement, kName),
                      RichCharFormat(sheet, deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kTitleText));
    // An empty comment adds no block, so the title isn't followed by a blank line. For a deleted
    // measurement the comment is struck out like the name.
    if (const QString comment = Text(measurement, kComment); !comment.isEmpty()) {
        cursor.insertBlock(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
        cursor.insertText(comment, RichCharFormat(sheet, deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText));
    }
    return QTextDocumentFragment(&document);
}

// Each item of the set in SortOrder.
template <typename Use>
void ForEachItem(DataSet& items, Use use)
{
    // Sorting comes before First, so the walk starts at the lowest SortOrder. The callback gets no
    // argument and reads the current record; it must not move the items itself.
    items.SetSort(kSortOrder + QStringLiteral(" ASC"));
    for (items.First(); !items.Eof(); items.Next())
        use();
}

} // namespace

QString ChoiceValuesText(const DataSet& item, DataSet& values)
{
    QStringList names;
    // Leaves only the current item's values in view, for example "Pollen" and "Nuts", which become
    // "Pollen, Nuts". An item without choices gives an empty text.
    values.SetFilter(ValuesOfItem(item, values));
    values.SetFiltered(true);
    for (values.First(); !values.Eof(); values.Next())
        names << Text(values, kTermName);
    // The values set is shared by the items, so the filter is switched off again for whoever reads
    // it next. Its position has moved by then.
    values.SetFiltered(false);
    return names.join(QStringLiteral(", "));
}

void FillChoiceTermValues(DataSet& items, DataSet& values)
{
    for (items.First(); !items.Eof(); items.Next()) {
        // A value that was entered is kept; only items with an empty one get the text of their
        // choices, which may be empty too.
        if (!Text(items, kTermValue).isEmpty())
            continue;
        items.Edit();
        items.FieldByName(kTermValue).SetAsString(ChoiceValuesText(items, values));
        items.Post();
    }
}

QString ItemDateText(const QDateTime& itemDate)
{
    const QTime time = itemDate.time();
    // Seconds are ignored: 00:00:30 counts as no time. A measurement taken exactly at midnight is
    // therefore shown with its date only.
    const bool hasTime = time.hour() != 0 || time.minute() != 0;
    return hasTime ? DateTimeToShortStr(itemDate) : DateToShortStr(false, itemDate) + u' ';
}

QTextDocumentFragment MeasurementItemTable(const DataSet& item, DataSet& values, bool deleted)
{
    const bool deviating = item.FieldByName(kDeviation).AsBoolean();
    const QString choices = ChoiceValuesText(item, values);
    // Choices go before the entered value, which is shown only when the item has none.
    const QString value = choices.isEmpty() ? Text(item, kTermValue) : choices;
    // A deviating pulse of 72 gives the cells "*Pulse", "72  /min" and its date; the flag is
    // passed on as well, next to the star in the text.
    TPreviewTableLine line{{(deviating ? QStringLiteral("*") : QString()) + Text(item, kTermName),
                            value + QStringLiteral("  ") + Text(item, kUnit),
                            ItemDateText(item.FieldByName(kItemDate).AsDateTime())},
                           {},
                           deviating};
    // The comment goes into the spanning part of the line, not into one of its three cells.
    if (const QString comment = Text(item, kComment); !comment.isEmpty())
        line.spanning << comment;
    return BuildPreviewTable({line}, deleted);
}

// The actions are created in the initializer list because the body depends on them: the menus, the
// navigator node and the tool tips use them. The measurements action has an empty handler, as it
// only carries the submenu that AddMenus gives it.
TZVMeasurementData::TZVMeasurementData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newMeasurement(AddModuleAction(QStringLiteral("act07NewMeasurement"), tr("Measurement"), kImageIndex,
                                       TActionCategory::New,
                                       [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_graph(AddModuleAction(QStringLiteral("act07GraphMeasurement"), tr("Graph"), kGraphImageIndex, TActionCategory::OverView,
                              [this] { RunModuleCommand(TModuleCommand::mcCustom2); })),
      m_overview(AddModuleAction(QStringLiteral("act07OListMeasurement"), tr("Overview"), kImageIndex, TActionCategory::OverView,
                                 [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_measurements(
          AddModuleAction(QStringLiteral("act00Measurement"), tr("Measurements"), kImageIndex, TActionCategory::OverView, [] {}))
{
    m_newMeasurement->setToolTip(tr("New measurement"));
    m_graph->setToolTip(tr("Measurement graph"));
    m_overview->setToolTip(tr("Measurement overview"));
    // Stays -1 if the overlay call sets no index, and the plain module image is then used.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newMeasurement, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    SetCaption(tr("Measurement"));
    m_facade.SetModule(MeasurementModule());
    // Must follow the overlay call, since the menu items copy the icon an action has at that
    // moment.
    AddMenus();
    AddFrames();
    SetNavigatorNode({ngCasebook, tr("Measurement"), m_overview, 0, m_newMeasurement});
}

TZVMeasurementData::~TZVMeasurementData() = default;

void TZVMeasurementData::AddMenus()
{
    // Makes a separate menu item with its own object name that triggers the shared action. Icon
    // and text are copied once, so a later change to the action doesn't reach the menu.
    const auto addItem = [](QMenu& menu, const QString& name, QAction* action) {
        QAction* item = menu.addAction(action->icon(), action->text());
        item->setObjectName(name);
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    addItem(MenuCreate(), QStringLiteral("muNewMeasurement"), m_newMeasurement);
    QMenu* view = MenuVisa().addMenu(m_measurements->icon(), m_measurements->text());
    view->menuAction()->setObjectName(QStringLiteral("muViewMeasurement"));
    m_measurements->setMenu(view);
    addItem(*view, QStringLiteral("List1"), m_overview);
    addItem(*view, QStringLiteral("Graph1"), m_graph);
}

void TZVMeasurementData::AddFrames()
{
    // Returns a factory that runs later, when a command opens a frame; kind is therefore captured
    // by value. The module itself is captured by pointer and must outlive the table's use.
    const auto frame = [this](TMeasurementFrame kind) {
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) { return Make(kind, owner, command); };
    };
    TModuleFrameTable& frames = Frames();
    frames.AddFrame(TModuleCommand::mcSettings, frame(TMeasurementFrame::Settings));
    frames.AddFrame(TModuleCommand::mcOverView, frame(TMeasurementFrame::OverView));
    frames.AddFrame(TModuleCommand::mcNew, frame(TMeasurementFrame::Edit));
    // New and edit share the editor, which gets the command and can tell the two apart by it.
    frames.AddFrame(TModuleCommand::mcEdit, frame(TMeasurementFrame::Edit));
    frames.AddFrame(TModuleCommand::mcView, frame(TMeasurementFrame::View));
    frames.AddFrame(TModuleCommand::mcCustom2, frame(TMeasurementFrame::Graph));
    // The preview is built here and not through a registered maker.
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreviewFrame(owner, command.ParamCommand().DataRowID());
    });
    // Looks the maker up at each call, so a panel library may register after the module was
    // created. Without a maker the result is null.
    const auto mini = [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
        const TModuleFrameTable::TMiniFactory& make = TModuleMiniMaker<TZVMeasurementData>::Get();
        return make ? make(owner, bus) : nullptr;
    };
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    // These ids are the variants the mini panel reads from its parameter text, so both sides must
    // change together.
    frames.AddMiniPanel(QStringLiteral("1"), tr("Measurement items"), mini);
    frames.AddMiniPanel(QStringLiteral("2"), tr("Measurements"), mini);
}

QWidget* TZVMeasurementData::Make(TMeasurementFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return MeasurementFrameMakers::Make(frame, *this, owner, command);
}

void TZVMeasurementData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // mcMini isn't in the frame table filled by AddFrames, so it is handled here; other commands
    // go on to the base class.
    if (command.GetCommand() == TModuleCommand::mcMini)
        frame = Make(TMeasurementFrame::Mini, owner, command);
    else
        TZVdaModule::CreateFrame(owner, frame, command);
}

FacadeSession TZVMeasurementData::Session() const
{
    // Made anew at each call, so a change of party takes effect with the next facade call.
    return PartySession(Party());
}

const TZVDRFacade& TZVMeasurementData::Facade()
{
    // The party is set on each access, so the facade follows the module's current one. The
    // reference is to the one shared member: a caller that keeps it sees the party change with a
    // later call.
    m_facade.SetParty(Party());
    return m_facade;
}

TMeasurementRows TZVMeasurementData::NewMeasurement() const
{
    return RowsOf(FacadeProxy::Call(Session(), MeasurementFacade::NewMeasurement));
}

TMeasurementRows TZVMeasurementData::LoadMeasurement(int dataRowID, int version) const
{
    // -1 stands for no particular version and uses the facade call that takes the row id alone.
    if (version == -1)
        return RowsOf(FacadeProxy::Call(Session(), GetMeasurement, dataRowID));
    return RowsOf(FacadeProxy::Call(Session(), GetMeasurementVersion, dataRowID, version));
}

int TZVMeasurementData::SaveMeasurement(TMeasurementRows& rows) const
{
    // The measurement is sent as a delta, its items and values as rows. The facade's result is
    // passed back as it is.
    return FacadeProxy::Call(Session(), MeasurementFacade::SaveMeasurement, FacadeDelta(*rows.measurement),
                             FacadeRows(*rows.items), FacadeRows(*rows.values));
}

void TZVMeasurementData::SignMeasurement(int dataRowID, int version) const
{
    FacadeProxy::Call(Session(), MeasurementFacade::SignMeasurement, dataRowID, version);
}

std::unique_ptr<DataSet> TZVMeasurementData::RenderMeasurement(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    // Loaded before the preview is touched, so a facade error leaves it as it was.
    TMeasurementRows rows = LoadMeasurement(dataRowID, version);
    DataSet& measurement = *rows.measurement;
    measurement.First();
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(tr("Measurement"));
    // If nothing was found, the preview still gets its image and caption, and EndLoad still closes
    // the load.
    if (!measurement.IsEmpty()) {
        preview.LoadHeaderFromDataSet(measurement);
        preview.SetTextRow(0, tr("Name:"), Text(measurement, kName));
        if (const QString comment = Text(measurement, kComment); !comment.isEmpty())
            preview.SetTextRow(1, tr("Comment:"), comment);
        ForEachItem(*rows.items, [&] { preview.AddTableRow(QString(), MeasurementItemTable(*rows.items, *rows.values, false)); });
    }
    preview.EndLoad();
    // The move has to be written out, because a member of a local object isn't moved by a plain
    // return. Items and values are released here; the caller gets only the measurement.
    return std::move(rows.measurement);
}

QWidget* TZVMeasurementData::CreatePreviewFrame(QWidget* owner, int dataRowID)
{
    // Held by the smart pointer while loading, so a facade error deletes the half-made frame;
    // release then hands it to the caller.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    RenderMeasurement(*preview, dataRowID, -1);
    return preview.release();
}

void TZVMeasurementData::RenderDataRowPreview(IDataRow& target)
{
    TMeasurementRows rows = LoadMeasurement(target.GetDataRowID());
    // Adds nothing to the target unless exactly one measurement came back.
    if (rows.measurement->RecordCount() != 1)
        return;
    rows.measurement->First();
    // Passed to the title and to the item tables alike, so a deleted measurement is marked as such
    // throughout.
    const bool deleted = rows.measurement->FieldByName(kDeleted).AsBoolean();
    target.AddRichItem(tr("Measurement"), kDataRowHeadLevel, TitleBlock(*rows.measurement, deleted));
    ForEachItem(*rows.items, [&] {
        target.AddRichItem(QString(), kDataRowSubKeywordLevel, MeasurementItemTable(*rows.items, *rows.values, deleted));
    });
}

bool TZVMeasurementData::PrintMeasurements(const QString& reportName, DataSet& measurements, bool directPrint, DataSet* items)
{
    DataSet print;
    // The fields must be defined before the first Append. The journal fields come from a helper
    // and are filled by its counterpart FillJournalRowFields below.
    AddJournalRowFields(print);
    print.AddFieldDef({kName, FieldType::String, kNameSize});
    print.AddFieldDef({kComment, FieldType::Memo});
    // Walks the caller's own set, which stands at its end afterwards.
    for (measurements.First(); !measurements.Eof(); measurements.Next()) {
        print.Append();
        CopyFieldValues(print, measurements, kPrintedFields);
        FillJournalRowFields(print, measurements);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    TfrMeasMPrOptions options;
    // The card report goes without an options page and keeps the caller's directPrint. Other
    // reports get the date options, which work on the print set, and are never printed directly.
    if (reportName != kMeasurementCardReport) {
        options.SetDataSet(&print);
        report.SetOptionsFrame(&options);
        directPrint = false;
    }
    report.AddMainDataSet(print, QStringLiteral("Measurements"));
    // The items are not copied: the caller's set is attached and joined to the measurements by the
    // relation field.
    if (items) {
        report.AddRelaDataset(*items, QStringLiteral("Items"));
        report.SetRelationFields(QStringLiteral("DatarowId"));
    }
    // The report refers to print and options, which are locals, so it has to run before this
    // method returns.
    return RunReport(report, directPrint);
}

bool TZVMeasurementData::RunReport(TZVReportManager& report, bool directPrint)
{
    // A runner that was set replaces selecting and printing altogether. It gets directPrint as an
    // argument, and the report's own flag isn't set in that case.
    if (m_reportRunner)
        return m_reportRunner(report, directPrint);
    report.SetDirectPrint(directPrint);
    return report.SelectAndPrint();
}

void TZVMeasurementData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    // The same three commands are offered whatever the container type; only New asks for a view
    // state of its own.
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
    list.Add(tr("Graph"), TModuleCommand::mcCustom2);
    list.Add(tr("New"), TModuleCommand::mcNew, TViewState::vsNew);
}

TZVMeasurementData& MeasurementModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVMeasurementData>(frame);
}

bool RegisterMeasurementModule()
{
    return RegisterModule<TZVMeasurementData>();
}

} // namespace qor

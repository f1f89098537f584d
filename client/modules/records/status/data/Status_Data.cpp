/*
 * Runs the status check module: it sets up actions, menus and frames, and loads checks for
 * previews, journal text, print and captions. Data is read through the facade with the party's
 * session. StatusCheck returns a check's row with its items, and both FillPreview and
 * RenderDataRowPreview turn those items into a table with BuildItemTable. Apart from the preview,
 * frames come from makers asked for when a command runs, so this code does not need the frame
 * classes. The constructor creates the actions first, because the menus and the navigator node
 * refer to them.
 */
#include "Status_Data.h"

#include "ActionImage.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "JournalTable.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "StatusFrames.h"
#include "StatusMiniParams.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace qor {

namespace {

using namespace StatusCheckFacade;

QString OneLine(QString text)
{
    // Only the pair of carriage return and line feed is replaced, by one space: "a\r\nb" becomes
    // "a b".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// The row's comment on the whole check: Comment, or SectionComment in the patient-wide lists.
QString SectionComment(const DataSet& row)
{
    // The choice goes by column and not by content: a Comment field that is present but empty is
    // returned as it is.
    const Field* comment = row.FindField(Fields::kComment);
    return (comment ? comment : &row.FieldByName(Fields::kSectionComment))->AsString();
}

// The title and comment of a check as journal paragraphs.
QTextDocumentFragment JournalHead(const DataSet& row, bool deleted)
{
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    QTextDocument document;
    QTextCursor cursor(&document);
    // A new document already holds one empty block, so the title formats that one. A block is
    // inserted only for a comment, which avoids an empty paragraph after the title.
    cursor.setBlockFormat(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
    cursor.insertText(Text(row, Fields::kSectionName),
                      RichCharFormat(sheet, deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kTitleText));
    if (const QString comment = OneLine(Text(row, Fields::kComment)); !comment.isEmpty()) {
        cursor.insertBlock(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
        cursor.insertText(comment, RichCharFormat(sheet, deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText));
    }
    // The fragment takes a copy of the content, so the local document may go out of scope.
    return QTextDocumentFragment(&document);
}

const QList<FieldDef>& PrintFields()
{
    using namespace FieldDefBuilders;
    // The builder's Text is named in full because the Text helper above would be found first. The
    // length of 50 goes with the left(50) cuts in AppendPrintRecord; change both together.
    static const QList<FieldDef> fields = {Moment(QStringLiteral("Date")),
                                           FieldDefBuilders::Text(QStringLiteral("Template"), 50),
                                           Memo(QStringLiteral("Rowcomment")),
                                           FieldDefBuilders::Text(QStringLiteral("ItemName"), 50),
                                           FieldDefBuilders::Text(QStringLiteral("ItemValue"), 50),
                                           Memo(QStringLiteral("ItemComment")),
                                           Flag(QStringLiteral("RemarkItem")),
                                           Integer(QStringLiteral("RowID")),
                                           Integer(QStringLiteral("SortOrder"))};
    return fields;
}

void AppendPrintRecord(DataSet& print, const DataSet& row, const DataSet& item)
{
    using namespace ItemFields;
    // Each item becomes one flat record that repeats the data of its check, so the report needs no
    // second data set for the items.
    print.Append();
    print.FieldByName(QStringLiteral("Date")).SetValue(row.FieldByName(QStringLiteral("DataDate")).Value());
    print.FieldByName(QStringLiteral("Template")).SetAsString(Text(row, Fields::kSectionName).left(50));
    print.FieldByName(QStringLiteral("Rowcomment")).SetAsString(SectionComment(row));
    print.FieldByName(QStringLiteral("ItemName")).SetAsString(Text(item, kItemName).left(50));
    print.FieldByName(QStringLiteral("ItemValue")).SetAsString(Text(item, kItemValue).left(50));
    // Here kComment is the item's own comment, from ItemFields; the comment on the whole check
    // went into Rowcomment.
    print.FieldByName(QStringLiteral("ItemComment")).SetAsString(Text(item, kComment));
    print.FieldByName(QStringLiteral("RemarkItem")).SetAsBoolean(item.FieldByName(kRemark).AsBoolean());
    print.FieldByName(QStringLiteral("RowID")).SetAsInteger(item.FieldByName(kDataRowID).AsInteger());
    print.FieldByName(QStringLiteral("SortOrder")).SetAsInteger(item.FieldByName(kSortOrder).AsInteger());
    FillJournalRowFields(print, row);
}

// The command parameter as a number; 0 when absent or no number.
int NumberParam(const TZVOpenModuleCommand& command, const QString& name)
{
    return command.ParamCommand().ParamList().GetParam(name).trimmed().toInt();
}

} // namespace

TZVStatusData::TZVStatusData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newStatus(AddModuleAction(QStringLiteral("act07NewStatus"), tr("Status check"), kImageIndex, TActionCategory::New,
                                  [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_overview(AddModuleAction(QStringLiteral("act07ViewStatus"), tr("Overview"), kImageIndex, TActionCategory::OverView,
                                 [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); })),
      m_table(AddModuleAction(QStringLiteral("act07StatusTable"), tr("Table"), kTableImageIndex, TActionCategory::OverView,
                              [this] { RunCommand(TModuleCommand::mcCustom1, TViewState::vsNone); }))
{
    SetCaption(tr("Status check"));
    m_newStatus->setToolTip(tr("New status check"));
    m_overview->setToolTip(tr("Status check overview"));
    m_table->setToolTip(tr("Status check table"));
    // Stays at -1 unless the overlay call sets it, and then the module's plain image index is
    // used.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newStatus, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    // The menu items copy the icon and text of the actions when they are made, so the overlay has
    // to be applied before this.
    AddMenus();
    AddFrames();
    SetNavigatorNode({ngCasebook, tr("Status check"), m_overview, -1, m_newStatus});
}

// Defined here, where QMenu is a complete type, as deleting the popup through its unique_ptr
// requires.
TZVStatusData::~TZVStatusData() = default;

void TZVStatusData::AddMenus()
{
    const auto addItem = [](QMenu& menu, const QString& name, QAction* action) {
        QAction* item = menu.addAction(action->icon(), action->text());
        item->setObjectName(name);
        // The menu item only passes its trigger on, so the command stays defined in one place, the
        // module action.
        connect(item, &QAction::triggered, action, &QAction::trigger);
        return item;
    };
    addItem(MenuCreate(), QStringLiteral("muNewStatus"), m_newStatus);
    QMenu* view = MenuVisa().addMenu(tr("Status check"));
    view->menuAction()->setObjectName(QStringLiteral("muViewStatus"));
    addItem(*view, QStringLiteral("Statuscheck1"), m_overview);
    addItem(*view, QStringLiteral("able1"), m_table);
    // The popup has no parent widget; the module owns it, and GetNavigatorPopup hands out a plain
    // pointer that callers must not delete.
    m_navigatorPopup = std::make_unique<QMenu>();
    m_navigatorPopup->setObjectName(QStringLiteral("PopupNavigatorMenu"));
    addItem(*m_navigatorPopup, QStringLiteral("Table"), m_table);
}

void TZVStatusData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    const auto madeBy = [this](TStatusFrame frame) {
        // The frame kind is captured by value because madeBy's parameter is gone when the command
        // runs. The maker is looked up at that moment, not when the table is filled.
        return [this, frame](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
            return StatusFrameMakers::Make(frame, *this, owner, command);
        };
    };
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreviewFrame(owner, command.ParamCommand().DataRowID());
    });
    frames.AddFrame(TModuleCommand::mcSettings, madeBy(TStatusFrame::Settings));
    frames.AddFrame(TModuleCommand::mcOverView, madeBy(TStatusFrame::OverView));
    frames.AddFrame(TModuleCommand::mcNew, madeBy(TStatusFrame::Edit));
    frames.AddFrame(TModuleCommand::mcEdit, madeBy(TStatusFrame::Edit));
    frames.AddFrame(TModuleCommand::mcView, madeBy(TStatusFrame::View));
    frames.AddFrame(TModuleCommand::mcCustom1, madeBy(TStatusFrame::Table));
    const auto mini = [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* {
        // Without an installed maker the panel is null. Both variants share this maker.
        const auto& make = StatusMiniMaker::Get();
        return make ? make(owner, bus) : nullptr;
    };
    frames.AddMiniPanel(QStringLiteral("1"), tr("Template"), mini);
    frames.AddMiniPanel(QStringLiteral("2"), tr("Template only remark"), mini);
}

FacadeSession TZVStatusData::Session() const
{
    return PartySession(Party());
}

std::unique_ptr<DataSet> TZVStatusData::Templates(int journalTypeID) const
{
    return FacadeProxy::Call(Session(), GetTemplates, journalTypeID);
}

StatusCheckRecord TZVStatusData::StatusCheck(int dataRowID, int version) const
{
    // -1 stands for the check without a version named; any other number is passed on as the
    // version wanted.
    return version == -1 ? FacadeProxy::Call(Session(), GetStatusCheck, dataRowID)
                         : FacadeProxy::Call(Session(), GetStatusCheckVersion, dataRowID, version);
}

QString TZVStatusData::TemplateName(int journalTypeID, int templateID) const
{
    const std::unique_ptr<DataSet> templates = Templates(journalTypeID);
    // An unknown template gives an empty name, which GetCommandCaption takes as the sign to use
    // its general caption.
    return templates->Locate(TemplateFields::kTermID, templateID) ? Text(*templates, TemplateFields::kTermName) : QString();
}

QWidget* TZVStatusData::CreatePreviewFrame(QWidget* owner, int dataRowID)
{
    // Loading can throw. Until it has succeeded the unique_ptr holds the widget, so a failure
    // deletes it instead of leaving a half-filled child in the owner; release() then leaves it to
    // the owner.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, dataRowID, -1);
    return preview.release();
}

std::unique_ptr<DataSet> TZVStatusData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    TFrameDataWaitScope wait;
    // The check is read before BeginLoad, so a facade error leaves the preview's content untouched
    // and no load open.
    auto [row, items] = StatusCheck(dataRowID, version);
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(tr("Status check"));
    // For a check that is not found the preview keeps just its image and caption, and the caller
    // sees the empty row in the result.
    if (!row->IsEmpty()) {
        row->First();
        preview.LoadHeaderFromDataSet(*row);
        preview.SetTextRow(0, tr("Template") + QLatin1Char(':'), Text(*row, Fields::kSectionName));
        preview.SetTextRow(1, tr("Comment") + QLatin1Char(':'), OneLine(Text(*row, Fields::kComment)));
        preview.SetTextRow(2, QStringLiteral(" "), QStringLiteral(" "));
        preview.AddTableRow(QString(), BuildItemTable(*items));
    }
    preview.EndLoad();
    // The move is written out because row is a structured binding, which is not moved implicitly
    // on return, and a unique_ptr cannot be copied.
    return std::move(row);
}

QTextDocumentFragment TZVStatusData::BuildItemTable(DataSet& items, bool deleted)
{
    using namespace ItemFields;
    // Sorts the caller's data set itself and leaves it at its end, so a caller must position it
    // again before reading a record.
    items.SetSort(QStringLiteral("SortOrder ASC"));
    QList<TJournalTableRow> rows;
    for (items.First(); !items.Eof(); items.Next()) {
        const bool remark = items.FieldByName(kRemark).AsBoolean();
        // Deleted wins over remarked: a remarked item of a deleted check is struck out, not
        // highlighted, but keeps its star, as in "*Lungs".
        const int style = deleted  ? RichViewStyles::kStrikeOutText
                          : remark ? RichViewStyles::kHighlightText
                                   : RichViewStyles::kNormalText;
        rows << TJournalTableRow{{(remark ? QStringLiteral("*") : QString()) + Text(items, kItemName), Text(items, kItemValue),
                                  OneLine(Text(items, kComment))},
                                 style};
    }
    return JournalTable(rows);
}

bool TZVStatusData::PrintStatusChecks(const QString& reportName, bool directPrint, DataSet& items, DataSet& rows)
{
    DataSet print;
    // The structure has to be complete before the first record is appended: the journal fields
    // here, the item fields in the loop below.
    AddJournalRowFields(print);
    for (const FieldDef& field : PrintFields())
        print.AddFieldDef(field);
    rows.SetSort(QStringLiteral("DataDate ASC"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int dataRowID = rows.FieldByName(ItemFields::kDataRowID).AsInteger();
        // Joins by data row id with a full pass over the items for each check: 2 checks with 3
        // items each mean 12 comparisons and 6 records. A check without items adds no record.
        for (items.First(); !items.Eof(); items.Next())
            if (items.FieldByName(ItemFields::kDataRowID).AsInteger() == dataRowID)
                AppendPrintRecord(print, rows, items);
    }
    // Groups the records by check and puts the items of each check in their own order.
    print.SetSort(QStringLiteral("RowID ASC, SortOrder ASC"));
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(print, QStringLiteral("StatusCheck"));
    // Only the card report honours directPrint and returns the outcome of the run. Any other
    // report runs with false and returns true whatever the outcome.
    if (reportName != kStatusCardReport) {
        RunReport(report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(report, directPrint);
}

bool TZVStatusData::RunReport(TZVReportManager& report, bool directPrint)
{
    // An installed runner takes over completely: it gets directPrint as an argument, and the
    // report manager's own flag is not set here.
    if (m_reportRunner)
        return m_reportRunner(report, directPrint);
    report.SetDirectPrint(directPrint);
    return report.SelectAndPrint();
}

void TZVStatusData::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID)
{
    RunModuleCommand(kind, viewState, dataRowID);
}

QMenu* TZVStatusData::GetNavigatorPopup(TZVNavigatorItem*, bool&)
{
    return m_navigatorPopup.get();
}

QString TZVStatusData::GetCommandCaption(const QString& commandText) const
{
    // Mini panel text is not a module command, so it is sorted out before the command parser sees
    // it.
    if (IsStatusMiniParamText(commandText)) {
        const std::optional<TStatusMiniParams> mini = TStatusMiniParams::Parse(commandText);
        // Text that does not parse and a template that is not found both give an empty name and so
        // end in the base class's caption.
        const QString name = mini ? TemplateName(mini->journalTypeID, mini->templateID) : QString();
        return name.isEmpty() ? TZVdaModule::GetCommandCaption(commandText) : name;
    }
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    const int journalTypeID = NumberParam(command, kStatusJournalTypeParam);
    // The journal type is checked first, so a command without one makes no facade call. With a
    // template named Lung the caption is "Status check - Lung".
    const QString name = journalTypeID > 0 ? TemplateName(journalTypeID, NumberParam(command, kStatusTemplateParam)) : QString();
    return name.isEmpty() ? tr("Status check") : tr("Status check") + QStringLiteral(" - ") + name;
}

bool TZVStatusData::EditMiniParams(ContainerType, const TMiniParams& params, TMiniParams& result)
{
    const TStatusMiniDialog& dialog = StatusMiniDialog();
    // With no dialog installed the result is the same as a cancel: false, with the caller's result
    // left unchanged.
    const std::optional<TStatusMiniChoice> choice = dialog ? dialog(*this, nullptr) : std::nullopt;
    if (!choice)
        return false;
    result.caption = choice->templateName;
    // The incoming parameter is the variant. With "1", template 12 named Lung and journal type 3
    // the text becomes "Mini-12:1+Lung¤3", which GetCommandCaption parses again.
    result.parameter =
        TStatusMiniParams{choice->templateID, params.parameter, choice->templateName, choice->journalTypeID}.ToString();
    return true;
}

void TZVStatusData::RenderDataRowPreview(IDataRow& target)
{
    TZVdaModule::RenderDataRowPreview(target);
    TFrameDataWaitScope wait;
    auto [row, items] = StatusCheck(target.GetDataRowID());
    // Without exactly one row, only what the base class rendered remains in the target.
    if (row->RecordCount() != 1)
        return;
    row->First();
    // The flag goes to both the head and the table, so a deleted check is struck out throughout.
    const bool deleted = row->FieldByName(QStringLiteral("Deleted")).AsBoolean();
    target.AddRichItem(tr("Status check"), kDataRowHeadLevel, JournalHead(*row, deleted));
    target.AddRichItem(QString(), kDataRowSubKeywordLevel, BuildItemTable(*items, deleted));
}

void TZVStatusData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
    list.Add(tr("New"), TModuleCommand::mcNew, TViewState::vsNew);
    list.Add(tr("Table"), TModuleCommand::mcCustom1, TViewState::vsCustom1);
    // No party counts as journal type 0. The list then ends with the three fixed commands, as
    // templates are read per journal type.
    const int journalTypeID = Party() ? Party()->JournalTypeID() : 0;
    if (journalTypeID <= 0)
        return;
    const std::unique_ptr<DataSet> templates = Templates(journalTypeID);
    for (templates->First(); !templates->Eof(); templates->Next()) {
        // Add returns the position of the new entry, which is the way to its command for adding
        // the parameters.
        const int index = list.Add(Text(*templates, TemplateFields::kTermName), TModuleCommand::mcNew, TViewState::vsNew);
        TZVParamList& params = list.GetItem(index).command->ParamCommand().ParamList();
        params.AddParam(kStatusTermNameParam, Text(*templates, TemplateFields::kTermName));
        // GetCommandCaption reads the template and journal type parameters back to name the
        // template, so both must be present.
        params.AddParam(kStatusTemplateParam, Text(*templates, TemplateFields::kTermID));
        params.AddParam(kStatusJournalTypeParam, QString::number(journalTypeID));
    }
}

TZVStatusData& StatusModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVStatusData>(frame);
}

bool RegisterStatusModule()
{
    return RegisterModule<TZVStatusData>();
}

} // namespace qor

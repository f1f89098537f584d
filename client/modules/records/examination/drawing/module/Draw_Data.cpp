/*
 * Connects the Draw facade to the user interface: it registers the module's actions, menu items
 * and frames, and moves drawings between the server and recordsets. Each server call takes its
 * session from the party, so a party must be set before any data is read or saved. The preview and
 * the journal share one facade read and one thumbnail table, while printing loads each drawing in
 * full and flattens it into two recordsets for the report. Reports leave through RunReport, where
 * an installed runner can take the place of the report manager.
 */
#include "Draw_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DrawDisplayLine.h"
#include "DrawThumbnails.h"
#include "Draw_Mini.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "FrameDataWaitScope.h"
#include "PartySession.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QMenu>
#include <QTextDocumentFragment>

namespace qor {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// PrintDrawings hands its two recordsets to the report under these names, and the print test looks
// them up by the same names.
const QString kHeaderInfo = QStringLiteral("Header_Info");
const QString kImageInfo = QStringLiteral("Image_Info");

// The set is taken by value and bound by reference, so the three moves empty this function's own
// copy and ownership passes to the result.
TDrawingRows RowsOf(DrawingSet set)
{
    auto& [drawing, images, items] = set;
    return {std::move(drawing), std::move(images), std::move(items)};
}

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Header_Info: the journal-row fields, DrawingName, DrawingComment, DrawingDate.
void AddHeaderFields(DataSet& header)
{
    AddJournalRowFields(header);
    header.AddFieldDef({QStringLiteral("DrawingName"), FieldType::String, 100});
    header.AddFieldDef({QStringLiteral("DrawingComment"), FieldType::String, 100});
    header.AddFieldDef({QStringLiteral("DrawingDate"), FieldType::DateTime});
}

// Image_Info: ImageName, Thumbnail, DrawItems, DrawItemComments, DataRowID.
void AddImageFields(DataSet& images)
{
    images.AddFieldDef({QStringLiteral("ImageName"), FieldType::String, 100});
    images.AddFieldDef({QStringLiteral("Thumbnail"), FieldType::Blob});
    images.AddFieldDef({QStringLiteral("DrawItems"), FieldType::Memo});
    images.AddFieldDef({QStringLiteral("DrawItemComments"), FieldType::Memo});
    images.AddFieldDef({QStringLiteral("DataRowID"), FieldType::Integer});
}

} // namespace

// Walks the whole item set and leaves it past the end. A line and its comment are added together,
// so both lists have the same length and index n means the same item in each.
TImageItemLines ImageItemLines(DataSet& items, int imageID)
{
    TImageItemLines lines;
    for (items.First(); !items.Eof(); items.Next()) {
        if (items.FieldByName(kImageID).AsInteger() != imageID)
            continue;
        // The stored text splits into a kind and its details: "Area#DRAW#VAS1: 3, VAS2: 7, Aching"
        // becomes "Area: VAS1: 3, VAS2: 7, Aching". An item that gives no line loses its comment
        // too, which keeps the two lists in step.
        const std::optional<TDrawDisplayLine> line = SplitDrawDisplayLine(Text(items, kDisplayStr));
        if (!line)
            continue;
        lines.lines << line->kind + QStringLiteral(": ") + line->details;
        lines.comments << Text(items, kComment);
    }
    return lines;
}

TZVDrawData::TZVDrawData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_newDraw(AddModuleAction(QStringLiteral("act07NewDraw"), tr("Draw"), kImageIndex, TActionCategory::New,
                                [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewDraw(AddModuleAction(QStringLiteral("act07ViewDraw"), tr("Draw"), kImageIndex, TActionCategory::OverView,
                                 [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    m_newDraw->setToolTip(tr("Draw"));
    m_viewDraw->setToolTip(tr("Draw"));
    // Starts at -1 so that an overlay call that sets no index can be told apart; the module then
    // falls back to its own image index.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newDraw, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    SetCaption(tr("Draw"));
    // AddMenus copies icon and text from the two actions, so whatever changes those must come
    // before this call.
    AddMenus();
    AddFrames();
    SetNavigatorNode({ngCasebook, tr("Draw"), m_viewDraw, 0, m_newDraw});
}

TZVDrawData::~TZVDrawData() = default;

void TZVDrawData::AddMenus()
{
    const auto addItem = [](QMenu& menu, const QString& name, QAction* action) {
        // The menu gets an action of its own that forwards its trigger. Icon and text are copied
        // once, so a later change to the module's action does not reach the menu item.
        QAction* item = menu.addAction(action->icon(), action->text());
        item->setObjectName(name);
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    addItem(MenuCreate(), QStringLiteral("muNewDraw"), m_newDraw);
    addItem(MenuVisa(), QStringLiteral("muViewDraw"), m_viewDraw);
}

void TZVDrawData::AddFrames()
{
    const auto frame = [this](TDrawFrame kind) {
        // The outer lambda's kind is captured by value, because the returned maker runs long after
        // AddFrames has ended. The middle widget argument is not used by these frames.
        return [this, kind](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) { return Make(kind, owner, command); };
    };
    TModuleFrameTable& frames = Frames();
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    frames.AddMiniPanel<TfrmDrawMini>(QStringLiteral("0"), tr("Draw"), TfrmDrawMini::kDefaultSize);
    frames.AddFrame(TModuleCommand::mcSettings, frame(TDrawFrame::Settings));
    frames.AddFrame(TModuleCommand::mcOverView, frame(TDrawFrame::OverView));
    // New and Edit share one editor frame; the command passed along to the maker is what tells
    // them apart.
    frames.AddFrame(TModuleCommand::mcNew, frame(TDrawFrame::Edit));
    frames.AddFrame(TModuleCommand::mcEdit, frame(TDrawFrame::Edit));
    frames.AddFrame(TModuleCommand::mcView, frame(TDrawFrame::View));
    // The preview is built by the module itself and needs no installed maker, only the DataRowID
    // from the command.
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreviewFrame(owner, command.ParamCommand().DataRowID());
    });
}

QWidget* TZVDrawData::Make(TDrawFrame frame, QWidget* owner, const TZVOpenModuleCommand& command)
{
    return DrawFrameMakers::Make(frame, *this, owner, command);
}

FacadeSession TZVDrawData::Session() const
{
    return PartySession(Party());
}

TDrawingRows TZVDrawData::NewDrawing() const
{
    return RowsOf(FacadeProxy::Call(Session(), DrawFacade::NewDrawing));
}

TDrawingRows TZVDrawData::LoadDrawing(int dataRowID, int version) const
{
    if (version == -1)
        return RowsOf(FacadeProxy::Call(Session(), GetDrawing, dataRowID));
    return RowsOf(FacadeProxy::Call(Session(), GetDrawingVersion, dataRowID, version));
}

int TZVDrawData::SaveDrawing(TDrawingRows& rows) const
{
    // Only the drawing row travels as a delta; images and items go as full rows. All three sets
    // are dereferenced, so none may be null, even when a drawing has no items.
    return FacadeProxy::Call(Session(), DrawFacade::SaveDrawing, FacadeDelta(*rows.drawing), FacadeRows(*rows.images),
                             FacadeRows(*rows.items));
}

void TZVDrawData::SignDrawing(int dataRowID, int version) const
{
    FacadeProxy::Call(Session(), DrawFacade::SignDrawing, dataRowID, version);
}

std::unique_ptr<DataSet> TZVDrawData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID)
{
    const TFrameDataWaitScope wait;
    // The read comes before BeginLoad, so a facade error leaves no load that was begun and never
    // ended.
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(Session(), GetDrawingPreview, dataRowID);
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(tr("Draw"));
    if (!rows->IsEmpty()) {
        rows->First();
        preview.LoadHeaderFromDataSet(*rows);
        preview.SetTextRow(0, tr("Name:"), Text(*rows, kName));
        preview.SetTextRow(1, tr("Comment:"), Text(*rows, kComment));
        preview.AddTableRow(tr("Thumbnails:"), BuildThumbnailTable(*rows));
    }
    preview.EndLoad();
    // Building the thumbnail table ran the cursor to the end; this puts it back on the first
    // record, as the caller expects.
    rows->First();
    return rows;
}

QWidget* TZVDrawData::CreatePreviewFrame(QWidget* owner, int dataRowID)
{
    // The smart pointer holds the frame while it is filled. If filling throws, the frame is
    // deleted and Qt removes it from its owner; after release the owner alone is responsible for
    // it.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, dataRowID);
    return preview.release();
}

void TZVDrawData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(Session(), GetDrawingPreview, target.GetDataRowID());
    if (rows->IsEmpty())
        return;
    rows->First();
    // The table is built before anything is added to the target, so an error here leaves the
    // target without a half-written drawing. It also moves the cursor, hence the second First
    // before the name is read.
    const QTextDocumentFragment thumbnails = BuildThumbnailTable(*rows);
    rows->First();
    target.AddTextItem(tr("Draw"), kDataRowHeadLevel, Text(*rows, kName));
    // Tests for null rather than for empty text, so a comment stored as an empty string still adds
    // an item. The item has no caption and sits under the name as its continuation.
    if (!rows->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, Text(*rows, kComment));
    target.AddRichItem(tr("Images"), kDataRowSubKeywordLevel, thumbnails);
}

bool TZVDrawData::PrintDrawings(const std::set<int>& dataRowIDs)
{
    const FacadeSession session = Session();
    // Both recordsets are declared before the report that is given them, so they outlive it.
    DataSet header;
    AddHeaderFields(header);
    DataSet imageInfo;
    AddImageFields(imageInfo);
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(session, GetDrawingList, PartyPatientID(), Party()->JournalTypeID());
    for (list->First(); !list->Eof(); list->Next()) {
        const int dataRowID = list->FieldByName(kDataRowID).AsInteger();
        // An empty set of IDs lets every drawing through; with {7} only the drawing whose
        // DataRowID is 7 is loaded. The loop follows the list, so the order of the IDs asked for
        // plays no part.
        if (!dataRowIDs.empty() && !dataRowIDs.contains(dataRowID))
            continue;
        TDrawingRows rows = LoadDrawing(dataRowID);
        for (rows.drawing->First(); !rows.drawing->Eof(); rows.drawing->Next()) {
            header.Append();
            header.FieldByName(QStringLiteral("DrawingName")).SetAsString(Text(*rows.drawing, kName));
            header.FieldByName(QStringLiteral("DrawingComment")).SetAsString(Text(*rows.drawing, kComment));
            header.FieldByName(QStringLiteral("DrawingDate"))
                .SetAsDateTime(rows.drawing->FieldByName(QStringLiteral("DataDate")).AsDateTime());
            FillJournalRowFields(header, *rows.drawing);
        }
        for (rows.images->First(); !rows.images->Eof(); rows.images->Next()) {
            const TImageItemLines lines = ImageItemLines(*rows.items, rows.images->FieldByName(kImageID).AsInteger());
            imageInfo.Append();
            imageInfo.FieldByName(QStringLiteral("ImageName")).SetAsString(Text(*rows.images, kImageName));
            imageInfo.FieldByName(QStringLiteral("Thumbnail")).SetAsBytes(rows.images->FieldByName(kThumbNail).AsBytes());
            imageInfo.FieldByName(QStringLiteral("DrawItems")).SetAsString(lines.lines.join(u'\n'));
            imageInfo.FieldByName(QStringLiteral("DrawItemComments")).SetAsString(lines.comments.join(u'\n'));
            // Each image record repeats its drawing's ID, which is how images of several drawings
            // in one set are told apart. Two drawings with two images each give two header records
            // and four image records.
            imageInfo.FieldByName(QStringLiteral("DataRowID")).SetAsInteger(dataRowID);
            imageInfo.Post();
        }
    }
    header.First();
    imageInfo.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kDrawCardReport;
    report.AddMainDataSet(header, kHeaderInfo);
    report.AddRelaDataset(imageInfo, kImageInfo);
    report.SetRelationFields(QStringLiteral("DataRowId"));
    return RunReport(report, false);
}

bool TZVDrawData::RunReport(TZVReportManager& report, bool directPrint)
{
    // An installed runner replaces the report manager completely: it gets the direct-print choice
    // as an argument, and the report itself is not told of it.
    if (m_reportRunner)
        return m_reportRunner(report, directPrint);
    report.SetDirectPrint(directPrint);
    return report.SelectAndPrint();
}

void TZVDrawData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
    list.Add(tr("New"), TModuleCommand::mcNew, TViewState::vsNew);
}

TZVDrawData& DrawModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVDrawData>(frame);
}

bool RegisterDrawModule()
{
    return RegisterModule<TZVDrawData>();
}

} // namespace qor

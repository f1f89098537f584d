/*
 * Shows one version of a drawing read-only, with a tree at the side that chooses between the
 * preview and the images. FillPreview loads the rows into m_rows, fills the preview and lets
 * AddImage create a node and a canvas per image; from then on ShowNode decides, on each change of
 * the current node, which part is visible and which buttons work. The canvases share m_tools
 * through their contexts, so a changed setting reaches them all. Child nodes and m_images are
 * filled in the same order, and an image's index is valid in both. Print collects the same rows
 * and canvases into two data sets for the report.
 */
#include "Draw_View.h"

#include "CommonIcons.h"
#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawCanvasDialogs.h"
#include "DrawDisplayLine.h"
#include "DrawFacade.h"
#include "DrawMagnifier.h"
#include "DrawNeedle.h"
#include "DrawSymbolCache.h"
#include "DrawViewPreview.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "FrameDrawImage.h"
#include "JournalRowFields.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "WaitCursor.h"
#include "DataRowLinks.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

const QString kImageInfo = QStringLiteral("Image_Info");
const QString kHeaderInfo = QStringLiteral("Header_Info");
const QString kFieldImageName = QStringLiteral("ImageName");
const QString kFieldImage = QStringLiteral("Image");
const QString kFieldDrawItem = QStringLiteral("DrawItem");

// The Image_Info lists an image's details go to, by the kind of the item.
struct TKindList {
    GraphicType kind;
    QString field;
};
// The kind is matched by its caption from DrawKindCaption. An item whose kind is not in this table
// still appears in DrawItem, but in none of the lists.
const TKindList kKindLists[] = {
    {GraphicType::Needle, QStringLiteral("Needles")},   {GraphicType::FreeArea, QStringLiteral("Painareas")},
    {GraphicType::Symbol, QStringLiteral("Symbols")},   {GraphicType::Tens, QStringLiteral("Tens")},
    {GraphicType::Ultra, QStringLiteral("Ultrasound")},
};

constexpr int kPropertiesEnabled = 3;
constexpr int kPropertiesDisabled = 4;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Encodes the picture as BMP in memory, the form in which the report's Image field receives it.
QByteArray Bmp(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

void AddImageInfoFields(DataSet& data)
{
    data.AddFieldDef({kFieldImageName, FieldType::String, 100});
    data.AddFieldDef({kFieldImage, FieldType::Blob});
    data.AddFieldDef({kFieldDrawItem, FieldType::Memo});
    for (const TKindList& list : kKindLists)
        data.AddFieldDef({list.field, FieldType::Memo});
}

// The image's lines: kind ": " details, sorted, into DrawItem; the details into the list of the
// kind, in item order.
void FillImageLines(DataSet& record, DataSet& items, int imageID)
{
    QStringList drawItems;
    QMap<QString, QStringList> byKind;
    for (items.First(); !items.Eof(); items.Next()) {
        if (items.FieldByName(kImageID).AsInteger() != imageID)
            continue;
        const std::optional<TDrawDisplayLine> line = SplitDrawDisplayLine(Text(items, kDisplayStr));
        if (!line)
            continue;
        drawItems << line->kind + QStringLiteral(": ") + line->details;
        for (const TKindList& list : kKindLists)
            if (line->kind == DrawKindCaption(list.kind))
                byKind[list.field] << line->details;
    }
    drawItems.sort();
    record.FieldByName(kFieldDrawItem).SetAsString(drawItems.join(u'\n'));
    // Every list field is written, with an empty text where the image has no item of that kind.
    for (const TKindList& list : kKindLists)
        record.FieldByName(list.field).SetAsString(byKind.value(list.field).join(u'\n'));
}

} // namespace

// An image of the drawing: its canvas with the context its objects reach; the canvas goes first.
struct TfrmDrawView::TImagePart {
    // The body of a destructor runs before the members go, so the context still exists while the
    // canvas is deleted. Deleting the canvas also takes it off its parent widget, which therefore
    // does not delete it a second time.
    ~TImagePart() { delete canvas; }

    TDrawContext context;
    TFrameDrawImage* canvas = nullptr;
    int imageType = 0;
};

TfrmDrawView::TfrmDrawView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miDraw, tr("View Draw"), kHelpContext), m_tree(new QTreeWidget(this)),
      m_largeNeedles(new QCheckBox(tr("View with large needles"), this))
{
    QToolBar& toolBar = *ToolBar();
    toolBar.addSeparator();
    m_btnMagnifier = AddTextToolButton(toolBar, QStringLiteral("btnMagnifier"), tr("Magnifier"));
    m_btnProperties = AddTextToolButton(toolBar, QStringLiteral("btnProperties"), tr("Properties"));
    m_btnProperties->setToolTip(tr("properties"));
    // Both buttons start disabled: ShowNode enables the magnifier on an image node, and a
    // notification from a canvas enables the properties.
    m_btnMagnifier->setEnabled(false);
    m_btnProperties->setEnabled(false);

    m_tree->setObjectName(QStringLiteral("cxTLDraw"));
    m_tree->setColumnCount(kColumnCount);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const int hidden : {colImageID, colDataSetIndex, colComment})
        m_tree->setColumnHidden(hidden, true);
    m_tree->header()->setSectionResizeMode(colName, QHeaderView::ResizeToContents);
    m_largeNeedles->setObjectName(QStringLiteral("cbLargeNeedles"));
    m_largeNeedles->setEnabled(false);

    auto* slide = new TZVSlidePanel(this);
    slide->setObjectName(QStringLiteral("ZVSlidePanel1"));
    UseCommonSlideImages(*slide);
    auto* slideLayout = new QVBoxLayout(slide->Client());
    slideLayout->addWidget(new QLabel(tr("Drawing and images"), slide->Client()));
    slideLayout->addWidget(m_tree);
    slideLayout->addWidget(m_largeNeedles);
    BodyLayout().addWidget(slide);

    m_tools.Tool = kSelectionTool;
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { ShowNode(node); });
    // The signal is clicked and not toggled, so setChecked in LoadUserSettings does not run the
    // handler.
    connect(m_largeNeedles, &QCheckBox::clicked, this, &TfrmDrawView::LargeNeedlesClicked);
    connect(m_btnMagnifier, &QToolButton::clicked, this, &TfrmDrawView::OpenMagnifier);
    connect(m_btnProperties, &QToolButton::clicked, this, &TfrmDrawView::ShowProperties);
    if (auto* browser = Preview().findChild<QTextBrowser*>())
        connect(browser, &QTextBrowser::anchorClicked, this, &TfrmDrawView::FollowLink);
}

// Defined here because destroying m_images needs the complete TImagePart. That member is declared
// after m_tools and so goes before it, which keeps the settings pointer in each context valid
// until its canvas is gone.
TfrmDrawView::~TfrmDrawView() = default;

TZVDrawData& TfrmDrawView::Module() const
{
    return DrawModuleOf(*this);
}

void TfrmDrawView::LoadUserSettings(TRegItem& item)
{
    TZVRowViewFrame::LoadUserSettings(item);
    const TZVDrawSettings settings(&item);
    m_magnifierZoom = settings.GetDefMagnifyZoom();
    m_magnifierSize = settings.GetDefMagnifySize();
    // This replaces the whole structure, the tool included, so the selection tool has to be set
    // again afterwards. The view is for selecting, not for drawing.
    m_tools = DrawSettingsFromDefaults(settings);
    m_tools.Tool = kSelectionTool;
    m_largeNeedles->setChecked(m_tools.LargeNeedles);
}

void TfrmDrawView::InitializeFrame()
{
    TZVRowViewFrame::InitializeFrame();
    // Asks the shared cache for the symbols before any image is loaded; the findSymbol callback of
    // each image later looks up single symbols in the same cache.
    TDrawSymbolCache::Instance().Symbols(Module().Session());
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params(Params());
    ShowRow(params.DataRowID());
}

// Rebuilds the view for one version and returns a copy of the drawing row, or null when there is
// no such drawing. In that case the tree stays empty and the preview hidden.
std::unique_ptr<DataSet> TfrmDrawView::FillPreview(int dataRowID, int version)
{
    Preview().hide();
    // m_shown may point to a canvas that m_images.clear() deletes below, so it is reset first. The
    // tree is cleared before the canvases as well, because its nodes hold plain pointers to them.
    m_shown = nullptr;
    m_tree->clear();
    m_images.clear();
    m_rows = Module().LoadDrawing(dataRowID, version);
    DataSet& drawing = *m_rows.drawing;
    if (drawing.IsEmpty())
        return nullptr;
    drawing.First();
    FillDrawingPreview();
    auto* root = new QTreeWidgetItem(m_tree);
    root->setText(colName, Text(drawing, kName));
    root->setText(colComment, Text(drawing, kComment));
    root->setText(colImageID, QStringLiteral("0"));
    // Neighbouring rows with the same ImageID give a single node. The index still counts every
    // row, so the one stored in the node is the position in the data set.
    int previousImageID = -1;
    int index = 0;
    for (m_rows.images->First(); !m_rows.images->Eof(); m_rows.images->Next(), ++index) {
        const int imageID = m_rows.images->FieldByName(kImageID).AsInteger();
        if (imageID != previousImageID)
            AddImage(index);
        previousImageID = imageID;
    }
    root->setExpanded(true);
    Preview().show();
    m_tree->setCurrentItem(root);
    // Called directly as well, since the signal behind setCurrentItem comes only when the current
    // item really changes.
    ShowNode(root);
    return drawing.Clone();
}

void TfrmDrawView::FillDrawingPreview()
{
    TfrmDataRowPreViewRich& preview = Preview();
    try {
        const TFrameDataWaitScope wait;
        DataSet& drawing = *m_rows.drawing;
        preview.BeginLoad();
        preview.SetModuleImage(Module().OrgImageIndex());
        preview.SetCaption(tr("Draw"));
        preview.LoadHeaderFromDataSet(drawing);
        preview.SetTextRow(0, tr("Name:"), Text(drawing, kName));
        preview.SetTextRow(1, tr("Comment:"), Text(drawing, kComment));
        // Building the table moves the cursors of both sets; FillPreview and AddImage therefore
        // begin their own loops with First().
        preview.AddTableRow(tr("Thumbnails:"), BuildDrawViewThumbnails(*m_rows.images, *m_rows.items));
        preview.EndLoad();
    } catch (const std::exception&) {
        // The preview stays as far as it got; the images still show.
    }
}

// Expects the cursor of m_rows.images on the image's row and the root node already in the tree.
// The image itself is fetched by its ID in a separate call; if that finds nothing, the name comes
// from the image row and the type is 0.
void TfrmDrawView::AddImage(int dataSetIndex)
{
    DataSet& imageRow = *m_rows.images;
    const int imageID = imageRow.FieldByName(kImageID).AsInteger();
    const std::unique_ptr<DataSet> image = FacadeProxy::Call(Module().Session(), GetImage, imageID);
    image->First();
    auto* node = new QTreeWidgetItem(m_tree->topLevelItem(0));
    node->setText(colName, image->IsEmpty() ? Text(imageRow, kImageName) : Text(*image, kName));
    node->setText(colImageID, QString::number(imageID));
    node->setText(colDataSetIndex, QString::number(dataSetIndex));

    // The part lives on the heap, so the context handed to the canvas keeps its address while
    // m_images grows and after the pointer is moved into it.
    auto part = std::make_unique<TImagePart>();
    part->context.settings = &m_tools;
    part->context.findSymbol = [this](int symbolID) { return TDrawSymbolCache::Instance().Find(Module().Session(), symbolID); };
    part->context.warning = [](const QString& text) { ShowMessageDlg(text, MsgDlgType::mtWarning, mbOK); };
    part->context.error = [](const QString& text) { ShowMessageDlg(text, MsgDlgType::mtError, mbOK); };
    part->imageType = image->IsEmpty() ? 0 : image->FieldByName(kImageType).AsInteger();
    auto* canvas = new TFrameDrawImage(part->context, true, BackPanel());
    canvas->setObjectName(MakeUniqueComponentName(QStringLiteral("ViewDrawImage")));
    canvas->SetImageID(imageID);
    canvas->SetImageType(part->imageType);
    if (!image->IsEmpty() && !Text(*image, kImageData).isEmpty())
        canvas->SetImageData(Text(*image, kImageData));
    canvas->SetOnNotify([this](int code) { DoModuleNotify(code); });
    canvas->SetOnProperties([this] { ShowProperties(); });
    canvas->hide();
    qobject_cast<QVBoxLayout*>(BackPanel()->layout())->insertWidget(0, canvas, 1);
    part->canvas = canvas;

    QString errorText;
    const QImage picture = image->IsEmpty() ? QImage() : QImage::fromData(image->FieldByName(kImage).AsBytes());
    // The picture comes first and the objects are added only if it was accepted, in the order of
    // SortOrder. The item set holds the objects of all images, so it is filtered by ImageID.
    if (canvas->SetImage(picture, &errorText)) {
        m_rows.items->SetSort(QStringLiteral("SortOrder Asc"));
        for (m_rows.items->First(); !m_rows.items->Eof(); m_rows.items->Next())
            if (m_rows.items->FieldByName(kImageID).AsInteger() == imageID)
                canvas->AddItem(Text(*m_rows.items, kItemXML), Text(*m_rows.items, kComment),
                                m_rows.items->FieldByName(kSymbolID).AsInteger());
    } else {
        ShowMessageDlg(tr("Error loading image") + QStringLiteral(": ") + errorText, MsgDlgType::mtError, mbOK);
    }
    node->setData(colName, Qt::UserRole, QVariant::fromValue<QObject*>(canvas));
    // Reached after a failed picture too, so the number of parts keeps pace with the number of
    // child nodes.
    m_images.push_back(std::move(part));
}

TFrameDrawImage* TfrmDrawView::ImageFrame(int index) const
{
    return index >= 0 && index < int(m_images.size()) ? m_images[std::size_t(index)]->canvas : nullptr;
}

// The root node stands for the preview, a child node for its canvas. The part shown before is
// hidden only if it is a different one, so showing the same node twice does no harm.
void TfrmDrawView::ShowNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    QWidget* part = node->parent() ? qobject_cast<QWidget*>(node->data(colName, Qt::UserRole).value<QObject*>())
                                   : static_cast<QWidget*>(&Preview());
    if (m_shown && m_shown != part)
        m_shown->hide();
    m_shown = part;
    if (part)
        part->show();
    // The properties button goes off with each change of node and waits for a new notification
    // from a canvas.
    m_btnProperties->setEnabled(false);
    const int index = node->parent() ? node->parent()->indexOfChild(node) : -1;
    m_btnMagnifier->setEnabled(index >= 0);
    // On the root there is no image: magnifier mode ends in the shared settings and the needle box
    // is disabled.
    if (index < 0) {
        m_tools.MagnifierMode = false;
        m_largeNeedles->setEnabled(false);
        return;
    }
    // The index of the child node is used directly for m_images, which relies on AddImage adding
    // to both in step.
    const TImagePart& image = *m_images[std::size_t(index)];
    image.canvas->ClearPreview();
    m_largeNeedles->setEnabled(image.imageType == kAcupunctureImageType);
}

void TfrmDrawView::FollowLink(const QUrl& link)
{
    const int index = DrawViewImageIndex(link.toString());
    QTreeWidgetItem* root = m_tree->topLevelItem(0);
    if (index < 0 || !root || index >= root->childCount())
        return;
    // Changing the current item is enough, as its signal runs ShowNode. Links that are not image
    // links, or whose index has no node, were dropped above.
    m_tree->setCurrentItem(root->child(index));
}

void TfrmDrawView::LargeNeedlesClicked(bool checked)
{
    // The cast gives null when the preview or nothing is shown, and the click then changes no
    // setting. The new value goes into the shared m_tools, but only the canvas on view places its
    // needles again at once.
    auto* canvas = qobject_cast<TFrameDrawImage*>(m_shown);
    if (!canvas)
        return;
    m_tools.LargeNeedles = checked;
    canvas->PlaceNeedles();
}

void TfrmDrawView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVRowViewFrame::GetDataRowLinks(links, param);
    // The version is written into the last link of the list, so that the link leads to the version
    // on view.
    if (links.Count() > 0)
        links.GetLink(links.Count() - 1).Version = Version();
}

void TfrmDrawView::OpenMagnifier()
{
    auto* canvas = qobject_cast<TFrameDrawImage*>(m_shown);
    if (!canvas)
        return;
    // m_magnifier is a QPointer and turns null when its window is destroyed elsewhere, so this
    // delete never meets a stale pointer.
    delete m_magnifier;
    m_magnifier = OpenDrawMagnifier(*canvas, m_magnifierZoom, m_magnifierSize);
}

void TfrmDrawView::ShowProperties()
{
    auto* canvas = qobject_cast<TFrameDrawImage*>(m_shown);
    // Does nothing without a canvas on view or without a selected object on it.
    if (TDrawGraphic* object = canvas ? canvas->Current() : nullptr)
        ShowDrawProperties(*object, *canvas, this);
}

void TfrmDrawView::SignVersion(int dataRowID, int version)
{
    Module().SignDrawing(dataRowID, version);
}

void TfrmDrawView::DoStyleChanged(TModuleID moduleID)
{
    TZVRowViewFrame::DoStyleChanged(moduleID);
    Preview().Reformat();
}

void TfrmDrawView::DoModuleNotify(int value)
{
    if (value == kPropertiesEnabled)
        m_btnProperties->setEnabled(true);
    else if (value == kPropertiesDisabled)
        m_btnProperties->setEnabled(false);
}

void TfrmDrawView::FrameEntered()
{
    TZVRowViewFrame::FrameEntered();
    m_tools.Tool = kSelectionTool;
}

// Builds a header set with one record for the drawing and an image set with one record per image,
// then hands both to the report. Name and comment of the drawing come from the root node, where
// the comment sits in a hidden column.
void TfrmDrawView::Print()
{
    WaitCursor wait;
    wait.Begin();
    DataSet imageInfo;
    AddImageInfoFields(imageInfo);
    DataSet header;
    AddJournalRowFields(header);
    header.AddFieldDef({QStringLiteral("DrawingName"), FieldType::String, 100});
    header.AddFieldDef({QStringLiteral("DrawingComment"), FieldType::String, 100});
    header.Append();
    if (QTreeWidgetItem* root = m_tree->topLevelItem(0)) {
        header.FieldByName(QStringLiteral("DrawingName")).SetAsString(root->text(colName));
        header.FieldByName(QStringLiteral("DrawingComment")).SetAsString(root->text(colComment));
    }
    if (m_rows.drawing && !m_rows.drawing->IsEmpty()) {
        m_rows.drawing->First();
        FillJournalRowFields(header, *m_rows.drawing);
    }
    header.Post();
    // The first record is opened before the loop, and the loop appends only from the second image
    // on. Three images thus give three records.
    imageInfo.Append();
    QTreeWidgetItem* root = m_tree->topLevelItem(0);
    for (int index = 0; root && index < root->childCount(); ++index) {
        if (index > 0)
            imageInfo.Append();
        const QTreeWidgetItem* node = root->child(index);
        imageInfo.FieldByName(kFieldImageName).SetAsString(node->text(colName));
        // The picture comes from the canvas and not from the stored image. The index of the node
        // selects the canvas, and the hidden ID column selects the items.
        imageInfo.FieldByName(kFieldImage).SetAsBytes(Bmp(ImageFrame(index)->Compose(false)));
        FillImageLines(imageInfo, *m_rows.items, node->text(colImageID).toInt());
        imageInfo.Post();
    }
    // True when the loop never ran: the record opened above is then posted blank, and the report's
    // main set still has one record.
    if (imageInfo.State() != DataSetState::Browse)
        imageInfo.Post();
    imageInfo.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kDrawViewCardReport;
    report.AddMainDataSet(imageInfo, kImageInfo);
    report.AddXDataset(header, kHeaderInfo);
    Module().RunReport(report, false);
}

// Makes this class the one created for TDrawFrame::View; the result is always true.
bool RegisterDrawViewFrame()
{
    DrawFrameMakers::SetClass<TfrmDrawView>(TDrawFrame::View);
    return true;
}

} // namespace qor

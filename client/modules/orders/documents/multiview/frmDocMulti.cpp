/*
 * Shows a patient's documents and their attachments in a tree, previews the current image
 * attachment in a slide, and opens images in windows of their own. The list is loaded at the first
 * show; selecting a row or resizing the preview starts a timer that ends in ShowThumbnail. Opening
 * takes the checked attachments, or else the current row, and reads the document again for its
 * content. The open windows are tracked in m_views, and together with the tile check box they
 * decide whether new windows are tiled.
 */
#include "frmDocMulti.h"

#include "CutCellHints.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DocMultiList.h"
#include "DocumentFacade.h"
#include "FacadeProxy.h"
#include "ImageFile.h"
#include "ImageModules.h"
#include "ImagingError.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "PreViewSlide.h"
#include "Timer.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "frmDocMultiView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

constexpr int kThumbLeft = 20;
constexpr int kThumbTop = 5;
constexpr int kThumbWidth = 430;
constexpr int kThumbHeight = 80;
constexpr int kInfoHeight = 90;
constexpr int kInitialHeight = 520;
// Percent of the dialog's height the open preview slide takes: room for the thumbnail.
constexpr int kSlideMinPercent = 25;
constexpr int kSlideMaxPercent = 50;

struct TShownColumn {
    int column;
    int width;
};

constexpr TShownColumn kShownColumns[] = {{colDocuments, 160}, {colDate, 68}, {colAddress, 150}, {colInit, 28}, {colSign, 32}};

// The T is set for attachment rows only, so unit and document rows fail this test.
bool IsAttachmentRow(const QTreeWidgetItem& item)
{
    return item.text(colIsAttachment) == QLatin1String("T");
}

// A unit row has no text in this column, which toInt turns into 0; callers therefore treat values
// of 0 and below as no document.
int DataRowIdOf(const QTreeWidgetItem& item)
{
    return item.text(colDataRowId).toInt();
}

// The content of an image attachment of the document's newest version; null without one.
std::optional<QByteArray> ImageAttachment(const FacadeSession& session, int dataRowId, int attachmentId)
{
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(session, DocumentFacade::GetDocumentForEdit,
                                                                             dataRowId);
    for (attachments->First(); !attachments->Eof(); attachments->Next())
        if (attachments->FieldByName(kDocAttachmentId).AsInteger() == attachmentId &&
            attachments->FieldByName(kAttachmentType).AsString() == QLatin1String("I"))
            return attachments->FieldByName(kAttachment).AsBytes();
    return std::nullopt;
}

// The fixed rectangle is used when Qt reports no screen for the widget, so the tiling still has a
// size to work with.
QRect WorkArea(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// The timers are created before BuildControls runs, because the event filter and the selection
// handler installed there start them. Both end in ShowThumbnail, each after its own delay.
TZVDocMulti::TZVDocMulti(TZVParty& party, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVDocMulti")), m_party(party), m_thumbTimer(new Timer(this)),
      m_selectTimer(new Timer(this))
{
    setWindowTitle(tr("View images"));
    SetHelpContext(kHelpContext);
    BuildControls();
    m_thumbTimer->SetInterval(kThumbnailDelay);
    m_thumbTimer->SetSingleShot(true);
    connect(m_thumbTimer, &Timer::timeout, this, &TZVDocMulti::ShowThumbnail);
    m_selectTimer->SetInterval(TZVCustomcxTreeList::kSelectRowDelayMs);
    m_selectTimer->SetSingleShot(true);
    connect(m_selectTimer, &Timer::timeout, this, &TZVDocMulti::ShowThumbnail);
}

// The views are children of this dialog, and QWidget deletes them only after the members here are
// gone. Clearing the callbacks first keeps a view that closes during that from calling ViewClosed
// on a destroyed m_views.
TZVDocMulti::~TZVDocMulti()
{
    for (const QPointer<TZVDocMultiView>& view : std::as_const(m_views))
        if (view)
            view->SetOnClosed({});
}

void TZVDocMulti::BuildControls()
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("tlDocs"));
    m_list->setColumnCount(kDocMultiColumns);
    m_list->setHeaderLabels({tr("Documents"), tr("Date"), tr("Address"), tr("Init"), tr("Sign")});
    for (int column = colDataRowId; column < kDocMultiColumns; ++column)
        m_list->setColumnHidden(column, true);
    int columnsWidth = 0;
    for (const TShownColumn& shown : kShownColumns) {
        m_list->setColumnWidth(shown.column, shown.width);
        columnsWidth += shown.width;
    }
    m_list->header()->setSectionResizeMode(colDocuments, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    InstallCutCellHints(*m_list);

    m_slide = new TZVPreViewSlide(this);
    m_slide->SetAutoConstraints(kSlideMinPercent);
    m_slide->SetMaxAutoConstraints(kSlideMaxPercent);
    m_pnlInfo = new QWidget;
    m_pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    m_pnlInfo->setMinimumHeight(kInfoHeight);
    m_pnlInfo->setAutoFillBackground(true);
    m_pnlInfo->setBackgroundRole(QPalette::ToolTipBase);
    m_imgThumb = new QLabel(m_pnlInfo);
    m_imgThumb->setObjectName(QStringLiteral("imgThumb"));
    m_imgThumb->setGeometry(kThumbLeft, kThumbTop, kThumbWidth, kThumbHeight);
    // The filter lets the dialog see the panel's resize events, which it answers with a new
    // thumbnail of the fitting size.
    m_pnlInfo->installEventFilter(this);
    m_slide->SetContent(m_pnlInfo);

    m_cbxTile = new QCheckBox(tr("Tile first opened"), this);
    m_cbxTile->setObjectName(QStringLiteral("cbxTile"));
    m_cbxTile->setChecked(true);
    auto* buttons = new QDialogButtonBox(this);
    m_btnOpen = buttons->addButton(tr("&Open"), QDialogButtonBox::ActionRole);
    m_btnOpen->setObjectName(QStringLiteral("btnOpen"));
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnClose"));
    QPushButton* help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_cbxTile);
    bottom->addWidget(buttons, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_slide);
    layout->addLayout(bottom);
    // Wide enough for every column at its width and for the thumbnail at its place.
    const QMargins margins = layout->contentsMargins();
    // The shown columns add up to 438. With a frame of 1 and a scroll bar of 16 the list needs
    // 456, so the 470 for the thumbnail and its side margins wins. The Documents column stretches
    // over what is left.
    const int listWidth = columnsWidth + 2 * m_list->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(std::max(listWidth, kThumbLeft + kThumbWidth + kThumbLeft) + margins.left() + margins.right(), kInitialHeight);

    connect(m_btnOpen, &QPushButton::clicked, this, &TZVDocMulti::btnOpenClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    connect(m_cbxTile, &QCheckBox::clicked, this, &TZVDocMulti::cbxTileClick);
    connect(m_list, &QTreeWidget::itemChanged, this, &TZVDocMulti::UpdateOpenButton);
    // The button follows at once, while the thumbnail waits for the timer because it has to fetch
    // the document.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateOpenButton();
        m_selectTimer->Start();
    });
    UpdateOpenButton();
}

void TZVDocMulti::LoadList()
{
    // Set before anything can fail, so showing the dialog again does not retry a load that found
    // no frame data or no rows.
    m_loaded = true;
    // Filling the tree would otherwise emit itemChanged for the cells and scan the tree again each
    // time. With the signals blocked, the Open button has to be updated by hand at the end.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    IFrameDataServices* frameData = m_party.FrameData();
    if (!frameData)
        return;
    const FacadeDataSet rows = FacadeProxy::Call(frameData->Facade(), DocumentFacade::GetMultiList, m_party.Patient().ID(),
                                                 m_party.JournalTypeID());
    if (!rows)
        return;
    TDocMultiListContext context;
    context.currentUnitId = frameData->UnitID();
    context.journalTypeId = m_party.JournalTypeID();
    context.preselected = m_preselected;
    context.unitName = [](int unitId) { return SessionFrameData().GetUnit(unitId).name; };
    context.initials = [](int userDataId) { return SessionFrameData().GetUserByDataID(userDataId).Initial(); };
    // BuildDocMultiList starts every group with its unit row, so unit is set before the first
    // document or attachment row uses it as parent.
    QTreeWidgetItem* unit = nullptr;
    for (const TDocMultiRow& row : BuildDocMultiList(*rows, context)) {
        auto* item = row.kind == TDocMultiRow::Kind::Unit ? new QTreeWidgetItem(m_list) : new QTreeWidgetItem(unit);
        for (int column = 0; column < kDocMultiColumns; ++column)
            item->setText(column, row.texts.at(size_t(column)));
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (row.kind == TDocMultiRow::Kind::Unit) {
            unit = item;
            QFont bold = item->font(colDocuments);
            bold.setBold(true);
            item->setFont(colDocuments, bold);
            item->setExpanded(row.expanded);
        } else if (row.kind == TDocMultiRow::Kind::Document) {
            QFont bold = item->font(colDocuments);
            bold.setBold(true);
            item->setFont(colDocuments, bold);
            // Attachment rows are siblings of their document row, both children of the unit.
            // Disabling a document therefore does not disable its attachments, which can still be
            // checked and opened.
            if (!row.enabled)
                flags &= ~Qt::ItemIsEnabled;
            if (row.signImage >= 0)
                item->setIcon(colSign, ImageModule2().Common_Sign14().Icons().value(row.signImage));
        } else {
            flags |= Qt::ItemIsUserCheckable;
            item->setCheckState(colDocuments, row.checked ? Qt::Checked : Qt::Unchecked);
        }
        item->setFlags(flags);
    }
    m_slide->Button()->SetMiniMized(false);
    m_list->setFocus();
    UpdateOpenButton();
}

void TZVDocMulti::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (!m_loaded)
        LoadList();
}

bool TZVDocMulti::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pnlInfo && event->type() == QEvent::Resize)
        m_thumbTimer->Start();
    return TZVStoredPosForm::eventFilter(watched, event);
}

// Open is possible when the current row is an attachment or when some attachment is checked. A
// current document or unit row alone does not enable it. The scan stops at the first checked one.
void TZVDocMulti::UpdateOpenButton()
{
    bool anyChecked = false;
    for (QTreeWidgetItemIterator it(m_list); *it && !anyChecked; ++it)
        anyChecked = IsAttachmentRow(**it) && (*it)->checkState(colDocuments) == Qt::Checked;
    const QTreeWidgetItem* current = m_list->currentItem();
    m_btnOpen->setEnabled(m_list->topLevelItemCount() > 0 && ((current && IsAttachmentRow(*current)) || anyChecked));
}

// The old picture is cleared first, so any early return leaves the preview empty instead of
// showing another row's image. Nothing is fetched while the slide is minimized.
void TZVDocMulti::ShowThumbnail()
{
    m_imgThumb->clear();
    const QTreeWidgetItem* current = m_list->currentItem();
    IFrameDataServices* frameData = m_party.FrameData();
    if (m_slide->IsMiniMized() || !current || !frameData || DataRowIdOf(*current) <= 0)
        return;
    const std::optional<QByteArray> content = ImageAttachment(frameData->Facade(), DataRowIdOf(*current),
                                                              current->text(colAttachmentId).toInt());
    if (!content)
        return;
    try {
        const QImage image = ReadImageFile(*content).image;
        // The image is fitted into the panel less a margin, and at least 1 by 1 for a very small
        // panel. A panel of 460 by 90 leaves 430 by 82; an image of 1000 by 500 then becomes 164
        // by 82. Smaller images are scaled up as well.
        const QSize room(std::max(1, m_pnlInfo->width() - 30), std::max(1, m_pnlInfo->height() - 8));
        const QPixmap thumb = QPixmap::fromImage(image).scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_imgThumb->setGeometry(kThumbLeft, kThumbTop, thumb.width(), thumb.height());
        m_imgThumb->setPixmap(thumb);
    } catch (const ImagingError& error) {
        ShowMessageDlg(tr("Error reading image: ") + error.Message(), MsgDlgType::mtError, mbOK);
    }
}

void TZVDocMulti::btnOpenClick()
{
    QList<QTreeWidgetItem*> checked;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if (IsAttachmentRow(**it) && (*it)->checkState(colDocuments) == Qt::Checked)
            checked.append(*it);
    // Checked attachments take precedence, and the current row counts only when there are none.
    // They are collected before any is opened, because each check mark is removed as its image
    // opens.
    if (checked.isEmpty()) {
        if (const QTreeWidgetItem* current = m_list->currentItem(); current && DataRowIdOf(*current) > 0)
            OpenAttachment(DataRowIdOf(*current), current->text(colAttachmentId).toInt());
    } else {
        for (QTreeWidgetItem* item : std::as_const(checked)) {
            item->setCheckState(colDocuments, Qt::Unchecked);
            if (DataRowIdOf(*item) > 0)
                OpenAttachment(DataRowIdOf(*item), item->text(colAttachmentId).toInt());
        }
    }
    // Tiling covers the windows of one click. Later ones are not tiled until all views are closed
    // and the box is checked again. setChecked does not emit clicked, so cbxTileClick is not
    // called from here.
    m_tileFirstOpened = false;
    m_cbxTile->setChecked(false);
    UpdateOpenButton();
}

void TZVDocMulti::OpenAttachment(int dataRowId, int attachmentId)
{
    // A document row (attachment id 0) opens nothing.
    IFrameDataServices* frameData = m_party.FrameData();
    if (attachmentId == 0 || !frameData)
        return;
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(frameData->Facade(),
                                                                             DocumentFacade::GetDocumentForEdit, dataRowId);
    const QString dataDate = document->IsEmpty()
                                 ? QString()
                                 : DateTimeToShortStr(document->FieldByName(QStringLiteral("DataDate")).AsDateTime());
    for (attachments->First(); !attachments->Eof(); attachments->Next()) {
        if (attachments->FieldByName(kDocAttachmentId).AsInteger() != attachmentId ||
            attachments->FieldByName(kAttachmentType).AsString() != QLatin1String("I"))
            continue;
        // Only an image attachment gets a window; for other types the loop ends with nothing
        // opened.
        auto* view = new TZVDocMultiView(this);
        const QRect workArea = WorkArea(*this);
        view->resize(DocMultiViewSize(workArea));
        view->setWindowTitle(attachments->FieldByName(kAttachmentName).AsString() + QStringLiteral(" - ") + dataDate);
        const QByteArray content = attachments->FieldByName(kAttachment).AsBytes();
        view->show();
        view->LoadImage(&content);
        if (m_tileFirstOpened) {
            // The new view joins m_views only after it has been placed, so it does not count
            // itself: the first window sees an empty list and goes to the corner. Views already
            // deleted are null here and left out.
            QList<QRect> open;
            for (const QPointer<TZVDocMultiView>& shown : std::as_const(m_views))
                if (shown)
                    open.append(QRect(shown->pos(), shown->size()));
            view->move(NextDocMultiViewPosition(workArea, open));
        }
        view->SetOnClosed([this, view] { ViewClosed(view); });
        m_views.append(view);
    }
}

// Removes the closed view along with pointers whose view is gone. Once none is left, the check box
// decides again whether the next windows are tiled.
void TZVDocMulti::ViewClosed(TZVDocMultiView* view)
{
    m_views.removeIf([view](const QPointer<TZVDocMultiView>& shown) { return !shown || shown == view; });
    if (m_views.isEmpty())
        m_tileFirstOpened = m_cbxTile->isChecked();
}

// While views are open the box cannot be switched on: the click is undone and m_tileFirstOpened
// stays as it is. With no view open the click takes effect right away.
void TZVDocMulti::cbxTileClick()
{
    if (m_cbxTile->isChecked() && !m_views.isEmpty()) {
        m_cbxTile->setChecked(false);
        return;
    }
    if (m_views.isEmpty())
        m_tileFirstOpened = m_cbxTile->isChecked();
}

} // namespace qor

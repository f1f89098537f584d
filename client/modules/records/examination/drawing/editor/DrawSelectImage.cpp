/*
 * Fills the two pages of the picker from the facade and keeps one list of chosen image ids,
 * m_selected, that both pages write. Loaded images wait in m_allImages until ShowAvailableImages
 * filters them by the excluded ids, while templates go straight into their list. Clicks, page
 * changes and resizing of the preview panel lead to ImageClicked, TemplateClicked or PageChanged,
 * which refresh the pictures, m_selected and the accept button. The dialog lends its OK button to
 * the frame, so a double click in a list can accept the dialog.
 */
#include "DrawSelectImage.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "DrawFacade.h"
#include "FacadeProxy.h"
#include "FrameDrawImage.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qor {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

constexpr int kListWidth = 212;
constexpr int kThumbSize = 90;
// One thumbnail plus the gap to the next: 90 + 8.
constexpr int kThumbStep = 98;
constexpr int kThumbMargin = 8;
// Taken off the panel's width and height as a whole; centring the preview leaves at least 16
// pixels on each side.
constexpr int kPreviewInset = 32;

QList<int> IdsOf(const QList<QListWidgetItem*>& items)
{
    QList<int> ids;
    for (const QListWidgetItem* item : items)
        ids << item->data(Qt::UserRole).toInt();
    return ids;
}

} // namespace

// m_preview is created as a child of m_thumbPanel, so the panel must stay declared before it in
// the class: members are initialised in declaration order. The widgets created without a parent
// get one from the layouts, tabs and scroll area below.
TFrameDrawSelectImage::TFrameDrawSelectImage(QWidget* parent)
    : QWidget(parent), m_pages(new QTabWidget(this)), m_images(new QListWidget), m_thumbPanel(new QWidget),
      m_preview(new QLabel(m_thumbPanel)), m_templates(new QListWidget), m_templateBox(new QScrollArea),
      m_templateThumbs(new QWidget)
{
    resize(500, 300);
    m_pages->setObjectName(QStringLiteral("cxPageSelectImages"));
    m_pages->setMinimumSize(400, 200);
    m_images->setObjectName(QStringLiteral("lstImages"));
    m_images->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_images->setFixedWidth(kListWidth);
    m_thumbPanel->setObjectName(QStringLiteral("pnlThumb"));
    // Lets eventFilter see the panel's resize events, so the preview can be scaled anew.
    m_thumbPanel->installEventFilter(this);
    m_preview->setObjectName(QStringLiteral("imgThumb"));
    m_templates->setObjectName(QStringLiteral("lstTemplates"));
    m_templates->setFixedWidth(kListWidth);
    m_templateBox->setObjectName(QStringLiteral("ScrollTemplates"));
    m_templateBox->setFrameShape(QFrame::NoFrame);
    m_templateBox->setWidget(m_templateThumbs);

    auto* imagesPage = new QWidget;
    imagesPage->setObjectName(QStringLiteral("cxTabImages"));
    auto* imagesLayout = new QHBoxLayout(imagesPage);
    imagesLayout->addWidget(m_images);
    imagesLayout->addWidget(m_thumbPanel, 1);
    auto* templatesPage = new QWidget;
    templatesPage->setObjectName(QStringLiteral("cxTabTemplates"));
    auto* templatesLayout = new QHBoxLayout(templatesPage);
    templatesLayout->addWidget(m_templates);
    templatesLayout->addWidget(m_templateBox, 1);
    // The order of the tabs matters: TemplatesActive takes index 1 for the templates page.
    m_pages->addTab(imagesPage, tr("Images"));
    m_pages->addTab(templatesPage, tr("Templates"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    connect(m_images, &QListWidget::itemClicked, this, [this] { ImageClicked(); });
    connect(m_images, &QListWidget::itemDoubleClicked, this, [this] { ImageDoubleClicked(); });
    connect(m_templates, &QListWidget::itemClicked, this, [this] { TemplateClicked(); });
    // The button is looked up at the time of the double click, so the owner may set it after
    // construction. A disabled button ignores click().
    connect(m_templates, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_accept)
            m_accept->click();
    });
}

void TFrameDrawSelectImage::SetSource(const FacadeSession& session, int journalTypeID)
{
    m_session = session;
    m_journalTypeID = journalTypeID;
}

// Fills m_allImages but not the visible list, since the excluded ids may not be known yet.
void TFrameDrawSelectImage::LoadImageList()
{
    m_allImages.clear();
    const std::unique_ptr<DataSet> images = FacadeProxy::Call(m_session, GetImageList, m_journalTypeID);
    if (!images)
        return;
    for (images->First(); !images->Eof(); images->Next())
        m_allImages.append({images->FieldByName(kName).AsString(), images->FieldByName(kImageID).AsInteger()});
    m_images->setCurrentRow(-1);
}

void TFrameDrawSelectImage::LoadTemplateList()
{
    m_templates->clear();
    m_templateComments.clear();
    const std::unique_ptr<DataSet> templates = FacadeProxy::Call(m_session, GetTemplateList, m_journalTypeID);
    for (templates->First(); !templates->Eof(); templates->Next()) {
        // Passing the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(templates->FieldByName(kName).AsString(), m_templates);
        item->setData(Qt::UserRole, templates->FieldByName(kTemplateID).AsInteger());
        m_templateComments << templates->FieldByName(kComment).AsString();
    }
    if (m_templates->count() > 0)
        m_templates->setCurrentRow(0);
}

void TFrameDrawSelectImage::ShowAvailableImages()
{
    if (m_allImages.isEmpty())
        return;
    m_images->clear();
    for (const auto& [name, id] : m_allImages)
        if (!m_excluded.contains(id)) {
            auto* item = new QListWidgetItem(name, m_images);
            item->setData(Qt::UserRole, id);
        }
    // TemplateClicked draws the template's thumbnails but also puts its ids into m_selected and
    // enables the button. PageChanged must therefore follow it, to set both for the page that is
    // shown; otherwise the images page would offer the template's ids.
    if (m_templates->count() > 0)
        TemplateClicked();
    PageChanged();
}

bool TFrameDrawSelectImage::TemplatesActive() const
{
    return m_pages->currentIndex() == 1;
}

int TFrameDrawSelectImage::FocusedTemplateID() const
{
    const QListWidgetItem* item = m_templates->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

QList<QLabel*> TFrameDrawSelectImage::Thumbnails() const
{
    return m_templateThumbs->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

// In a box 300 wide the first three go to x = 8, 106 and 204. After the third, 300 - 204 = 96 is
// not more than 97, so the fourth goes to (8, 106). A very narrow box gets one thumbnail per row.
QList<QPoint> TFrameDrawSelectImage::ThumbnailPositions(int count, int clientWidth)
{
    QList<QPoint> positions;
    QPoint at(kThumbMargin, kThumbMargin);
    for (int i = 0; i < count; ++i) {
        positions << at;
        if (clientWidth - at.x() > 97)
            at.rx() += kThumbStep;
        else
            at = QPoint(kThumbMargin, at.y() + kThumbStep);
    }
    return positions;
}

QSize TFrameDrawSelectImage::PreviewSize(const QSize& picture, const QSize& panel)
{
    const QSize area = panel - QSize(kPreviewInset, kPreviewInset);
    // Also keeps the divisions below from dividing by zero, as a size is empty when either side is
    // zero or less.
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const double aspect = double(picture.width()) / picture.height();
    // A picture wider in shape than the area is limited by the width, another one by the height. A
    // panel of 332 x 232 leaves 300 x 200: a 200 x 100 picture becomes 300 x 150, a 100 x 200
    // picture 100 x 200. Small pictures are enlarged too.
    if (aspect > double(area.width()) / area.height())
        return {area.width(), int(std::lround(area.width() / aspect))};
    return {int(std::lround(aspect * area.height())), area.height()};
}

bool TFrameDrawSelectImage::eventFilter(QObject* watched, QEvent* event)
{
    // Repeats the click for the current image, which fetches it again and scales it to the new
    // size. Before the first click there is no preview to adapt. The event is still passed on.
    if (watched == m_thumbPanel && event->type() == QEvent::Resize && m_imageChosen && m_images->currentItem())
        ImageClicked();
    return QWidget::eventFilter(watched, event);
}

void TFrameDrawSelectImage::EnableAccept(bool enabled)
{
    if (m_accept)
        m_accept->setEnabled(enabled);
}

QList<int> TFrameDrawSelectImage::SelectedImageIDs() const
{
    return IdsOf(m_images->selectedItems());
}

// Each page remembers separately whether something was chosen on it, so switching back restores
// its button state. m_selected is shared and has to be refilled from the page now shown.
void TFrameDrawSelectImage::PageChanged()
{
    if (TemplatesActive()) {
        const bool enabled = m_templates->count() > 0 && m_templateChosen;
        EnableAccept(enabled);
        if (enabled)
            TemplateClicked();
    } else {
        EnableAccept(m_images->count() > 0 && m_imageChosen);
        m_selected = SelectedImageIDs();
    }
}

void TFrameDrawSelectImage::ImageClicked()
{
    m_imageChosen = true;
    EnableAccept(true);
    // The preview follows the current item alone, while m_selected takes the whole extended
    // selection.
    if (const QListWidgetItem* item = m_images->currentItem()) {
        const std::unique_ptr<DataSet> image = FacadeProxy::Call(m_session, GetImage, item->data(Qt::UserRole).toInt());
        image->First();
        if (!image->IsEmpty())
            ShowPreview(QImage::fromData(image->FieldByName(kImage).AsBytes()));
    }
    m_selected = SelectedImageIDs();
}

void TFrameDrawSelectImage::ImageDoubleClicked()
{
    m_imageChosen = true;
    // Must come before click(), which does nothing on a disabled button.
    EnableAccept(true);
    if (const QListWidgetItem* item = m_images->currentItem())
        m_selected = {item->data(Qt::UserRole).toInt()};
    if (m_accept)
        m_accept->click();
}

void TFrameDrawSelectImage::ShowPreview(const QImage& picture)
{
    // Cleared first, so that a picture that cannot be decoded, whose size is empty, leaves no
    // earlier preview behind.
    m_preview->clear();
    const QSize size = PreviewSize(picture.size(), m_thumbPanel->size());
    if (size.isEmpty())
        return;
    m_preview->setFixedSize(size);
    m_preview->move((m_thumbPanel->width() - size.width()) / 2, (m_thumbPanel->height() - size.height()) / 2);
    // PreviewSize has already kept the aspect, so the scaling may fill the size exactly.
    m_preview->setPixmap(QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QImage TFrameDrawSelectImage::CataloguePicture(int imageID) const
{
    const std::unique_ptr<DataSet> image = FacadeProxy::Call(m_session, GetImage, imageID);
    image->First();
    return image->IsEmpty() ? QImage() : QImage::fromData(image->FieldByName(kImage).AsBytes());
}

void TFrameDrawSelectImage::TemplateClicked()
{
    // Thumbnails returns a separate list, so deleting the labels, which removes them from their
    // parent, does not disturb the loop.
    qDeleteAll(Thumbnails());
    m_templateChosen = true;
    EnableAccept(true);
    m_selected.clear();
    const int templateID = FocusedTemplateID();
    if (templateID < 0)
        return;
    auto [head, images, items] = FacadeProxy::Call(m_session, GetTemplate, templateID);
    QList<QByteArray> thumbnails;
    // Ids and thumbnails are appended in step, so the same index belongs to the same image further
    // down.
    for (images->First(); !images->Eof(); images->Next()) {
        m_selected << images->FieldByName(kImageID).AsInteger();
        thumbnails << images->FieldByName(kThumbNail).AsBytes();
    }
    const QList<QPoint> positions = ThumbnailPositions(int(m_selected.size()), m_templateBox->viewport()->width());
    for (qsizetype i = 0; i < m_selected.size(); ++i) {
        // An image stored without a thumbnail costs one more facade call for the full picture; if
        // that is missing too, the tile stays white with its frame.
        const QImage picture = thumbnails[i].isEmpty() ? CataloguePicture(m_selected[i]) : QImage::fromData(thumbnails[i]);
        QImage thumb(kThumbSize, kThumbSize, QImage::Format_ARGB32);
        thumb.fill(Qt::white);
        QPainter painter(&thumb);
        if (!picture.isNull())
            painter.drawImage(TFrameDrawImage::ThumbnailRect(picture.size()), picture);
        painter.setPen(Qt::gray);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the given width, hence the minus 1.
        painter.drawRect(0, 0, kThumbSize - 1, kThumbSize - 1);
        painter.end();
        auto* label = new QLabel(m_templateThumbs);
        label->setFixedSize(kThumbSize, kThumbSize);
        label->setPixmap(QPixmap::fromImage(thumb));
        label->move(positions[i]);
        // Children added to a parent that is already visible stay hidden until shown.
        label->show();
    }
    const QPoint last = positions.isEmpty() ? QPoint() : positions.last();
    // The height gives the scroll area its range: a last row at y = 106 makes 106 + 90 + 8 = 204.
    m_templateThumbs->resize(m_templateBox->viewport()->width(), last.y() + kThumbSize + kThumbMargin);
}

TfGetImageDialog::TfGetImageDialog(QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("fGetImageDialog")), m_frame(new TFrameDrawSelectImage(this))
{
    setWindowTitle(tr("Select"));
    SetHelpContext(kHelpContext);
    setMinimumSize(457, 300);
    resize(462, 270 + 41);
    m_frame->setObjectName(QStringLiteral("FrameSelectImageForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(m_frame, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    m_ok = buttons.ok;
    // The frame enables it once an image or template has been chosen.
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_frame->SetAcceptButton(m_ok);
}

} // namespace qor

/*
 * Shows one of two picture registers as a list with a preview and edit fields, and writes changes
 * back through the facade operations of that register. InitForm picks the register, LoadList reads
 * its rows into the list, and ShowSelected fills the fields from those rows but reads the picture
 * of the selected entry separately. Update, delete and new entries each work on a dataset of their
 * own, send its delta through SaveRows and then call LoadList again. m_tracking is false while
 * code fills the fields, so that only the user's edits enable the update button.
 */
#include "DrawImageListX.h"

#include "AdminDrawFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "Error.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminDrawFacade;

// The operations of one register.
struct TDrawRegisterOps {
    // The tables below fill these members by position. newEntry and list have the same type, so
    // swapping them would still compile and only show when the program runs.
    const FacadeOp<FacadeDataSet()>& newEntry;
    const FacadeOp<FacadeDataSet(int)>& entry;
    const FacadeOp<FacadeDataSet()>& list;
    const FacadeOp<int(FacadeDelta)>& save;
};

namespace {

const TDrawRegisterOps kBackgrounds{facade::GetNewImage, facade::GetDrawImage, facade::GetDrawImages, facade::SaveImage};
const TDrawRegisterOps kSymbols{facade::GetNewSymbol, facade::GetDrawSymbol, facade::GetDrawSymbols, facade::SaveSymbol};

// The list item carries the record's ID under this role; rows of the list are matched to records
// by that ID and not by position.
constexpr int kIDRole = Qt::UserRole;
constexpr int kListWidth = 153;
constexpr int kItemHeight = 13;
constexpr int kMarkerSize = 16;
constexpr int kNameIndent = 18;

// The numbers are the values of the SymbolType field and their order matters: ShowSelected tests
// for stColour or above, UpdateEntry for anything above stBlackAndWhite.
enum TSymbolType { stBlackAndWhite = 1, stColour = 2, stTransparent = 3 };

// The failure of reading or encoding a chosen file, named as the status of the picture library.
class EImageFailure : public Exception {
public:
    // The status is appended in brackets, as in "...image encoder.[FileNotFound]". AddEntries
    // catches this type apart from other failures to drop the whole batch.
    explicit EImageFailure(const char* status)
        : Exception(QObject::tr("Unknown image format. Error finding image encoder.") + '[' + QLatin1String(status) + ']')
    {
    }
};

// The name, indented; a red cross before the name of an inactive entry.
class TEntryDelegate : public QStyledItemDelegate {
public:
    TEntryDelegate(const TZVDrawImageListX& view, QObject* parent) : QStyledItemDelegate(parent), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width grows by the indent that paint adds, so a long name is not measured too short.
        // The height is fixed, whatever the font.
        return {QStyledItemDelegate::sizeHint(option, index).width() + kNameIndent, kItemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        // This asks the view on every paint, which moves the cursor of the view's list rows. Code
        // that reads those rows must therefore locate its record first.
        if (m_view.IsInactive(index.row())) {
            // The marker is taller than the row and is centred over it: with a row 13 high, (13 -
            // 16) / 2 gives -1, so the square starts one pixel above the row. The cross is inset
            // by 3, which puts it from 2 to 11 pixels below the row's top, inside the row.
            const QRect marker(option.rect.left(), option.rect.top() + (option.rect.height() - kMarkerSize) / 2, kMarkerSize,
                               kMarkerSize);
            painter->save();
            painter->setPen(QPen(Qt::red, 2));
            painter->drawLine(marker.topLeft() + QPoint(3, 3), marker.bottomRight() - QPoint(3, 3));
            painter->drawLine(marker.topRight() + QPoint(-3, 3), marker.bottomLeft() + QPoint(3, -3));
            painter->restore();
        }
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(kNameIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    }

private:
    const TZVDrawImageListX& m_view;
};

// The picture with every pixel of its bottom-left pixel's colour transparent.
QImage WithTransparentCorner(const QImage& picture)
{
    QImage transparent = picture.convertToFormat(QImage::Format_ARGB32);
    // The mask drops the alpha byte here and in the comparison below, so pixels match by red,
    // green and blue alone. The colour is cleared wherever it occurs, also inside the drawing, not
    // just where it touches the corner.
    const QRgb colour = picture.pixel(0, picture.height() - 1) & RGB_MASK;
    for (int y = 0; y < transparent.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x)
            if ((line[x] & RGB_MASK) == colour)
                line[x] = 0;
    }
    return transparent;
}

// The file's picture encoded as its MIME type says: a file already in that format as it is,
// another one encoded anew.
QByteArray EncodedPicture(const QString& path, QImage& image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EImageFailure("FileNotFound");
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The format is detected from the contents, while the MIME type below comes from the file
    // name. A PNG file named photo.jpg is thus found to be no JPEG and is encoded anew as one, and
    // a real JPEG keeps its exact bytes without a second loss of quality.
    const QByteArray format = reader.format();
    image = reader.read();
    if (image.isNull())
        throw EImageFailure("InvalidParameter");
    const QByteArray mime = ImageMimeType(path).toLatin1();
    if (!format.isEmpty() && QImageReader::imageFormatsForMimeType(mime).contains(format))
        return bytes;
    const QList<QByteArray> encoders = QImageWriter::imageFormatsForMimeType(mime);
    // Reached for an extension that Qt can't write, even when the picture itself could be read.
    if (encoders.isEmpty())
        throw EImageFailure("UnknownImageFormat");
    QByteArray encoded;
    QBuffer target(&encoded);
    target.open(QIODevice::WriteOnly);
    if (!image.save(&target, encoders.first().constData()))
        throw EImageFailure("GenericError");
    return encoded;
}

} // namespace

QString ImageMimeType(const QString& fileName)
{
    // Traced for "Plan.TIF": the suffix gives ".tif", which becomes ".tiff", and the result is
    // "image/tiff". Only the part after the last dot counts. A name without an extension gives
    // just "image/".
    QString extension = QLatin1Char('.') + QFileInfo(fileName).suffix().toLower();
    if (extension.size() == 4) {
        if (extension == QLatin1String(".jpe"))
            extension = QStringLiteral(".jpeg");
        else if (extension == QLatin1String(".tif"))
            extension = QStringLiteral(".tiff");
    }
    if (extension == QLatin1String(".jpg"))
        extension = QStringLiteral(".jpeg");
    return QStringLiteral("image/") + extension.remove(QLatin1Char('.'));
}

TZVDrawImageListX::TZVDrawImageListX(QWidget* parent)
    : TZVAdminFormX(parent), m_list(new QListWidget(this)), m_previewArea(new QScrollArea(this)),
      m_previewPanel(new QLabel(m_previewArea)), m_name(new QLineEdit(this)), m_active(new QCheckBox(tr("Active"), this)),
      m_description(new QPlainTextEdit(this)), m_transparent(new QCheckBox(tr("Transparent"), this))
{
    setObjectName(QStringLiteral("ZVDrawImageListX"));
    m_list->setObjectName(QStringLiteral("lbImages"));
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new TEntryDelegate(*this, m_list));
    // Moving through the list loads the picture of each row reached. LoadList blocks this signal
    // while it refills the list and calls ShowSelected itself.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { RunCommand([this] { ShowSelected(); }); });

    m_previewArea->setObjectName(QStringLiteral("sbPreview"));
    m_previewArea->setAlignment(Qt::AlignCenter);
    m_previewPanel->setObjectName(QStringLiteral("pnPreview"));
    m_previewArea->setWidget(m_previewPanel);
    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(m_list);
    splitter->addWidget(m_previewArea);
    splitter->setStretchFactor(1, 1);
    // The list starts at its width and the splitter moves it; the preview takes the rest.
    splitter->setSizes({kListWidth, QWIDGETSIZE_MAX});

    m_name->setObjectName(QStringLiteral("edName"));
    m_active->setObjectName(QStringLiteral("cbActive"));
    m_description->setObjectName(QStringLiteral("edDescription"));
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transparent->setObjectName(QStringLiteral("cbTransparent"));
    // The text signals also fire when code sets the text, which is why Edited looks at m_tracking.
    // The boxes use clicked, which setChecked does not emit.
    connect(m_name, &QLineEdit::textChanged, this, [this] { Edited(); });
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
    connect(m_active, &QCheckBox::clicked, this, [this] { Edited(); });
    connect(m_transparent, &QCheckBox::clicked, this, [this] { Edited(); });

    auto* panel = new QGridLayout;
    m_new = AddCommandButton(*panel, 0, 0, tr("&New"), "btnNew", [this] { NewEntries(); });
    m_delete = AddCommandButton(*panel, 0, 1, tr("&Delete"), "btnDelete", [this] { DeleteEntry(); });
    m_update = AddCommandButton(*panel, 0, 2, tr("&Update"), "btnUpdate", [this] { UpdateEntry(); });
    m_update->setEnabled(false);
    panel->addWidget(NewFieldLabel(tr("N&ame:"), *m_name), 1, 0);
    panel->addWidget(m_name, 1, 1, 1, 2);
    panel->addWidget(m_active, 1, 3);
    panel->addWidget(NewFieldLabel(tr("&Description:"), *m_description), 2, 0, Qt::AlignTop);
    panel->addWidget(m_description, 2, 1, 1, 2);
    panel->addWidget(m_transparent, 2, 3, Qt::AlignTop);
    PlaceAbovePanel(*splitter, *panel);
}

const TDrawRegisterOps& TZVDrawImageListX::Ops() const
{
    return m_editImages ? kBackgrounds : kSymbols;
}

void TZVDrawImageListX::InitForm(const QString& ticket, const QString& facadeServer)
{
    // The ID field's name also tells which register was loaded last. It is empty before the first
    // call, so the first call always counts as a change of register.
    const QString idFieldBefore = m_idField;
    m_idField = m_editImages ? QStringLiteral("ImageID") : QStringLiteral("SymbolID");
    m_pictureField = m_editImages ? QStringLiteral("Image") : QStringLiteral("Symbol");
    m_transparent->setVisible(!m_editImages);
    m_loadedOnStart = false;
    TZVAdminFormX::InitForm(ticket, facadeServer);
    // m_loadedOnStart is set when the base class's InitForm came through StartOnServer. Without
    // it, a change of server and register together would load the list twice.
    if (!m_loadedOnStart && m_idField != idFieldBefore)
        LoadList();
}

void TZVDrawImageListX::StartOnServer()
{
    m_loadedOnStart = true;
    LoadList();
}

bool TZVDrawImageListX::IsInactive(int row) const
{
    const QListWidgetItem* item = m_list->item(row);
    // A row without an item, or whose ID is not among the loaded rows, counts as active and gets
    // no marker.
    return item && m_listRows && m_listRows->Locate(m_idField, item->data(kIDRole)) &&
           !m_listRows->FieldByName(QStringLiteral("Active")).AsBoolean();
}

int TZVDrawImageListX::SelectedID() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(kIDRole).toInt() : -1;
}

void TZVDrawImageListX::ClearPreview()
{
    m_preview = QImage();
    m_previewPanel->clear();
    m_previewPanel->resize(0, 0);
}

void TZVDrawImageListX::LoadList()
{
    ClearPreview();
    m_tracking = false;
    m_update->setEnabled(false);
    m_name->clear();
    m_description->clear();
    m_active->setChecked(false);
    // The row number must be taken before the list is cleared. It is a position and not an ID:
    // after the deletion of row 2 the entry that followed it is selected, and when the number is
    // beyond the new end the first entry is.
    const int remembered = m_list->currentRow();
    {
        // Clearing the list and setting the current row would both emit currentRowChanged and read
        // a picture from the server each time. With the signals blocked, the one call of
        // ShowSelected below does it.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        try {
            m_listRows = CoAdminDraw::CreateRemote(FacadeServer()).Call(Ticket(), Ops().list);
            for (m_listRows->First(); !m_listRows->Eof(); m_listRows->Next()) {
                auto* item = new QListWidgetItem(m_listRows->FieldByName(QStringLiteral("Name")).AsString(), m_list);
                item->setData(kIDRole, m_listRows->FieldByName(m_idField).AsInteger());
            }
        } catch (const std::exception& failure) {
            ShowFailure(failure);
        }
        if (m_list->count() > 0)
            m_list->setCurrentRow(remembered >= 0 && remembered < m_list->count() ? remembered : 0);
    }
    if (m_list->count() > 0)
        ShowSelected();
    // ShowSelected returns early when nothing is selected, so the tracking is switched on here as
    // well.
    m_tracking = true;
}

void TZVDrawImageListX::ShowSelected()
{
    const int id = SelectedID();
    if (id == -1 || !m_listRows || !m_listRows->Locate(m_idField, id))
        return;
    m_previewArea->horizontalScrollBar()->setValue(0);
    m_previewArea->verticalScrollBar()->setValue(0);
    m_update->setEnabled(false);
    m_tracking = false;
    // The box must have its final state before ShowPicture, which reads it to decide on
    // transparency. For backgrounds it stays unchecked, so their pictures are drawn as they are.
    m_transparent->setChecked(false);
    m_name->setText(m_listRows->FieldByName(QStringLiteral("Name")).AsString());
    m_active->setChecked(m_listRows->FieldByName(QStringLiteral("Active")).AsBoolean());
    m_description->setPlainText(m_listRows->FieldByName(QStringLiteral("Description")).AsString());
    if (!m_editImages) {
        const int symbolType = m_listRows->FieldByName(QStringLiteral("SymbolType")).AsInteger();
        // Type 1 gives an unchecked, disabled box, type 2 an unchecked, enabled one and type 3 a
        // checked, enabled one.
        m_transparent->setChecked(symbolType == stTransparent);
        m_transparent->setEnabled(symbolType >= stColour);
    }
    try {
        const FacadeDataSet entry = CoAdminDraw::CreateRemote(FacadeServer()).Call(Ticket(), Ops().entry, id);
        // The old picture goes before the new one is decoded, so an unreadable picture leaves the
        // preview blank instead of showing that of another entry.
        ClearPreview();
        entry->First();
        ShowPicture(entry->FieldByName(m_pictureField).AsBytes());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    m_tracking = true;
}

void TZVDrawImageListX::ShowPicture(const QByteArray& picture)
{
    QImage image = QImage::fromData(picture);
    if (image.isNull())
        throw Exception(tr("The picture cannot be read."));
    if (m_transparent->isChecked())
        image = WithTransparentCorner(image);
    m_preview = image;
    m_previewPanel->setPixmap(QPixmap::fromImage(image));
    m_previewPanel->resize(image.size());
}

void TZVDrawImageListX::Edited()
{
    if (m_tracking)
        m_update->setEnabled(true);
}

void TZVDrawImageListX::SaveRows(DataSet& rows)
{
    CoAdminDraw::CreateRemote(FacadeServer()).Call(Ticket(), Ops().save, FacadeDelta(rows));
}

void TZVDrawImageListX::UpdateEntry()
{
    const int id = SelectedID();
    if (id == -1)
        return;
    m_tracking = false;
    const FacadeDataSet entry = CoAdminDraw::CreateRemote(FacadeServer()).Call(Ticket(), Ops().entry, id);
    // The entry is read again instead of using the list's rows. When the server no longer gives
    // exactly one row for the ID, nothing is written and the list is left as it is.
    if (entry->RecordCount() == 1) {
        entry->First();
        entry->Edit();
        entry->FieldByName(QStringLiteral("Name")).SetAsString(m_name->text());
        entry->FieldByName(QStringLiteral("Active")).SetAsBoolean(m_active->isChecked());
        entry->FieldByName(QStringLiteral("Description")).SetAsString(m_description->toPlainText());
        if (!m_editImages) {
            auto&& symbolType = entry->FieldByName(QStringLiteral("SymbolType"));
            // A black-and-white symbol keeps its type. For the others the box switches between
            // colour and transparent.
            if (symbolType.AsInteger() > stBlackAndWhite)
                symbolType.SetAsInteger(m_transparent->isChecked() ? stTransparent : stColour);
        }
        entry->Post();
        SaveRows(*entry);
        LoadList();
    }
    m_tracking = true;
    m_update->setEnabled(false);
}

// A row the server will not delete is deactivated instead, without a word.
void TZVDrawImageListX::DeleteEntry()
{
    const int id = SelectedID();
    if (id == -1)
        return;
    m_tracking = false;
    const auto draw = CoAdminDraw::CreateRemote(FacadeServer());
    const FacadeDataSet entry = draw.Call(Ticket(), Ops().entry, id);
    if (entry->RecordCount() == 1 && Confirmed(tr("Do you want to delete image: %1 ?").arg(m_list->currentItem()->text()))) {
        try {
            entry->First();
            entry->Delete();
            SaveRows(*entry);
        } catch (const std::exception&) {
            // The dataset above holds the pending deletion, so the row is read afresh before it is
            // changed. Any failure of the first save leads here, not only a refusal. A failure of
            // this second attempt is passed on to the caller.
            const FacadeDataSet kept = draw.Call(Ticket(), Ops().entry, id);
            kept->First();
            kept->Edit();
            kept->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
            kept->Post();
            SaveRows(*kept);
        }
        LoadList();
        m_update->setEnabled(false);
    }
    m_tracking = true;
}

void TZVDrawImageListX::NewEntries()
{
    FileRequest request;
    request.kind = FileRequest::Kind::OpenMany;
    request.filter = tr("All (*.jpg *.jpeg *.jpe *.gif *.bmp *.png *.tif *.tiff);;JPEG Image File (*.jpg *.jpeg *.jpe);;"
                        "GIF File (*.gif);;Bitmaps (*.bmp);;PNG File (*.png);;TIF File (*.tif *.tiff)");
    const QStringList files = Dialogs().ChooseFiles(request);
    if (files.isEmpty())
        return;
    m_tracking = false;
    m_update->setEnabled(false);
    try {
        AddEntries(files);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    m_tracking = true;
}

void TZVDrawImageListX::AddEntries(const QStringList& files)
{
    // All files go into one dataset that is saved once after the loop. The early return on an
    // unreadable file happens before that save, so none of the files chosen with it is stored.
    const FacadeDataSet rows = CoAdminDraw::CreateRemote(FacadeServer()).Call(Ticket(), Ops().newEntry);
    for (const QString& file : files) {
        rows->Append();
        QImage image;
        QByteArray picture;
        try {
            picture = EncodedPicture(file, image);
        } catch (const EImageFailure& failure) {
            ShowMessageDlg(failure.Message(), MsgDlgType::mtError, mbOK);
            return;
        }
        rows->FieldByName(m_pictureField).SetAsBytes(picture);
        rows->FieldByName(QStringLiteral("Name")).SetAsString(QFileInfo(file).fileName());
        rows->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
        if (m_editImages)
            rows->FieldByName(QStringLiteral("ImageType")).SetAsInteger(0);
        else
            rows->FieldByName(QStringLiteral("SymbolType")).SetAsInteger(image.depth() == 1 ? stBlackAndWhite : stColour);
        rows->Post();
    }
    SaveRows(*rows);
    LoadList();
}

} // namespace qor

/*
 * Lists the symbols with their pictures and adds, changes and deletes them through the symbol
 * facade on the server. LoadList turns every row into a list item that carries the ID and
 * description as item data; selecting an item copies these into m_selectedID and the edit fields,
 * and the commands work from there. A change is made in a freshly fetched data set, sent back as a
 * delta and followed by a full reload, which also drops the selection. m_busy counts the running
 * operations and holds back the Update button meanwhile.
 */
#include "SymbolListX.h"

#include "AdminSymbolListFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "Error.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QBitmap>
#include <QBuffer>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace facade = AdminSymbolListFacade;

// The icon size of the list and also the exact width and height AddSymbols demands of a file. The
// "32x32" in its message is written out, so it has to follow a change here.
constexpr int kPictureSize = 32;
constexpr int kSymbolIDRole = Qt::UserRole;
constexpr int kDescriptionRole = Qt::UserRole + 1;

// The picture as the list draws it: white shows the list's background.
QIcon SymbolIcon(const QByteArray& bitmap)
{
    // Decoding from memory fails on empty or damaged bytes. The exception then ends the loop in
    // LoadList, which reports it.
    QImage picture;
    if (!picture.loadFromData(bitmap, "BMP"))
        throw Exception(QObject::tr("Bitmap image is not valid."));
    // Scaling ignores the aspect ratio: a stored 64 by 32 picture is squeezed to 32 by 32 rather
    // than cropped or padded.
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(kPictureSize, kPictureSize));
    // Only pure white becomes transparent; a pixel of 254, 254, 254 stays visible.
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return QIcon(pixmap);
}

QImage ReadBitmap(const QString& path)
{
    QImageReader reader(path, "BMP");
    QImage picture = reader.read();
    if (picture.isNull())
        throw Exception(reader.errorString());
    return picture;
}

// Encodes the decoded picture anew, so the stored bytes are Qt's own BMP output and not a copy of
// the chosen file.
QByteArray BitmapFile(const QImage& picture)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

} // namespace

TZVSymbolListX::TZVSymbolListX(QWidget* parent)
    : TZVAdminFormX(parent), m_list(new QListWidget(this)), m_panel(new QWidget(this)),
      m_separator(new TZVPanelSeparator(*m_panel)), m_name(new QLineEdit(m_panel)), m_description(new QPlainTextEdit(m_panel))
{
    setObjectName(QStringLiteral("ZVSymbolListX"));
    setMinimumSize(362, 257);
    m_list->setObjectName(QStringLiteral("lvSymbols"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(kPictureSize, kPictureSize));
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter lets the Delete key in the list run the same command as the button.
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { ShowSelection(); });

    m_separator->setObjectName(QStringLiteral("bvSeparator"));
    m_name->setObjectName(QStringLiteral("edName"));
    m_description->setObjectName(QStringLiteral("edDescription"));
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // textChanged also fires when ShowSelection fills the fields, not just on typing;
    // ShowSelection therefore sets the state of Update after the texts.
    connect(m_name, &QLineEdit::textChanged, this, [this] { FieldEdited(); });
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] { FieldEdited(); });

    auto* panel = new QGridLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    m_new = AddCommandButton(*panel, 1, 0, tr("&New symbol"), "btnNew", [this] { NewSymbols(); });
    m_delete = AddCommandButton(*panel, 1, 1, tr("&Delete"), "btnDelete", [this] { DeleteSymbol(); });
    m_update = AddCommandButton(*panel, 1, 2, tr("&Update"), "btnUpdate", [this] { UpdateSymbol(); });
    panel->addWidget(m_separator, 0, 0, 1, 4, Qt::AlignHCenter);
    panel->addWidget(NewFieldLabel(tr("N&ame:"), *m_name), 2, 0);
    panel->addWidget(m_name, 2, 1, 1, 3);
    panel->addWidget(NewFieldLabel(tr("&Description:"), *m_description), 3, 0, Qt::AlignTop);
    panel->addWidget(m_description, 3, 1, 1, 3);
    // Nothing is selected at the start. From here on ShowSelection switches Delete with the
    // selection, and FieldEdited enables Update.
    m_delete->setEnabled(false);
    m_update->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_panel);
}

bool TZVSymbolListX::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RunCommand([this] { DeleteSymbol(); });
        // Returning true keeps the key from the list itself. Without a selection DeleteSymbol
        // returns at once, and the key is still consumed.
        return true;
    }
    return TZVAdminFormX::eventFilter(watched, event);
}

void TZVSymbolListX::LoadList()
{
    TBusy busy(m_busy);
    // Clearing a list that has a selection signals a selection change, so ShowSelection resets
    // m_selectedID to -1 and empties both fields before new rows arrive.
    m_list->clear();
    try {
        const FacadeDataSet symbols = CoAdminSymbolList::CreateRemote(FacadeServer()).Call(Ticket(), facade::ReadSymbols);
        for (symbols->First(); !symbols->Eof(); symbols->Next()) {
            // The icon is made before the item, so a bad picture leaves no half-filled item
            // behind. It does end the loop: the rows before it stay listed, the later ones are not
            // read.
            const QIcon icon = SymbolIcon(symbols->FieldByName(QStringLiteral("Image")).AsBytes());
            auto* item = new QListWidgetItem(icon, symbols->FieldByName(QStringLiteral("Name")).AsString().trimmed(), m_list);
            item->setData(kDescriptionRole, symbols->FieldByName(QStringLiteral("Description")).AsString());
            item->setData(kSymbolIDRole, symbols->FieldByName(QStringLiteral("SymbolID")).AsInteger());
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVSymbolListX::ShowSelection()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    QListWidgetItem* item = selected.isEmpty() ? nullptr : selected.first();
    // The ID is set before the texts because setText runs FieldEdited at once. Selecting symbol 7
    // while idle gives m_selectedID 7, then the changed name enables Update, and the last line of
    // the method turns it off again. Moving that line up would leave Update enabled without an
    // edit.
    m_selectedID = item ? item->data(kSymbolIDRole).toInt() : -1;
    m_name->setText(item ? item->text() : QString());
    m_description->setPlainText(item ? item->data(kDescriptionRole).toString() : QString());
    m_delete->setEnabled(item != nullptr);
    m_update->setEnabled(false);
}

void TZVSymbolListX::FieldEdited()
{
    if (m_busy == 0 && m_selectedID != -1)
        m_update->setEnabled(true);
}

void TZVSymbolListX::UpdateSymbol()
{
    if (m_selectedID == -1)
        return;
    // The guard nests: LoadList below raises the count from 1 to 2 and drops it to 1 again, so the
    // command still counts as busy until it returns.
    TBusy busy(m_busy);
    const auto symbolList = CoAdminSymbolList::CreateRemote(FacadeServer());
    const FacadeDataSet symbol = symbolList.Call(Ticket(), facade::GetSymbol, m_selectedID);
    // The row is read again by ID, and unless exactly one comes back nothing is saved and the list
    // stays as it is.
    if (symbol->RecordCount() != 1)
        return;
    symbol->First();
    symbol->Edit();
    // The field texts must be taken before LoadList, which empties both fields when it clears the
    // selection.
    symbol->FieldByName(QStringLiteral("Name")).SetAsString(m_name->text());
    symbol->FieldByName(QStringLiteral("Description")).SetAsString(m_description->toPlainText());
    symbol->Post();
    symbolList.Call(Ticket(), facade::UpdateSymbols, FacadeDelta(*symbol));
    LoadList();
    m_update->setEnabled(false);
}

void TZVSymbolListX::DeleteSymbol()
{
    if (m_selectedID == -1)
        return;
    TBusy busy(m_busy);
    const auto symbolList = CoAdminSymbolList::CreateRemote(FacadeServer());
    const FacadeDataSet types = symbolList.Call(Ticket(), facade::GetSymbolJournalTypes, m_selectedID);
    QString names;
    // Every name gets its own line end, so two types A and B give "A\r\nB\r\n". An empty string
    // therefore means that no type uses the symbol, and the plain question is asked.
    for (types->First(); !types->Eof(); types->Next())
        names += types->FieldByName(QStringLiteral("Name")).AsString() + QStringLiteral("\r\n");
    const QString question =
        names.isEmpty() ? tr("Do you want to delete selected symbol ?")
                        : tr("The selected symbol is configured to be used in the following casebook types: %1 Do you want to "
                             "delete it ?")
                              .arg(names);
    if (!Confirmed(question))
        return;
    // Fetched after the answer, so a symbol that disappeared while the question was open yields no
    // row and nothing is sent.
    const FacadeDataSet symbol = symbolList.Call(Ticket(), facade::GetSymbol, m_selectedID);
    if (symbol->RecordCount() != 1)
        return;
    symbol->First();
    symbol->Delete();
    symbolList.Call(Ticket(), facade::UpdateSymbols, FacadeDelta(*symbol));
    LoadList();
}

void TZVSymbolListX::NewSymbols()
{
    FileRequest request;
    request.kind = FileRequest::Kind::OpenMany;
    request.filter = tr("Bitmaps (*.bmp)");
    const QStringList files = Dialogs().ChooseFiles(request);
    if (files.isEmpty())
        return;
    // Raised after the file dialog, so the form does not count as busy while the user is still
    // choosing.
    TBusy busy(m_busy);
    try {
        AddSymbols(files);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

// Every file becomes a row; one of another size than 32 by 32 stops the batch unsaved.
void TZVSymbolListX::AddSymbols(const QStringList& files)
{
    const auto symbolList = CoAdminSymbolList::CreateRemote(FacadeServer());
    const FacadeDataSet symbols = symbolList.Call(Ticket(), facade::GetSymbols);
    // Rows are collected in the local data set and sent in one call after the loop. If the third
    // of three files is 48 by 48, or cannot be read, the two rows already appended are dropped
    // with the data set.
    for (const QString& file : files) {
        const QImage picture = ReadBitmap(file);
        if (picture.width() != kPictureSize || picture.height() != kPictureSize) {
            ShowMessageDlg(tr("Wrong picture size: %1, size should be 32x32").arg(file), MsgDlgType::mtError, mbOK);
            return;
        }
        symbols->Append();
        symbols->FieldByName(QStringLiteral("Image")).SetAsBytes(BitmapFile(picture));
        // The name starts as the file name with its extension, "fire.bmp" for
        // "/pictures/fire.bmp"; UpdateSymbol can change it later.
        symbols->FieldByName(QStringLiteral("Name")).SetAsString(QFileInfo(file).fileName());
        symbols->Post();
    }
    symbolList.Call(Ticket(), facade::UpdateSymbols, FacadeDelta(*symbols));
    LoadList();
}

} // namespace qor

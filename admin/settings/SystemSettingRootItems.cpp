/*
 * Shows system settings of the server as console nodes and lets the user edit them. The base class
 * does the traffic: it reads the setting's record through the facade named by its
 * TSystemSettingSource, hands the blob to the derived class, and writes back what that returns.
 * The derived nodes only know their document, turning a blob into rows in AddRows and into a
 * dialog and a new blob in EditDocument. Both the menu command and the properties of a row lead to
 * Edit(), which reads the record again before the dialog opens.
 */
#include "SystemSettingRootItems.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminSettingFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditSystemSettingDialogs.h"
#include "SnapinData.h"
#include "StrUtils.h"
#include "SystemSettingDocument.h"
#include "SystemSettingFrameset.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

#include <algorithm>
#include <limits>

namespace qor {

namespace {

// The node classes have no Q_OBJECT and so no translation context of their own; the base class and
// both derived nodes look up their texts under this one.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TSystemSettingRootItem", text);
}

// The nodes keep a reference to their source, not a copy, so the sources live at namespace scope
// and outlast them.
const TSystemSettingSource kDocumentSource{kAdminDocSettingClass, AdminDocSettingFacade::GetSetting,
                                           AdminDocSettingFacade::SaveSetting, AdminDocSettingFacade::kSettingName};
const TSystemSettingSource kFramesetSource{kAdminFramesetSettingClass, AdminFramesetSettingFacade::GetSetting,
                                           AdminFramesetSettingFacade::SaveSetting, AdminFramesetSettingFacade::kSettingName};

// Zero means that there is no limit, so it is shown as a word: 0 gives "Disabled", 3145728 gives
// "3.00 MB".
QString ByteLimitText(qint64 bytes)
{
    return bytes == 0 ? Translated("Disabled") : FormatByteSize(bytes);
}

int SpinValue(qint64 bytes)
{
    // Sizes are 64 bits wide but a spin box holds an int. Clamping before the cast keeps a larger
    // size from wrapping: 3000000000 becomes 2147483647, and a negative one becomes 0.
    return int(std::clamp<qint64>(bytes, 0, std::numeric_limits<int>::max()));
}

} // namespace

TZVSystemSettingModule::TZVSystemSettingModule(QObject* owner)
    : TZVCommandModule(QStringLiteral("pmPP"), owner), miEdit(AddCommand(QStringLiteral("miEdit"), tr("Edit")))
{
}

TSystemSettingRootItem::TSystemSettingRootItem(TScopeItems& collection, const QString& caption,
                                               const TSystemSettingSource& source)
    : TZVScopeItem(collection), m_source(source), m_module(std::make_unique<TZVSystemSettingModule>())
{
    SetText(caption);
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 300}, {Translated("Value"), 200}};
    ContextMenu = m_module->PopupMenu();
    // The module is the context of the connection and belongs to the node, so the connection ends
    // with the node and the captured pointer is not used after it.
    QObject::connect(m_module->miEdit, &QAction::triggered, m_module.get(), [this] { Edit(); });
    // Which row was chosen does not matter, since the dialog edits the whole setting.
    OnResultProperties = [this](TResultItem&) { Edit(); };
}

TSystemSettingRootItem::~TSystemSettingRootItem() = default;

FacadeDataSet TSystemSettingRootItem::ReadRecords() const
{
    // Server name and ticket are asked for at each call and not kept, so a ticket changed on the
    // node counts from the next read or save.
    return TRemoteFacade(m_source.coClass, GetServerName()).Call(GetSessionTicket(), m_source.get, QString(m_source.settingName));
}

void TSystemSettingRootItem::Populate()
{
    const FacadeDataSet records = ReadRecords();
    AddRows(records->RecordCount() == 1 ? records->FieldByName(QString(kSettingField)).AsBytes() : QByteArray());
}

void TSystemSettingRootItem::AddRow(const QString& name, const QString& value)
{
    TZVResultItem& row = ResultItems().Add<TZVResultItem>();
    row.SetText(name);
    row.SetSubItems({value});
}

void TSystemSettingRootItem::Edit()
{
    // Catches failures of the whole sequence, from the read to the refresh. If the read fails, no
    // dialog opens; if the save fails, the refresh is skipped and the rows stay as they were.
    try {
        SaveEdited();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TSystemSettingRootItem::SaveEdited()
{
    // Read anew instead of using what the rows show, so the dialog starts from the setting as it
    // is stored now. The same record set is then changed and sent back.
    const FacadeDataSet records = ReadRecords();
    records->First();
    const QByteArray stored = records->IsEmpty() ? QByteArray() : records->FieldByName(QString(kSettingField)).AsBytes();
    const std::optional<QByteArray> edited = EditDocument(stored);
    // Cancel leaves before the record set is touched, so nothing is sent to the server.
    if (!edited)
        return;
    // The first edit of a setting that is not stored yet adds its record, and only then is the
    // name needed; an existing record keeps its name and gets a new blob.
    if (records->IsEmpty()) {
        records->Append();
        records->FieldByName(QString(kSettingNameField)).SetAsString(QString(m_source.settingName));
    } else {
        records->Edit();
    }
    records->FieldByName(QString(kSettingField)).SetValue(*edited);
    // Completes the append or edit, so that the rows sent in the next call hold the new blob.
    records->Post();
    TRemoteFacade(m_source.coClass, GetServerName()).Call(GetSessionTicket(), m_source.save, FacadeRows(*records));
    Refresh();
}

TSystemSettingDocumentRootItem::TSystemSettingDocumentRootItem(TScopeItems& collection)
    : TSystemSettingRootItem(collection, Translated("Document settings"), kDocumentSource)
{
}

void TSystemSettingDocumentRootItem::AddRows(const QByteArray& blob)
{
    TSystemSettingDocument document;
    document.LoadFromBlob(blob);
    AddRow(Translated("Warning threshold for scanned attachments"), ByteLimitText(document.GetSizeWarningThreshold()));
    AddRow(Translated("Size limit for scanned attachments"), ByteLimitText(document.GetSizeMaxLimit()));
}

std::optional<QByteArray> TSystemSettingDocumentRootItem::EditDocument(const QByteArray& blob)
{
    TSystemSettingDocument document;
    document.LoadFromBlob(blob);
    TfrmEditSystemSettingDocument dialog(Snapin().MainWindow());
    dialog.SpinEditWarning->setValue(SpinValue(document.GetSizeWarningThreshold()));
    dialog.SpinEditMax->setValue(SpinValue(document.GetSizeMaxLimit()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The threshold has to be set before the limit, because setting the limit lowers a threshold
    // above it: 4194304 and then 2097152 store 2097152 for both.
    document.SetSizeWarningThreshold(dialog.SpinEditWarning->value());
    document.SetSizeMaxLimit(dialog.SpinEditMax->value());
    return document.SaveToBlob();
}

TSystemSettingFramesetRootItem::TSystemSettingFramesetRootItem(TScopeItems& collection)
    : TSystemSettingRootItem(collection, Translated("Frameset settings"), kFramesetSource)
{
}

void TSystemSettingFramesetRootItem::AddRows(const QByteArray& blob)
{
    TSystemSettingFrameset document;
    document.LoadFromBlob(blob);
    AddRow(Translated("URL to help system"), document.GetHelpURL());
}

std::optional<QByteArray> TSystemSettingFramesetRootItem::EditDocument(const QByteArray& blob)
{
    TSystemSettingFrameset document;
    document.LoadFromBlob(blob);
    TfrmEditSystemSettingFrameset dialog(Snapin().MainWindow());
    dialog.EditURL->setText(document.GetHelpURL());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Changes the loaded document instead of a new one, so that values the dialog does not show,
    // such as ShowPhoto, are stored again as they were.
    document.SetHelpURL(dialog.EditURL->text());
    return document.SaveToBlob();
}

} // namespace qor

/*
 * Runs catalogue nodes from a TCatalogueKind: the node decides when to read, show, edit or delete,
 * and the kind's functions say how. Populate reads the rows through a newly created facade and
 * turns each into an item that carries its record id, which later edits, deletes and exports use.
 * A delete goes from the question to TryDelete and, when that returns false, to inactivation or a
 * message, and then refreshes the node. The free functions serve menus, exports and registers with
 * folders. A kind is held by reference and must outlive its nodes.
 */
#include "CatalogueNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QRegularExpression>

namespace qor {

namespace {

// A null date skips the date branch and is shown through AsString, so it is not formatted as if it
// were a real date.
QString ColumnText(const Field& field)
{
    if (field.DataType() == FieldType::Boolean)
        return field.AsBoolean() ? QCoreApplication::translate("TZVCatalogue", "Yes")
                                 : QCoreApplication::translate("TZVCatalogue", "No");
    if (field.DataType() == FieldType::DateTime && !field.IsNull())
        return DateTimeToStr(field.AsDateTime());
    return ReplaceLineBreaks(field.AsString());
}

} // namespace

QString ReplaceLineBreaks(QString text)
{
    // CR LF has to come first in the pattern: "a\r\nb" then becomes "a b", whereas matching CR and
    // LF one by one would leave two blanks.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(lineBreak, QStringLiteral(" "));
}

QAction* AddMenuAction(QMenu& menu, const QString& caption, const char* objectName)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

QAction* AddRowExport(QMenu& rowMenu, TZVScopeItem& node, const std::function<void(TFormRegExport& form, int id)>& runExport)
{
    QAction* action = AddMenuAction(rowMenu, QCoreApplication::translate("TZVCatalogue", "Export"), "miExport");
    // The handler keeps a reference to the node, so the node must live as long as the row menu.
    // The rows are taken from the action's tag at the moment of the click.
    QObject::connect(action, &QAction::triggered, &rowMenu, [&node, action, runExport] {
        const TMenuTag tag = MenuTagOf(action);
        // With no row, with several rows, or with a row that is not a catalogue item, the command
        // does nothing, since runExport takes a single id.
        const auto* row = tag.rows.size() == 1 ? dynamic_cast<const TZVCatalogueItem*>(tag.rows.first()) : nullptr;
        if (row)
            ExportFromNode(node, [&](TFormRegExport& form) { runExport(form, row->ID()); });
    });
    return action;
}

void ExportChosenRows(TZVCatalogueRootItem& node, const QString& caption, const QString& label,
                      void (TFormRegExport::*exportIds)(const QList<int>& ids))
{
    const QList<int> ids = ChooseRows(node, caption, label);
    if (!ids.isEmpty())
        ExportFromNode(node, [exportIds, &ids](TFormRegExport& form) { (form.*exportIds)(ids); });
}

TZVScopeItem& ParentNode(const TZVScopeItem& node)
{
    // The cast is unchecked: the node must have a parent, and that parent must be a TZVScopeItem.
    return static_cast<TZVScopeItem&>(*node.Parent());
}

// Takes over the recordset and hands it back with the row still open, so the caller fills in the
// fields and posts. With isNew false the recordset must already hold a row.
FacadeDataSet RowToEdit(FacadeDataSet rows, bool isNew)
{
    if (isNew) {
        rows->Append();
    } else {
        rows->First();
        rows->Edit();
    }
    return rows;
}

void AddFolderEntries(TZVScopeItem& node, DataSet& entries, const QString& idField,
                      const std::function<TScopeItem&(int id)>& addFolder)
{
    for (entries.First(); !entries.Eof(); entries.Next()) {
        const int id = entries.FieldByName(idField).AsInteger();
        const QString name = entries.FieldByName(QStringLiteral("Name")).AsString();
        const QStringList columns = {entries.FieldByName(QStringLiteral("Code")).AsString(),
                                     ReplaceLineBreaks(entries.FieldByName(QStringLiteral("Description")).AsString())};
        if (entries.FieldByName(QStringLiteral("Folder")).AsBoolean()) {
            TScopeItem& folder = addFolder(id);
            folder.SetText(name);
            folder.SetSubItems(columns);
            // A folder becomes a child node only; without this it would be listed a second time as
            // a row.
            continue;
        }
        auto& row = node.ResultItems().Add<TZVCatalogueItem>(id);
        row.SetText(name);
        row.SetSubItems(columns);
        row.SetImageIndex(kImageTerm);
    }
}

void ShowRegisterState(TScopeItem& node, bool active)
{
    node.SetSubItems({active ? QCoreApplication::translate("TZVCatalogue", "Active")
                             : QCoreApplication::translate("TZVCatalogue", "Inactive")});
    node.SetImageIndex(active ? kImageActiveRegister : kImageInactiveRegister);
    node.SetOpenImageIndex(node.ImageIndex());
}

TZVCatalogueItem::TZVCatalogueItem(TResultItems& collection, int id) : TZVResultItem(collection), m_id(id) {}

// Only the reference to kind is stored, so a temporary must not be passed. The handlers capture
// this and belong to the node itself.
TZVCatalogueRootItem::TZVCatalogueRootItem(TScopeItems& collection, const TCatalogueKind& kind)
    : TZVScopeItem(collection), m_kind(kind)
{
    Columns = kind.columns;
    // Without an edit function no handler is set, which is what lets EditRow call m_kind.edit
    // unchecked.
    if (kind.edit)
        OnResultProperties = [this](TResultItem& row) {
            if (auto* item = dynamic_cast<TZVCatalogueItem*>(&row))
                EditRow(*item);
        };
    OnResultDelete = [this](TResultItem& row) {
        if (auto* item = dynamic_cast<TZVCatalogueItem*>(&row))
            DeleteRow(*item);
    };
}

void TZVCatalogueRootItem::Populate()
{
    const FacadeDataSet rows = m_kind.readRows(m_kind.createFacade(GetServerName()), GetSessionTicket(), Key());
    AddRows(*rows);
}

void TZVCatalogueRootItem::AddRows(DataSet& rows)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto& row = ResultItems().Add<TZVCatalogueItem>(rows.FieldByName(m_kind.keyField).AsInteger());
        row.SetImageIndex(m_kind.imageOf ? m_kind.imageOf(rows) : m_kind.rowImage);
        // The first text is the caption and the rest are the columns: {"A", "B", "C"} gives
        // caption A with columns B and C. An empty list gives an empty caption, as value(0) does
        // not fail on it.
        if (m_kind.textsOf) {
            const QStringList texts = m_kind.textsOf(rows);
            row.SetText(texts.value(0));
            row.SetSubItems(texts.mid(1));
            continue;
        }
        row.SetText(rows.FieldByName(m_kind.captionField).AsString());
        QStringList columns;
        for (const QString& field : m_kind.columnFields)
            columns.append(ColumnText(rows.FieldByName(field)));
        row.SetSubItems(columns);
    }
}

void TZVCatalogueRootItem::EditRow(const TZVCatalogueItem& row)
{
    if (m_kind.edit(*this, row.ID()))
        Refresh();
}

// The two ways of deleting report failure differently. An exception from remove passes through to
// DeleteRow's message box, while one from update becomes false and leads to the fallback there.
bool TZVCatalogueRootItem::TryDelete(const TRemoteFacade& facade, int id)
{
    if (m_kind.remove) {
        m_kind.remove(facade, GetSessionTicket(), Key(), id);
        return true;
    }
    const FacadeDataSet record = m_kind.readRow(facade, GetSessionTicket(), id);
    // A record that can no longer be read counts as deleted, so DeleteRow goes straight on to
    // refresh the list.
    if (record->RecordCount() != 1)
        return true;
    record->First();
    record->Delete();
    // Only the update is inside the try; a failure in reading the record still reaches DeleteRow
    // as an exception.
    try {
        m_kind.update(facade, GetSessionTicket(), *record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the record again because TryDelete has already deleted the row in its own copy. Exceptions
// are left to DeleteRow, which calls this inside its try block.
void TZVCatalogueRootItem::OfferInactivation(const TRemoteFacade& facade, const TZVCatalogueItem& row)
{
    const FacadeDataSet record = m_kind.readRow(facade, GetSessionTicket(), row.ID());
    if (record->RecordCount() != 1)
        return;
    record->First();
    // An inactive row has nothing left to fall back to, so the user only gets the message.
    if (!record->FieldByName(QStringLiteral("Active")).AsBoolean()) {
        ShowMessageDlg(m_kind.inUseMessage.arg(DisplayName(), row.Text()), MsgDlgType::mtError, mbOK);
        return;
    }
    if (ShowMessageDlg(m_kind.inactivateQuestion.arg(DisplayName(), row.Text()), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    record->Edit();
    record->FieldByName(QStringLiteral("Active")).SetAsBoolean(false);
    // The edit is posted before the recordset goes to update, so the changed flag is part of what
    // is handed over.
    record->Post();
    m_kind.update(facade, GetSessionTicket(), *record);
}

QString TZVCatalogueRootItem::DeleteQuestion(const QString& caption) const
{
    // Both values go into one arg call, which replaces in a single pass: a caption that itself
    // contains "%1" stays as it is.
    return m_kind.deleteQuestion.arg(DisplayName(), caption);
}

// The list is refreshed after a delete, an inactivation or a declined inactivation. Answering No
// to the first question, or an exception, leaves it as it was.
void TZVCatalogueRootItem::DeleteRow(const TZVCatalogueItem& row)
{
    if (ShowMessageDlg(DeleteQuestion(RowName(row)), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    try {
        const TRemoteFacade facade = m_kind.createFacade(GetServerName());
        if (!TryDelete(facade, row.ID())) {
            if (!m_kind.inactivateQuestion.isEmpty())
                OfferInactivation(facade, row);
            else if (!m_kind.refusedMessage.isEmpty())
                ShowMessageDlg(m_kind.refusedMessage, MsgDlgType::mtCustom, mbOK);
        }
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), m_kind.deleteFailureType, mbOK);
        return;
    }
    Refresh();
}

QList<int> ChooseRows(TZVCatalogueRootItem& node, const QString& caption, const QString& label)
{
    const TCatalogueKind& kind = node.Kind();
    const TRemoteFacade facade = kind.createFacade(node.GetServerName());
    TZVAddItemList picker(node.Snapin().MainWindow());
    picker.SetCaption(caption);
    picker.SetLabel(label);
    picker.SetFields(kind.captionField, kind.keyField);
    // Every entry is offered: the selected ones are the list emptied.
    FacadeDataSet none = kind.readRows(facade, node.GetSessionTicket(), node.Key());
    // Deleting the first row until the count reaches 0 leaves a recordset with the same fields and
    // no rows, which the picker takes as its list of selected entries.
    while (none->RecordCount() > 0) {
        none->First();
        none->Delete();
    }
    // The rows are read a second time because the first recordset has just been emptied.
    picker.SetEntries(kind.readRows(facade, node.GetSessionTicket(), node.Key()), std::move(none));
    QList<int> ids;
    if (picker.exec() == QDialog::Accepted)
        for (const TNamedId& chosen : picker.Result())
            ids << chosen.id;
    return ids;
}

} // namespace qor

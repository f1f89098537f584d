/*
 * Merges an imported diagnosis register into a stored one while keeping the ids of rows that
 * match. MergeIntoRegister clears the register's links, writes the folders, then the diagnoses,
 * and finally deletes the stored rows that no imported row took. WriteFolders hands WriteItems a
 * map from folder numbers in the file to stored ids, so folders must come first. The two
 * TStoredRegisterRows objects keep track of which stored rows are taken.
 */
#include "AdminDiaListImport.h"

#include "AdminDiaListLinks.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "ImportedRowMatch.h"
#include "ImportedTree.h"
#include "SqlQuery.h"

#include <QHash>

#include <numeric>
#include <optional>

namespace qor::AdminDiaListImport {

namespace {

QString TextOf(const DataSet& rows, const DeltaRow& row, const char* field)
{
    return DeltaCell(rows, row, QLatin1String(field)).toString();
}

// SQL NULL is what makes COALESCE in the updates keep the stored description; an empty string
// would overwrite it.
QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Names the table, its key, the register column and the column of the parent; for a diagnosis the
// parent is its folder.
const RegisterRowsTable kFolderRows{QStringLiteral("diagnose_folders"), QStringLiteral("dia_folder_id"),
                                    QStringLiteral("dia_list_id"), QStringLiteral("parent_folder_id"), true};
const RegisterRowsTable kItemRows{QStringLiteral("diagnose_items"), QStringLiteral("dia_item_id"), QStringLiteral("dia_list_id"),
                                  QStringLiteral("dia_folder_id")};

// The file's folders in their order (each after its parent), by their number in the file.
QHash<qint64, qint64> WriteFolders(CallContext& context, int listId, TStoredRegisterRows& stored, const DataSet& folders)
{
    QHash<qint64, qint64> keys;
    for (const DeltaRow& row : folders.DeltaRows()) {
        const QVariant parentNumber = DeltaCell(folders, row, QStringLiteral("ParentFolderID"));
        // A folder without a parent number is a top folder. Otherwise the parent must already be
        // in the map: if folder 1 was stored as id 40, folder 2 with ParentFolderID 1 gets parent
        // 40. A number not yet seen would give 0, hence the required order.
        const QVariant parent = parentNumber.isNull() ? QVariant() : QVariant(keys.value(parentNumber.toLongLong()));
        const QString code = TextOf(folders, row, "Code");
        const QString name = TextOf(folders, row, "Name");
        // The stored row picked by Take is updated and keeps its id; without one a row is inserted
        // and RETURNING supplies the id.
        const qint64 id = UpdateOrInsertRegisterRow(
            context.Db(), stored.Take(code, name, parent), listId,
            QStringLiteral("UPDATE diagnose_folders SET parent_folder_id = :parent, code = :code, name = :name, "
                           "description = COALESCE(:description, description) WHERE dia_folder_id = :id"),
            QStringLiteral("INSERT INTO diagnose_folders (dia_list_id, parent_folder_id, code, name, description) "
                           "VALUES (:register, :parent, :code, :name, :description) RETURNING dia_folder_id"),
            {{QStringLiteral("parent"), parent},
             {QStringLiteral("code"), code},
             {QStringLiteral("name"), name},
             {QStringLiteral("description"), NullWhenEmpty(TextOf(folders, row, "Description"))}});
        // What is still untaken after the last row is deleted by the merge, so the id is reported
        // for updated and inserted rows alike.
        stored.Took(id);
        keys.insert(DeltaCell(folders, row, QStringLiteral("DiaFolderID")).toLongLong(), id);
    }
    return keys;
}

// The description stays as stored when the file has none: the register's export leaves it out.
void WriteItems(CallContext& context, int listId, TStoredRegisterRows& stored, const DataSet& items,
                const QHash<qint64, qint64>& folderKeys)
{
    // Selects the whole file: three diagnoses give the indexes 0, 1 and 2.
    QList<int> everyItem(items.DeltaRows().size());
    std::iota(everyItem.begin(), everyItem.end(), 0);
    // In the placed rows DiaFolderID holds the stored folder's id instead of the number in the
    // file, so it can be written as it is.
    const std::unique_ptr<DataSet> placed = ImportedRows(items, everyItem, QStringLiteral("DiaFolderID"), folderKeys, {});
    for (const DeltaRow& row : placed->DeltaRows()) {
        const QString code = TextOf(*placed, row, "Code");
        const QString name = TextOf(*placed, row, "Name");
        const QString forceLink = TextOf(*placed, row, "ForceLink");
        const QVariant folder = DeltaCell(*placed, row, QStringLiteral("DiaFolderID"));
        const qint64 id = UpdateOrInsertRegisterRow(
            context.Db(), stored.Take(code, name, folder), listId,
            QStringLiteral("UPDATE diagnose_items SET dia_folder_id = :folder, code = :code, name = :name, "
                           "description = COALESCE(:description, description), sex = :sex, force_link = :forceLink "
                           "WHERE dia_item_id = :id"),
            QStringLiteral("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, description, sex, "
                           "force_link) VALUES (:register, :folder, :code, :name, :description, :sex, :forceLink) "
                           "RETURNING dia_item_id"),
            {{QStringLiteral("folder"), folder},
             {QStringLiteral("code"), code},
             {QStringLiteral("name"), name},
             {QStringLiteral("description"), NullWhenEmpty(TextOf(*placed, row, "Description"))},
             {QStringLiteral("sex"), TextOf(*placed, row, "Sex")},
             // The diagnosis area writes "N" for no complement.
             {QStringLiteral("forceLink"), forceLink.isEmpty() ? QStringLiteral("N") : forceLink}});
        stored.Took(id);
    }
}

} // namespace

void MergeIntoRegister(CallContext& context, int listId, const DataSet& folders, const DataSet& items)
{
    // SaveRules in AdminDiaListLinks only adds links, so a rule that the new file no longer has
    // would otherwise survive the import.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM diagnose_item_links WHERE dia_item_id IN "
                                          "(SELECT dia_item_id FROM diagnose_items WHERE dia_list_id = :list)"))
        .Bind(QStringLiteral("list"), listId)
        .Exec();
    TStoredRegisterRows storedFolders(context.Db(), kFolderRows, listId);
    TStoredRegisterRows storedItems(context.Db(), kItemRows, listId);
    // WriteFolders runs to its end as an argument, so the folders and their ids exist before the
    // first diagnosis is written.
    WriteItems(context, listId, storedItems, items, WriteFolders(context, listId, storedFolders, folders));

    // Read only now, because before both writes every stored row would count as gone.
    const QSet<qint64> goneItems = storedItems.Untaken();
    const QSet<qint64> goneFolders = storedFolders.Untaken();
    // Links are released first, so that no link row points to a deleted diagnosis or folder.
    AdminDiaListLinks::ReleaseItems(context, goneItems);
    AdminDiaListLinks::ReleaseFolders(context, goneFolders);
    // Diagnoses go before folders because they refer to them. A kept diagnosis has already been
    // moved to its folder from the file, so a folder that goes holds none of them.
    DeleteRegisterRows(context.Db(), kItemRows, goneItems);
    DeleteRegisterRows(context.Db(), kFolderRows, goneFolders);
}

} // namespace qor::AdminDiaListImport

#include "AdminDiaListImport.h"

#include "AdminDiaListLinks.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "ImportedTree.h"
#include "SqlQuery.h"

#include <QHash>
#include <QSet>

#include <numeric>
#include <optional>

namespace qor::AdminDiaListImport {

namespace {

QString TextOf(const DataSet& rows, const DeltaRow& row, const char* field)
{
    return DeltaCell(rows, row, QLatin1String(field)).toString();
}

QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The stored rows of one table of the register, and those that rows of the file took.
class StoredRows {
public:
    // place is the column that holds a row's folder: of two stored rows of the code, the one in
    // the imported row's folder is taken first.
    StoredRows(CallContext& context, int listId, QString table, QString key, QString place)
        : m_context(context), m_listId(listId), m_table(std::move(table)), m_key(std::move(key)), m_place(std::move(place))
    {
    }

    // The first stored row not taken yet with the code, or, for no code, the first of the name
    // that has none; it is taken from now on.
    std::optional<qint64> Take(const QString& code, const QString& name, const QVariant& place)
    {
        const QString match = code.isEmpty() ? QStringLiteral("COALESCE(code, '') = '' AND name = :text")
                                             : QStringLiteral("code = :text");
        SqlQuery query(m_context.Db(),
                       QStringLiteral("SELECT %1 FROM %2 WHERE dia_list_id = :list AND %3 "
                                      "ORDER BY CASE WHEN COALESCE(%4, 0) = :place THEN 0 ELSE 1 END, %1")
                           .arg(m_key, m_table, match, m_place));
        query.Bind(QStringLiteral("list"), m_listId)
            .Bind(QStringLiteral("text"), code.isEmpty() ? name : code)
            .Bind(QStringLiteral("place"), place.isNull() ? 0 : place.toLongLong())
            .Exec();
        while (query.Next()) {
            const qint64 id = query.Value(0).toLongLong();
            if (!m_taken.contains(id)) {
                m_taken.insert(id);
                return id;
            }
        }
        return std::nullopt;
    }

    void Took(qint64 id) { m_taken.insert(id); }

    // The stored rows that no row of the file took.
    QSet<qint64> Untaken() const
    {
        SqlQuery query(m_context.Db(), QStringLiteral("SELECT %1 FROM %2 WHERE dia_list_id = :list").arg(m_key, m_table));
        query.Bind(QStringLiteral("list"), m_listId).Exec();
        QSet<qint64> untaken;
        while (query.Next())
            if (!m_taken.contains(query.Value(0).toLongLong()))
                untaken.insert(query.Value(0).toLongLong());
        return untaken;
    }

private:
    CallContext& m_context;
    int m_listId;
    QString m_table;
    QString m_key;
    QString m_place;
    QSet<qint64> m_taken;
};

// Updates the stored row id, or inserts a row of the register when there is none; the row's id.
// The statements bind the values named and, the update ":id", the insert ":list".
qint64 Write(CallContext& context, std::optional<qint64> id, int listId, const QString& update, const QString& insert,
             const QVariantHash& values)
{
    SqlQuery query(context.Db(), id ? update : insert);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query.Bind(value.key(), value.value());
    if (id) {
        query.Bind(QStringLiteral("id"), *id).Exec();
        return *id;
    }
    return query.Bind(QStringLiteral("list"), listId).ExecScalar().toLongLong();
}

// The file's folders in their order (each after its parent), by their number in the file.
QHash<qint64, qint64> WriteFolders(CallContext& context, int listId, StoredRows& stored, const DataSet& folders)
{
    QHash<qint64, qint64> keys;
    for (const DeltaRow& row : folders.DeltaRows()) {
        const QVariant parentNumber = DeltaCell(folders, row, QStringLiteral("ParentFolderID"));
        const QVariant parent = parentNumber.isNull() ? QVariant() : QVariant(keys.value(parentNumber.toLongLong()));
        const QString code = TextOf(folders, row, "Code");
        const QString name = TextOf(folders, row, "Name");
        const qint64 id = Write(
            context, stored.Take(code, name, parent), listId,
            QStringLiteral("UPDATE diagnose_folders SET parent_folder_id = :parent, code = :code, name = :name, "
                           "description = COALESCE(:description, description) WHERE dia_folder_id = :id"),
            QStringLiteral("INSERT INTO diagnose_folders (dia_list_id, parent_folder_id, code, name, description) "
                           "VALUES (:list, :parent, :code, :name, :description) RETURNING dia_folder_id"),
            {{QStringLiteral("parent"), parent},
             {QStringLiteral("code"), code},
             {QStringLiteral("name"), name},
             {QStringLiteral("description"), NullWhenEmpty(TextOf(folders, row, "Description"))}});
        stored.Took(id);
        keys.insert(DeltaCell(folders, row, QStringLiteral("DiaFolderID")).toLongLong(), id);
    }
    return keys;
}

// The description stays as stored when the file has none: the register's export leaves it out.
void WriteItems(CallContext& context, int listId, StoredRows& stored, const DataSet& items,
                const QHash<qint64, qint64>& folderKeys)
{
    QList<int> everyItem(items.DeltaRows().size());
    std::iota(everyItem.begin(), everyItem.end(), 0);
    const std::unique_ptr<DataSet> placed = ImportedRows(items, everyItem, QStringLiteral("DiaFolderID"), folderKeys, {});
    for (const DeltaRow& row : placed->DeltaRows()) {
        const QString code = TextOf(*placed, row, "Code");
        const QString name = TextOf(*placed, row, "Name");
        const QString forceLink = TextOf(*placed, row, "ForceLink");
        const QVariant folder = DeltaCell(*placed, row, QStringLiteral("DiaFolderID"));
        const qint64 id = Write(context, stored.Take(code, name, folder), listId,
              QStringLiteral("UPDATE diagnose_items SET dia_folder_id = :folder, code = :code, name = :name, "
                             "description = COALESCE(:description, description), sex = :sex, force_link = :forceLink "
                             "WHERE dia_item_id = :id"),
              QStringLiteral("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, description, sex, "
                             "force_link) VALUES (:list, :folder, :code, :name, :description, :sex, :forceLink) "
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

void DeleteEach(CallContext& context, const QString& statement, const QSet<qint64>& ids)
{
    SqlQuery query(context.Db(), statement);
    for (const qint64 id : ids)
        query.Bind(QStringLiteral("id"), id).Exec();
}

} // namespace

void MergeIntoRegister(CallContext& context, int listId, const DataSet& folders, const DataSet& items)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM diagnose_item_links WHERE dia_item_id IN "
                                          "(SELECT dia_item_id FROM diagnose_items WHERE dia_list_id = :list)"))
        .Bind(QStringLiteral("list"), listId)
        .Exec();
    StoredRows storedFolders(context, listId, QStringLiteral("diagnose_folders"), QStringLiteral("dia_folder_id"),
                             QStringLiteral("parent_folder_id"));
    StoredRows storedItems(context, listId, QStringLiteral("diagnose_items"), QStringLiteral("dia_item_id"),
                           QStringLiteral("dia_folder_id"));
    WriteItems(context, listId, storedItems, items, WriteFolders(context, listId, storedFolders, folders));

    const QSet<qint64> goneItems = storedItems.Untaken();
    const QSet<qint64> goneFolders = storedFolders.Untaken();
    AdminDiaListLinks::ReleaseItems(context, goneItems);
    AdminDiaListLinks::ReleaseFolders(context, goneFolders);
    DeleteEach(context, QStringLiteral("DELETE FROM diagnose_items WHERE dia_item_id = :id"), goneItems);
    // Parents first let go of their children, which go too.
    DeleteEach(context, QStringLiteral("UPDATE diagnose_folders SET parent_folder_id = NULL WHERE dia_folder_id = :id"),
               goneFolders);
    DeleteEach(context, QStringLiteral("DELETE FROM diagnose_folders WHERE dia_folder_id = :id"), goneFolders);
}

} // namespace qor::AdminDiaListImport

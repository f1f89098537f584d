/*
 * Lists, reads and saves the mail folders of the session's user. Reading hands out data sets;
 * saving walks through the changes recorded in the client's data set and turns each into an
 * insert, update or delete. RequireOwn guards access by folder id and is also used when messages
 * are filed. The owner of a new folder is taken from the session, not from the client's row.
 */
#include "CallContext.h"
#include "FacadeError.h"
#include "MailRows.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace MailFacade;
using namespace MailFacade::Fields;

// Ends with a blank because the callers append their WHERE clause directly.
const QString kFolderSelect = QStringLiteral(
    "SELECT folder_id AS FolderID, folder_name AS FolderName, owner AS Owner FROM mail_folders ");

// The value the field had before the client's change. Folder ids are read this way so that a
// change finds the stored row even if the client's current value differs.
QVariant Original(const DataSet& delta, const DeltaRow& row, const QString& field)
{
    return row.originals.value(delta.FieldByName(field).Index());
}

// Takes the current value, unlike Original. A name of exactly kFolderNameSize passes; the length
// counts UTF-16 units, so "Møder" has 5.
QString CheckedName(const DataSet& delta, const DeltaRow& row)
{
    const QString name = row.values.value(delta.FieldByName(kFolderName).Index()).toString();
    if (name.size() > kFolderNameSize)
        throw FacadeError(kMailTextTooLongCode);
    return name;
}

} // namespace

// A folder that does not exist and one of another user give the same error, so a caller cannot
// tell the two apart.
void MailFolders::RequireOwn(CallContext& context, const QVariant& folderId)
{
    const QVariant owner = SqlQuery(context.Db(), QStringLiteral("SELECT owner FROM mail_folders WHERE folder_id = :id"))
                               .Bind(QStringLiteral("id"), folderId)
                               .ExecScalar();
    if (owner.isNull() || owner.toInt() != context.CurrentSession().userId)
        throw FacadeError(kMailFolderNotOwnCode);
}

// The user id comes from the client and must be the session's own. Folders with equal names are
// ordered by id, which keeps the list stable.
FacadeDataSet MailFolders::List(CallContext& context, int userId)
{
    RequireSessionMailUser(context, userId);
    SqlQuery query(context.Db(), kFolderSelect + QStringLiteral("WHERE owner = :owner ORDER BY folder_name, folder_id"));
    query.Bind(QStringLiteral("owner"), userId);
    return ExecToDataSet(query, FolderFields());
}

// Has the fields of a folder but no row, for a client that is about to add one.
FacadeDataSet MailFolders::Empty()
{
    auto folders = std::make_unique<DataSet>();
    for (const FieldDef& def : FolderFields())
        folders->AddFieldDef(def);
    return folders;
}

FacadeDataSet MailFolders::Get(CallContext& context, int folderId)
{
    MailFolders::RequireOwn(context, folderId);
    SqlQuery query(context.Db(), kFolderSelect + QStringLiteral("WHERE folder_id = :id"));
    query.Bind(QStringLiteral("id"), folderId);
    return ExecToDataSet(query, FolderFields());
}

// Returns the id of the last folder inserted or renamed. Deletions do not change it: a new folder
// with id 12 followed by a deletion gives 12, and deletions alone give 0.
int MailFolders::Save(CallContext& context, const DataSet& folders)
{
    int savedId = 0;
    for (const DeltaRow& row : folders.DeltaRows()) {
        switch (row.status) {
        case RowStatus::New:
            savedId = SqlQuery(context.Db(), QStringLiteral("INSERT INTO mail_folders (owner, folder_name) "
                                                            "VALUES (:owner, :name) RETURNING folder_id"))
                          .Bind(QStringLiteral("owner"), context.CurrentSession().userId)
                          .Bind(QStringLiteral("name"), CheckedName(folders, row))
                          .ExecScalar()
                          .toInt();
            break;
        case RowStatus::Modified: {
            const QVariant folderId = Original(folders, row, kFolderID);
            // Checked per row, since one data set may carry changes to several folders.
            RequireOwn(context, folderId);
            SqlQuery(context.Db(), QStringLiteral("UPDATE mail_folders SET folder_name = :name WHERE folder_id = :id"))
                .Bind(QStringLiteral("name"), CheckedName(folders, row))
                .Bind(QStringLiteral("id"), folderId)
                .Exec();
            savedId = folderId.toInt();
            break;
        }
        case RowStatus::Deleted: {
            const QVariant folderId = Original(folders, row, kFolderID);
            // Comes before the count, so another user's folder is refused as such whether or not
            // it holds messages.
            RequireOwn(context, folderId);
            // A folder is deleted only when empty; otherwise its messages would refer to a folder
            // that is gone.
            if (SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM mail_messages WHERE folder_id = :id"))
                    .Bind(QStringLiteral("id"), folderId)
                    .ExecScalar()
                    .toInt() > 0)
                throw FacadeError(kMailFolderNotEmptyCode);
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM mail_folders WHERE folder_id = :id"))
                .Bind(QStringLiteral("id"), folderId)
                .Exec();
            break;
        }
        default:
            break;
        }
    }
    return savedId;
}

} // namespace qor

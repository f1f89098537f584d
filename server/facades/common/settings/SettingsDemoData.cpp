/*
 * Writes one demo setting for a user as a zlib-compressed XML blob, in the same settings_blobs
 * table that LoadSettings reads. AddDemoUserSetting first looks for an existing row, then has
 * BranchXml build the document and inserts it with the user as both owner and saver.
 */
#include "SettingsDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "SqlQuery.h"
#include "XmlDocument.h"
#include "XmlNode.h"
#include "Zlib.h"

namespace qor {

namespace {

// Lower case because CheckedBranch lower-cases the branch of each facade call; under a
// case-sensitive comparison a row stored as "dbUser" would not be found.
const auto kUserBranch = QStringLiteral("dbuser");
const auto kKeyType = QStringLiteral("4");
const auto kStringType = QStringLiteral("1");

XmlNode AppendItem(XmlNode parent, const QString& name, const QString& type)
{
    XmlNode item = parent.AppendElement(QStringLiteral("item"));
    item.SetAttribute(QStringLiteral("name"), name);
    item.SetAttribute(QStringLiteral("type"), type);
    return item;
}

QByteArray BranchXml(const QStringList& keyPath, const QString& value)
{
    XmlDocument document = XmlDocument::Create(QStringLiteral("settings"));
    XmlNode node = document.Root();
    node.SetAttribute(QStringLiteral("version"), QStringLiteral("1"));
    // Each key but the last becomes an item nested in the one before. With the path a, b, c, the
    // items a and b get kKeyType, and c gets kStringType and holds the value as its text. The path
    // must not be empty, since constLast() needs an element; AddDemoUserSetting returns before
    // that case.
    for (qsizetype index = 0; index + 1 < keyPath.size(); ++index)
        node = AppendItem(node, keyPath.at(index), kKeyType);
    AppendItem(node, keyPath.constLast(), kStringType).SetText(value);
    return document.ToBytes();
}

} // namespace

bool AddDemoUserSetting(Database& database, int userId, const QStringList& keyPath, const QString& value)
{
    const bool stored = !SqlQuery(database, QStringLiteral("SELECT 1 FROM settings_blobs WHERE scope = 'User' "
                                                           "AND owner_id = :owner AND branch = :branch"))
                             .Bind(QStringLiteral("owner"), userId)
                             .Bind(QStringLiteral("branch"), kUserBranch)
                             .ExecScalar()
                             .isNull();
    if (stored || keyPath.isEmpty())
        return false;
    SqlQuery(database, QStringLiteral("INSERT INTO settings_blobs (scope, owner_id, branch, data, saved_at, saved_by) "
                                      "VALUES ('User', :owner, :branch, :data, :at, :by)"))
        .Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("by"), userId)
        .Bind(QStringLiteral("branch"), kUserBranch)
        .Bind(QStringLiteral("data"), ZlibCompress(BranchXml(keyPath, value)))
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
    return true;
}

} // namespace qor

#pragma once

#include "Migrations.h"

#include <QList>
#include <QString>
#include <functional>

namespace qor {

class Database;
class Dispatcher;

inline constexpr auto kMailSchemaArea = QLatin1StringView("mail");
inline constexpr int kOtherUsersMailCode = 1080;
inline constexpr int kMailNotFoundCode = 1081;
inline constexpr int kMailOfOtherUserCode = 1082;
inline constexpr int kMailNotDraftCode = 1083;
inline constexpr int kMailReceiverNotFoundCode = 1084;
inline constexpr int kMailWithoutReceiverCode = 1085;
inline constexpr int kMailImportanceCode = 1086;
inline constexpr int kMailFolderNotOwnCode = 1087;
inline constexpr int kMailFolderNotEmptyCode = 1088;
inline constexpr int kMailLinkOutsideCasebookCode = 1089;
inline constexpr int kMailPatientNotFoundCode = 1090;
inline constexpr int kMailNotReceivedCode = 1091;
inline constexpr int kMailTextTooLongCode = 1092;

// The tables mail_folders, mail_messages, mail_receivers and mail_links.
QList<Migration> MailMigrations();

// The client module id of the data rows of a module table; 0 for a table of no module.
using MailModuleOfTable = std::function<int(const QString& table)>;

// The co-class "Mail" (shares/facades/care/MailFacade.h). Every message is a row of one user's
// mailbox: a draft or a sent message of its writer, or the copy that a receiver got. Only the
// mailbox's owner reads, changes, files or deletes it, and a UserID argument must be the
// session's. The server fills the sender, the sender and receiver texts, the dates and the
// locations; a link needs read access to its casebook and a row of it that is not another unit's
// private row, its ModuleID comes from the row.
void RegisterMailFacade(Dispatcher& dispatcher, MailModuleOfTable moduleOfTable);

} // namespace qor

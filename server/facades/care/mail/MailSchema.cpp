/*
 * Supplies the one migration that creates the mail tables and their index. Folders come first and
 * messages second, because a message may point to a folder, and receivers and links come last,
 * because they point to messages. Draft, sent and received messages share one table and are told
 * apart by location.
 */
#include "MailStore.h"

namespace qor {

// Needs the users, patients and journal_types tables to exist, since the statements refer to them.
QList<Migration> MailMigrations()
{
    // The references have no delete rule, so where they are enforced, receiver and link rows must
    // go before their message, and a folder must be empty before it goes. Rows are keyed by
    // sort_order, so the key alone does not stop a user from being listed twice.
    return {{QString(kMailSchemaArea),
             1,
             QStringLiteral("mail messages, their receivers, links and folders"),
             {QStringLiteral("CREATE TABLE mail_folders (folder_id {id}, owner INTEGER NOT NULL REFERENCES users (user_id), "
                             "folder_name VARCHAR(50) NOT NULL)"),
              QStringLiteral("CREATE TABLE mail_messages (mail_id {id}, owner INTEGER NOT NULL REFERENCES users (user_id), "
                             "sender INTEGER NOT NULL REFERENCES users (user_id), subject VARCHAR(50) NOT NULL, "
                             "body TEXT NOT NULL, send_date BIGINT, read_date BIGINT, "
                             "return_receipt BOOLEAN NOT NULL, sender_as_text VARCHAR(200) NOT NULL, "
                             "receiver_as_text VARCHAR(203) NOT NULL, notified BOOLEAN NOT NULL, "
                             "importance CHAR(1) NOT NULL, patient_id INTEGER REFERENCES patients (patient_id), "
                             "location CHAR(1) NOT NULL, folder_id INTEGER REFERENCES mail_folders (folder_id), "
                             "sent_copy_id INTEGER, created_date BIGINT NOT NULL)"),
              QStringLiteral("CREATE INDEX mail_messages_by_owner ON mail_messages (owner, location)"),
              QStringLiteral("CREATE TABLE mail_receivers (mail_id INTEGER NOT NULL REFERENCES mail_messages (mail_id), "
                             "sort_order INTEGER NOT NULL, receiver INTEGER NOT NULL REFERENCES users (user_id), "
                             "PRIMARY KEY (mail_id, sort_order))"),
              QStringLiteral("CREATE TABLE mail_links (mail_id INTEGER NOT NULL REFERENCES mail_messages (mail_id), "
                             "sort_order INTEGER NOT NULL, journal_type_id INTEGER NOT NULL "
                             "REFERENCES journal_types (journal_type_id), data_row_id INTEGER, module_id INTEGER NOT NULL, "
                             "PRIMARY KEY (mail_id, sort_order))")},
             {}}};
}

} // namespace qor

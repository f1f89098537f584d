/*
 * Fills the mailboxes of two demo users from a fixed table of messages. It first looks up the
 * users, the patient and the casebook, and gives up if one is missing; then it picks a data row to
 * link to. Each message is stored as one row per mailbox: a draft only at the sender, any other as
 * a sent copy plus a copy in the receiver's inbox or folder. The copies share one hash of bound
 * values, which is changed between the inserts, so the order of the steps matters.
 */
#include "MailDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Also settles the receiver: the message goes to the other of the two users.
enum class DemoSender { Anna, Mads };

// One message as written down here, before it is split into mailbox copies. Sending and reading
// times are worked out from daysAgo and read when the data is added.
struct DemoMail {
    DemoSender from;
    const char* subject;
    const char* body;
    const char* importance;
    int daysAgo;
    bool read;
    bool draft;
    bool aboutMarta;
    const char* receiverFolder; // the receiver's folder the message is filed in; nullptr: the inbox
};

// A copy is looked up by owner, subject and location, so two entries that share all three would be
// taken for the same message.
const DemoMail kDemoMails[] = {
    {DemoSender::Anna, "Team meeting on Thursday", "We meet in the conference room at 13:00. Bring the vaccination plan.", "N", 3,
     true, false, false, nullptr},
    {DemoSender::Anna, "Minutes of the team meeting",
     "The new vaccination plan starts in March; the lab courier comes at 14:00 from next week.", "N", 10, true, false, false,
     "Møder"},
    {DemoSender::Mads, "Lab results for Märta", "The glucose values are high again, please call her this week.", "H", 1, false,
     false, true, nullptr},
    {DemoSender::Mads, "Coffee machine", "The coffee machine on the second floor is repaired.", "L", 2, true, false, false,
     nullptr},
    {DemoSender::Anna, "Holiday schedule", "Draft: weeks 28 to 31 for the nurses.", "N", 0, false, true, false, nullptr},
};

} // namespace

// Works through DemoWriter, whose count of added rows is the result. It is 0 if the data this
// builds on is not there.
int AddMailDemoData(Database& database, const MailModuleOfTable& moduleOfTable)
{
    DemoWriter rows(database);
    const auto userByLogin = [&](const char* login) {
        return rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                         {{QStringLiteral("login"), QString::fromLatin1(login)}});
    };
    const QVariant anna = userByLogin("anna");
    const QVariant mads = userByLogin("mads");
    const QVariant marta = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '194803122383'"), {});
    const QVariant primaryCare =
        rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"), {});
    // Tested before the first insert, so a database without these rows is left unchanged.
    if (anna.isNull() || mads.isNull() || marta.isNull() || primaryCare.isNull())
        return 0;
    // The sorting by user_data_id keeps the choice of name stable for a user with several
    // user_data rows.
    const auto nameOf = [&](const QVariant& user) {
        return rows.Find(QStringLiteral("SELECT name FROM user_data WHERE user_id = :user ORDER BY user_data_id"),
                         {{QStringLiteral("user"), user}});
    };
    SqlQuery martasRow(database, QStringLiteral("SELECT data_row_id, module_table FROM data_rows WHERE patient_id = :patient "
                                                "AND journal_type_id = :type AND deleted = FALSE ORDER BY data_row_id"));
    martasRow.Bind(QStringLiteral("patient"), marta).Bind(QStringLiteral("type"), primaryCare).Exec();
    QVariant linkedRow;
    int linkedModule = 0;
    // Takes the first undeleted row, by ascending id, whose table belongs to a module. With rows
    // 11 (module 0) and 12 (module 118) the loop passes over 11 and ends with row 12 and module
    // 118. If no row qualifies, linkedRow stays null and the link is written without a row.
    while (linkedRow.isNull() && martasRow.Next())
        if ((linkedModule = moduleOfTable(martasRow.Value(1).toString())) > 0)
            linkedRow = martasRow.Value(0);

    const QString insert = QStringLiteral(
        "INSERT INTO mail_messages (owner, sender, subject, body, send_date, read_date, return_receipt, sender_as_text, "
        "receiver_as_text, notified, importance, patient_id, location, folder_id, sent_copy_id, created_date) VALUES "
        "(:owner, :sender, :subject, :body, :sent, :read, FALSE, :senderText, :receiverText, :notified, :importance, "
        ":patient, :location, :folder, :copy, :sent)");
    // The location is part of the key because the two copies of a message have the same subject.
    const QString find = QStringLiteral(
        "SELECT mail_id FROM mail_messages WHERE owner = :owner AND subject = :subject AND location = :location");
    for (const DemoMail& mail : kDemoMails) {
        const QVariant sender = mail.from == DemoSender::Anna ? anna : mads;
        const QVariant receiver = mail.from == DemoSender::Anna ? mads : anna;
        // The extra hour puts a message with daysAgo 0 in the past too. With the clock at 15:00 on
        // 10 March, daysAgo 3 gives 7 March 14:00, and a read message gets the reading time 14:30.
        const QDateTime sent = Now().addDays(-mail.daysAgo).addSecs(-3600);
        // Holds what both copies have in common. Owner and location are added per copy; copy and
        // folder start as null and are filled in only for the receiver.
        QVariantHash values = {{QStringLiteral("sender"), sender},
                               {QStringLiteral("subject"), QString::fromUtf8(mail.subject)},
                               {QStringLiteral("body"), QString::fromUtf8(mail.body)},
                               {QStringLiteral("sent"), sent},
                               {QStringLiteral("read"), mail.read ? QVariant(sent.addSecs(1800)) : QVariant()},
                               {QStringLiteral("senderText"), nameOf(sender)},
                               {QStringLiteral("receiverText"), nameOf(receiver)},
                               {QStringLiteral("notified"), mail.read},
                               {QStringLiteral("importance"), QString::fromLatin1(mail.importance)},
                               {QStringLiteral("patient"), mail.aboutMarta ? marta : QVariant()},
                               {QStringLiteral("copy"), QVariant()},
                               {QStringLiteral("folder"), QVariant()}};
        // Stores one mailbox's copy with its receiver and, for a message about the patient, its
        // link; returns the copy's id. It captures values by reference and so uses whatever copy
        // and folder hold at the time of the call.
        const auto ensureCopy = [&](const QVariant& owner, QLatin1StringView location) {
            values.insert(QStringLiteral("owner"), owner);
            values.insert(QStringLiteral("location"), QString(location));
            const QVariant mailId = rows.Ensure(find, insert, values);
            // Both copies name the same receiver; only the owner in mail_messages tells whose
            // mailbox a copy lies in.
            rows.Ensure(QStringLiteral("SELECT mail_id FROM mail_receivers WHERE mail_id = :mail"),
                        QStringLiteral("INSERT INTO mail_receivers (mail_id, sort_order, receiver) VALUES (:mail, 1, :receiver)"),
                        {{QStringLiteral("mail"), mailId}, {QStringLiteral("receiver"), receiver}});
            if (mail.aboutMarta)
                rows.Ensure(QStringLiteral("SELECT mail_id FROM mail_links WHERE mail_id = :mail"),
                            QStringLiteral("INSERT INTO mail_links (mail_id, sort_order, journal_type_id, data_row_id, "
                                           "module_id) VALUES (:mail, 1, :type, :row, :module)"),
                            {{QStringLiteral("mail"), mailId},
                             {QStringLiteral("type"), primaryCare},
                             {QStringLiteral("row"), linkedRow},
                             {QStringLiteral("module"), linkedModule}});
            return mailId;
        };
        if (mail.draft) {
            ensureCopy(sender, QLatin1StringView("D"));
            continue;
        }
        // The sent copy has to be stored first: its id goes into the receiver's copy as
        // sent_copy_id, the reference through which reading a message also marks the sender's
        // copy.
        values.insert(QStringLiteral("copy"), ensureCopy(sender, QLatin1StringView("S")));
        if (!mail.receiverFolder) {
            ensureCopy(receiver, QLatin1StringView("I"));
            continue;
        }
        // The folder belongs to the receiver and must be in values before the filed copy is
        // stored. The sent copy is already written by then and keeps a null folder.
        values.insert(
            QStringLiteral("folder"),
            rows.Ensure(QStringLiteral("SELECT folder_id FROM mail_folders WHERE owner = :owner AND folder_name = :name"),
                        QStringLiteral("INSERT INTO mail_folders (owner, folder_name) VALUES (:owner, :name)"),
                        {{QStringLiteral("owner"), receiver}, {QStringLiteral("name"), QString::fromUtf8(mail.receiverFolder)}}));
        ensureCopy(receiver, QLatin1StringView("F"));
    }
    return rows.Added();
}

} // namespace qor

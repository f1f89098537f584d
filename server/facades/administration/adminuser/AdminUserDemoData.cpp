/*
 * Gives two demo users their contact details, finding them by login name since their ids are not
 * known here.
 */
#include "AdminUserStore.h"

#include "DemoWriter.h"

namespace qor {

void AddAdminUserDemoData(Database& database)
{
    struct DemoContact {
        const char* login;
        const char* phone;
        const char* mobile;
        const char* email;
    };
    static constexpr DemoContact kContacts[] = {
        {"anna", "+46 31 555 01 20", "+46 70 555 12 34", "anna.lindqvist@norrby.example"},
        {"mads", "+45 86 55 50 10", "+45 20 55 56 78", "mads.kjaergaard@oesterby.example"},
    };
    DemoWriter rows(database);
    // The first statement looks for an existing properties row, the second creates one. Because
    // the insert selects from users, a login that doesn't exist yields no row instead of an error.
    // Keep the texts to ASCII: fromLatin1 would turn a UTF-8 letter of two bytes into two
    // characters.
    for (const DemoContact& contact : kContacts)
        rows.Ensure(QStringLiteral("SELECT p.user_id FROM user_properties p JOIN users u ON u.user_id = p.user_id "
                                   "WHERE u.login_name = :login"),
                    QStringLiteral("INSERT INTO user_properties (user_id, phone_number, mobile_phone, email) "
                                   "SELECT user_id, :phone, :mobile, :email FROM users WHERE login_name = :login"),
                    {{QStringLiteral("login"), QString::fromLatin1(contact.login)},
                     {QStringLiteral("phone"), QString::fromLatin1(contact.phone)},
                     {QStringLiteral("mobile"), QString::fromLatin1(contact.mobile)},
                     {QStringLiteral("email"), QString::fromLatin1(contact.email)}});
}

} // namespace qor

/*
 * Fills the Swedish and Danish prescription settings with demo values. The code system terms come
 * first because the settings rows refer to their ids, and the pharmacy lists are built from
 * addresses already in the database. Rows that exist are left as they are, so a second run adds
 * nothing.
 */
#include "AdminPrescOperations.h"

#include "AdminPrescFacade.h"
#include "DemoWriter.h"
#include "PrescDkFacade.h"
#include "PrescSVFacade.h"
#include "SqlQuery.h"

#include <QStringList>

namespace qor {

namespace {

// A code system of the scope ("unit", "person"), added with its term when missing.
QVariant EnsureCodeSystem(DemoWriter& rows, const QString& scope, const QString& name, const QString& description)
{
    // The term must exist first, since its id is half of the key looked up in the scope table.
    const QVariant termId = rows.EnsureTerm(name, description);
    rows.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = :scope AND term_id = :term"),
                QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (:scope, :term)"),
                {{QStringLiteral("scope"), scope}, {QStringLiteral("term"), termId}});
    return termId;
}

// The addresses that take the message type, one id a line.
QString PharmaciesOf(Database& database, QLatin1StringView messageType)
{
    // Ids 4 and 9 become "4\r\n9", the form that the settings check splits into lines. With no
    // matching address the list is empty.
    SqlQuery query(database, QStringLiteral("SELECT address_id FROM address_message_types WHERE msg_type = :type "
                                            "ORDER BY address_id"));
    query.Bind(QStringLiteral("type"), QString(messageType)).Exec();
    QStringList ids;
    while (query.Next())
        ids << query.Value(0).toString();
    return ids.join(QStringLiteral("\r\n"));
}

} // namespace

// Returns the number of rows the writer added. The addresses and their message types must be in
// place before this runs, or the central lists stay empty.
int AddAdminPrescDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant workplace = EnsureCodeSystem(rows, QStringLiteral("unit"), QStringLiteral("Prescribing workplace"),
                                                QStringLiteral("Workplace code of a unit in prescriptions"));
    const QVariant prescriber = EnsureCodeSystem(rows, QStringLiteral("person"), QStringLiteral("Prescriber code"),
                                                 QStringLiteral("Prescriber code of a clinician"));
    // The lookup has no condition, so any existing row stops the insert and the table keeps to one
    // row.
    rows.Ensure(QStringLiteral("SELECT settings_id FROM presc_sv_settings"),
                QStringLiteral("INSERT INTO presc_sv_settings (workplace_code_sys, prescriber_code_sys, central_pharmacy_list, "
                               "delegate_pharmacy_list, password_required) "
                               "VALUES (:workplace, :prescriber, :central, '', FALSE)"),
                {{QStringLiteral("workplace"), workplace},
                 {QStringLiteral("prescriber"), prescriber},
                 {QStringLiteral("central"), PharmaciesOf(database, PrescSVFacade::kPrescriptionMessageType)}});
    // The Danish row reuses the prescriber term as its authorization id system.
    rows.Ensure(QStringLiteral("SELECT settings_id FROM presc_dk_settings"),
                QStringLiteral("INSERT INTO presc_dk_settings (workplace_code_sys, authorization_id_sys, "
                               "central_pharmacy_list, delegate_pharmacy_list) VALUES (:workplace, :prescriber, :central, '')"),
                {{QStringLiteral("workplace"), workplace},
                 {QStringLiteral("prescriber"), prescriber},
                 {QStringLiteral("central"), PharmaciesOf(database, PrescDkFacade::kPrescriptionDkMessageType)}});
    return rows.Added();
}

} // namespace qor

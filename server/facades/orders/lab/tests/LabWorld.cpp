/*
 * Builds the small world that the lab facade tests share and gives them short ways to save orders
 * and results. SetUp inserts laboratories and catalogue rows by SQL, while the orders and results
 * go through the facade, so its rules apply to them too. The order helpers form a chain:
 * NewOrderSet fills the data sets, Save sends them under a chosen session, and SaveOrder does both
 * as Anna. The ids found in SetUp are the state the helpers fall back on.
 */
#include "LabWorld.h"

#include "AddressSchema.h"
#include "AttentionServer.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "LabFacadeOperations.h"
#include "LabSchema.h"
#include "PatientSchema.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

QList<Migration> LabServer::Migrations() const
{
    // The attention tables are added to the lab's own because the tests save attention signals and
    // read them back through the lab facade.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
           ReportMigrations() + AddressMigrations() + PrescriptionMigrations() + LabMigrations() + AttentionTables();
}

void LabServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterLabFacade(dispatcher);
    RegisterAttentions(dispatcher);
}

void LabWorld::SetUp()
{
    CasebookWorld::SetUp();
    // Returns when the base has skipped the test, before anything touches the database.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
    // A null unit links Klinlab to all units. Mikrolab below needs m_soderby, which has to be set
    // by the base SetUp first.
    m_klinlab = AddLaboratory(QStringLiteral("Klinlab"), QStringLiteral("7350000000011"), QVariant());
    m_mikrolab = AddLaboratory(QStringLiteral("Mikrolab"), QStringLiteral("7350000000028"), m_soderby);
    Exec(QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (%1, 'QorLabOrder')").arg(m_klinlab));
    m_kemi = AddCatalog(m_klinlab, QStringLiteral("Kemi"));
    // Both rows use %1, and one arg() call replaces every occurrence, so the two analyses land in
    // the same catalogue.
    Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, external_code, cost, result_only) "
                        "VALUES (%1, 1, 'P-Glukos', 'Plasma', 'NPU22089', 300000, FALSE), "
                        "(%1, 2, 'B-Hb', 'Blod', 'NPU02319', 450000, TRUE)")
             .arg(m_kemi));
    Exec(QStringLiteral("INSERT INTO lab_addinfo_types (cat_id, info_type_id, name, code, info_type) "
                        "VALUES (%1, 1, 'Fastande', 'FAST', 'B')")
             .arg(m_kemi));
    // Ties information type 1, "Fastande", to P-Glukos within this catalogue. The type and the
    // analysis are inserted first.
    Exec(QStringLiteral("INSERT INTO lab_addinfo_analyses (cat_id, analysis, info_type_id) VALUES (%1, 'P-Glukos', 1)")
             .arg(m_kemi));
    // The number is Mikrolab's. It gets this entry in place of a catalogue row.
    Exec(QStringLiteral("INSERT INTO lab_external_catalogs (eid) VALUES ('7350000000028')"));
}

// Runs the text as it stands. Callers splice in integers only; names go through Bind() in the
// helpers below.
void LabWorld::Exec(const QString& statement)
{
    SqlQuery(Db(), statement).Exec();
}

int LabWorld::AddLaboratory(const QString& name, const QString& eid, const QVariant& unit)
{
    // RETURNING hands back the new address id, which the two inserts after it refer to.
    const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, eid, active) "
                                                 "VALUES (:name, 'Provgatan 1', :eid, TRUE) RETURNING address_id"))
                       .Bind(QStringLiteral("name"), name)
                       .Bind(QStringLiteral("eid"), eid)
                       .ExecScalar()
                       .toInt();
    Exec(QStringLiteral("INSERT INTO lab_laboratories (address_id, active) VALUES (%1, TRUE)").arg(id));
    // Inserts one link per unit the SELECT finds. For unit 2 the text ends in "WHERE unit_id = 2"
    // and gives one row; for a null unit the condition is empty and each existing unit gets a
    // link, so units must be there before the call.
    Exec(QStringLiteral("INSERT INTO lab_unit_laboratories (unit_id, address_id) SELECT unit_id, %1 FROM units %2")
             .arg(id)
             .arg(unit.isNull() ? QString() : QStringLiteral("WHERE unit_id = %1").arg(unit.toInt())));
    return id;
}

int LabWorld::AddCatalog(int addressId, const QString& name)
{
    const int catId = SqlQuery(Db(), QStringLiteral("INSERT INTO lab_catalogs (name, active) VALUES (:name, TRUE) "
                                                    "RETURNING cat_id"))
                          .Bind(QStringLiteral("name"), name)
                          .ExecScalar()
                          .toInt();
    // The link is what makes the catalogue the laboratory's; the catalogue row itself names no
    // address.
    Exec(QStringLiteral("INSERT INTO lab_catalog_laboratories (address_id, cat_id) VALUES (%1, %2)").arg(addressId).arg(catId));
    return catId;
}

lab::OrderSet LabWorld::NewOrderSet(const Order& order)
{
    lab::OrderSet set = FacadeProxy::Call(Anna(), lab::NewOrder);
    // Bound by reference, so the rows appended below end up in the set that is returned.
    auto& [head, items, addInfo, labAddress, medication, copyTo] = set;
    head->Append();
    // Patient 0 means Märta.
    head->FieldByName(QStringLiteral("PatientID")).SetAsInteger(order.patient ? order.patient : m_marta);
    head->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    head->FieldByName(kPriority).SetAsString(order.priority);
    // The signer is stored as m_annaDataId, which is a different id from the m_annaUserId that
    // results report as their user.
    if (order.sign)
        head->FieldByName(QStringLiteral("SignedBy")).SetAsInteger(m_annaDataId);
    head->Post();
    for (const QString& analysis : order.analyses) {
        items->Append();
        items->FieldByName(kAnalysis).SetAsString(analysis);
        items->FieldByName(kSpecimen).SetAsString(QStringLiteral("Plasma"));
        items->Post();
    }
    labAddress->Append();
    // Negative means Klinlab. 0 is passed on unchanged, which lets a test send an order without a
    // valid laboratory.
    labAddress->FieldByName(kAddressID).SetAsInteger(order.laboratory < 0 ? m_klinlab : order.laboratory);
    labAddress->FieldByName(kName).SetAsString(QStringLiteral("typed by the client"));
    labAddress->Post();
    return set;
}

int LabWorld::Save(lab::OrderSet& set, const FacadeSession& session)
{
    auto& [head, items, addInfo, labAddress, medication, copyTo] = set;
    // The operation takes the six data sets one by one, so the tuple is taken apart in its own
    // order.
    return FacadeProxy::Call(session, lab::SaveOrder, *head, *items, *addInfo, *labAddress, *medication, *copyTo);
}

int LabWorld::SaveOrder(const Order& order)
{
    lab::OrderSet set = NewOrderSet(order);
    return Save(set, Anna());
}

// The address, medication and copy-to sets are sent empty, and an empty list of lines leaves a
// group without analyses. The id of the saved result is returned.
int LabWorld::SaveResult(const QVariant& order, const QStringList& lines, const QString& text)
{
    auto [head, groups, analyses, labAddress, medication, copyTo] = FacadeProxy::Call(Anna(), lab::NewResult);
    head->Append();
    head->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
    head->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    // A null value leaves the result without an order.
    head->FieldByName(kOrderDataRowID).SetValue(order);
    head->FieldByName(kStatus).SetAsString(QStringLiteral("CO"));
    head->Post();
    groups->Append();
    // The lines below carry the same group id, which places them in this group.
    groups->FieldByName(kGroupID).SetAsInteger(1);
    groups->FieldByName(kSpecimen).SetAsString(QStringLiteral("Plasma"));
    groups->Post();
    for (const QString& line : lines) {
        analyses->Append();
        analyses->FieldByName(kGroupID).SetAsInteger(1);
        // Splits at the first equals sign: "P-Glukos=7.9" gives "P-Glukos" and "7.9", and a value
        // that itself contains one stays whole.
        analyses->FieldByName(kAnalysis).SetAsString(line.section(u'=', 0, 0));
        analyses->FieldByName(kResult).SetAsString(line.section(u'=', 1));
        if (!text.isEmpty())
            analyses->FieldByName(kResultText).SetAsString(text);
        analyses->Post();
    }
    return FacadeProxy::Call(Anna(), lab::SaveResult, *head, *groups, *analyses, *labAddress, *medication, *copyTo);
}

// Moves the set's cursor past the last row; position it again before reading single fields.
QStringList LabWorld::Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

} // namespace qor::test

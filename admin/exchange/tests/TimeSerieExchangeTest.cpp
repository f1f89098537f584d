/*
 * Sends time series templates through the XML exchange in both directions: one test exports a
 * template and imports it into a new database, the other imports a handwritten file over a
 * template that is already there. The fixture builds its data through the remote facade, filling a
 * data set from a New call and sending back its delta. The checks read the tables by SQL, so they
 * see what the import stored and not what the facade reports. Lookups go by name, because an id
 * from before FreshServer() means nothing after it.
 */
#include "AdminFacades.h"
#include "AdminTimeSerieFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExchangeTest.h"

namespace qor {
namespace {

namespace facade = AdminTimeSerieFacade;

// The console on the demo server, whose templates "Vital signs" and "Growth" share the rows
// "Body weight" and "Temperature".
class TimeSerieExchangeTest : public test::ExchangeTest {
protected:
    TRemoteFacade Remote() { return CoAdminTimeSerie::CreateRemote(Server().GetServerName()); }
    QString Ticket() { return Server().GetSessionTicket(); }

    // Takes the first column of the first result as a number. A name that isn't found gives 0,
    // which the tests use as "not there". The SQL must contain the parameter :name.
    int IdOf(const QString& sql, const QString& name)
    {
        SqlQuery query(m_world->Db(), sql);
        query.Bind(QStringLiteral("name"), name);
        return query.ExecScalar().toInt();
    }
    int GroupOf(const QString& name) { return IdOf(QStringLiteral("SELECT group_id FROM ts_groups WHERE name = :name"), name); }
    int RowOf(const QString& name) { return IdOf(QStringLiteral("SELECT row_id FROM ts_rows WHERE name = :name"), name); }

    // The template's rows in order.
    QStringList RowsOf(const QString& groupName)
    {
        // The stored sort_order decides, not the ids: Creatinine with 0 comes before Body weight
        // with 1, whichever row was created first.
        return Column(QStringLiteral("SELECT r.name FROM ts_group_rows m JOIN ts_rows r ON r.row_id = m.row_id "
                                     "JOIN ts_groups g ON g.group_id = m.group_id WHERE g.name = '%1' "
                                     "ORDER BY m.sort_order")
                          .arg(groupName));
    }

    // Each item of the row as "A:analysis", "G:letter", "M:term" or "K:term", in order.
    QStringList ItemsOf(const QString& rowName)
    {
        // The first filled column picks the letter. The left joins keep items that have no term,
        // such as A and G, which inner joins would drop. An item with no field set still gives a
        // result row, so a stray one shows up in the comparison.
        return Column(QStringLiteral("SELECT CASE WHEN i.analysis IS NOT NULL THEN 'A:' || i.analysis "
                                     "WHEN i.growth IS NOT NULL THEN 'G:' || i.growth "
                                     "WHEN i.measurement_item IS NOT NULL THEN 'M:' || m.term_name "
                                     "ELSE 'K:' || k.term_name END FROM ts_row_items i "
                                     "JOIN ts_rows r ON r.row_id = i.row_id LEFT JOIN terms m ON m.term_id = i.measurement_item "
                                     "LEFT JOIN terms k ON k.term_id = i.keyword_term_id WHERE r.name = '%1' ORDER BY i.item_id")
                          .arg(rowName));
    }

    // A new row of the name with one item of each field given.
    int AddRow(const QString& name, const QList<QPair<QString, QVariant>>& items)
    {
        FacadeDataSet row = Remote().Call(Ticket(), facade::NewTimeSerieRow);
        row->Append();
        row->FieldByName(QStringLiteral("Name")).SetAsString(name);
        row->FieldByName(QStringLiteral("Description")).SetAsString(QStringLiteral("Renal function"));
        row->Post();
        // Saving the row returns its id, which the items below need, so the row has to go to the
        // server first.
        const int rowId = Remote().Call(Ticket(), facade::UpdateTimeSerieRows, FacadeDelta(*row));
        FacadeDataSet itemRows = Remote().Call(Ticket(), facade::NewRowItems);
        // The items collect in one data set and go out as a single delta, in the order of the
        // list.
        for (const auto& [field, value] : items) {
            itemRows->Append();
            itemRows->FieldByName(QStringLiteral("RowID")).SetAsInteger(rowId);
            itemRows->FieldByName(field).SetValue(value);
            itemRows->Post();
        }
        Remote().Call(Ticket(), facade::UpdateRowItems, FacadeDelta(*itemRows));
        return rowId;
    }

    // Links a row to a template. Both must be saved already, since the link holds only their ids.
    void AddMember(int groupId, int rowId, int sortOrder)
    {
        FacadeDataSet member = Remote().Call(Ticket(), facade::NewGroupRows);
        member->Append();
        member->FieldByName(QStringLiteral("GroupID")).SetAsInteger(groupId);
        member->FieldByName(QStringLiteral("RowID")).SetAsInteger(rowId);
        member->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(sortOrder);
        member->Post();
        Remote().Call(Ticket(), facade::UpdateGroupRows, FacadeDelta(*member));
    }
};

TEST_F(TimeSerieExchangeTest, AnExportedTemplateComesBackWholeIntoAFreshDatabase)
{
    FacadeDataSet group = Remote().Call(Ticket(), facade::NewTimeSerieGroup);
    group->Append();
    group->FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Kidney"));
    group->FieldByName(QStringLiteral("Description")).SetAsString(QStringLiteral("Renal values\r\nyearly"));
    group->Post();
    const int kidney = Remote().Call(Ticket(), facade::UpdateTimeSerieGroups, FacadeDelta(*group));
    const int pulse = IdOf(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"), QStringLiteral("Pulse"));
    // This is the term "Body weight", not the row of the same name; it comes back below as "K:Body
    // weight".
    const int smoker = IdOf(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"), QStringLiteral("Body weight"));
    const int creatinine = AddRow(QStringLiteral("Creatinine"), {{QStringLiteral("Analysis"), QStringLiteral("P-Kreatinin")},
                                                                 {QStringLiteral("Growth"), QStringLiteral("H")},
                                                                 {QStringLiteral("MeasurementItem"), pulse},
                                                                 {QStringLiteral("KeyWord"), smoker}});
    AddMember(kidney, creatinine, 0);
    AddMember(kidney, RowOf(QStringLiteral("Body weight")), 1);
    // Kept as text without ids, so it can be compared with the other database after the import.
    const QStringList bodyWeight = ItemsOf(QStringLiteral("Body weight"));

    // The id of Kidney is valid only in this database, so the export has to run before
    // FreshServer().
    const QString file = Export([kidney](TFormRegExport& form) { form.ExportTimeSerieTemplate(kidney); }, "kidney.xml");
    FreshServer();
    // Without this, a template left over from before could satisfy the checks below with no import
    // at all.
    ASSERT_EQ(GroupOf(QStringLiteral("Kidney")), 0);
    // Read before the import, so that the later comparison can tell a reused row from a second one
    // of the same name.
    const int demoWeight = RowOf(QStringLiteral("Body weight"));
    EXPECT_EQ(Listed(file), "Time serie Kidney");
    ASSERT_TRUE(Import(file));
    // The same file is now listed as an overwrite, because its template exists since the import.
    EXPECT_EQ(Listed(file), "Time serie Kidney (Overwrite)");

    // The condition on active makes an inactive group fail too. The line break is a real test: XML
    // parsers turn a raw CR LF into LF, so the CR survives only if it is written in another form.
    EXPECT_EQ(Column(QStringLiteral("SELECT description FROM ts_groups WHERE name = 'Kidney' AND active")),
              QStringList{"Renal values\r\nyearly"});
    EXPECT_EQ(RowsOf(QStringLiteral("Kidney")), (QStringList{"Creatinine", "Body weight"}));
    EXPECT_EQ(ItemsOf(QStringLiteral("Creatinine")), (QStringList{"A:P-Kreatinin", "G:H", "M:Pulse", "K:Body weight"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT description FROM ts_rows WHERE name = 'Creatinine'")), QStringList{"Renal function"});
    EXPECT_EQ(RowOf(QStringLiteral("Body weight")), demoWeight) << "the row of that name is reused";
    EXPECT_EQ(ItemsOf(QStringLiteral("Body weight")), bodyWeight);
    EXPECT_EQ(RowsOf(QStringLiteral("Growth")).first(), "Body weight") << "and stays in its other template";
}

TEST_F(TimeSerieExchangeTest, AnImportedTemplateHoldsExactlyTheFilesRowsAndTheirItems)
{
    const QString file =
        File("vital.xml",
             QStringLiteral("<RegTimeSerie><Name>Vital signs</Name>"
                            "<TimeSerieRow><Name>Pulse rate</Name><TimeSerieRowItem><Analysis>Puls</Analysis></TimeSerieRowItem>"
                            "<TimeSerieRowItem/></TimeSerieRow>"
                            "<TimeSerieRow><Name>Temperature</Name><Description>Ear</Description>"
                            "<TimeSerieRowItem><Growth>W</Growth></TimeSerieRowItem>"
                            "<TimeSerieRowItem><Keyword><Term><TermName>Fever</TermName></Term></Keyword></TimeSerieRowItem>"
                            "</TimeSerieRow></RegTimeSerie>"));
    const int vitalSigns = GroupOf(QStringLiteral("Vital signs"));
    // The second run imports over the result of the first. Pulse rate is then found instead of
    // created, and neither rows nor items may double.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Import(file));
        EXPECT_EQ(GroupOf(QStringLiteral("Vital signs")), vitalSigns) << run;
        EXPECT_EQ(RowsOf(QStringLiteral("Vital signs")), (QStringList{"Pulse rate", "Temperature"})) << run;
        EXPECT_EQ(ItemsOf(QStringLiteral("Pulse rate")), QStringList{"A:Puls"}) << "an item without elements is skipped";
        EXPECT_EQ(ItemsOf(QStringLiteral("Temperature")), (QStringList{"G:W", "K:Fever"})) << run;
    }
    // A list with one empty string means that the group exists without a description; a missing
    // group would give an empty list.
    EXPECT_EQ(Column(QStringLiteral("SELECT description FROM ts_groups WHERE name = 'Vital signs'")), QStringList{""})
        << "the file has none";
    EXPECT_EQ(Column(QStringLiteral("SELECT description FROM ts_rows WHERE name = 'Temperature'")), QStringList{"Ear"});
    EXPECT_TRUE(RowsOf(QStringLiteral("Growth")).contains("Temperature")) << "the shared row shows the file's items there too";
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ts_rows WHERE name = 'Pulse rate'")), QStringList{"1"});
}

} // namespace
} // namespace qor

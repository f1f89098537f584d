/*
 * Builds a database at version 2 of the lab schema, fills it with rows of the old shape, runs the
 * full migration list over them and checks what the rows became. The cut-down Migrations() has to
 * be in force while the base SetUp() prepares the database, and the old rows have to be in place
 * before RunMigrations(). The tests then read the converted tables through Rows(), and the last
 * one also stores new rows through the facades. Each test runs once per backend.
 */
#include "AdminLabListFacade.h"
#include "AdminLabServer.h"
#include "DataSetField.h"
#include "LabSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = AdminLabListFacade;

// A database of the second lab schema, where a catalogue belonged to one laboratory and a
// laboratory to one unit or to all, brought up to date: Klinlab (every unit) had "Kemi",
// Mikrolab (Söderby) had "Mikro"; each catalogue numbered its group and its information types
// from 1.
class LabCatalogMigrationTest : public test::AdminLabServer {
protected:
    QList<Migration> Migrations() const override
    {
        QList<Migration> first = AdminLabServer::Migrations();
        // Only lab steps from version 3 on are dropped; the steps of the other areas stay in full.
        first.removeIf([](const Migration& step) { return step.area == kLabSchemaArea && step.version > 2; });
        return first;
    }

    void SetUp() override
    {
        AdminLabServer::SetUp();
        // A skip in the base SetUp() only leaves that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_norrby = rows.AddUnit(QStringLiteral("Norrby"));
        m_soderby = rows.AddUnit(QStringLiteral("Söderby"));
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel)};
        // The null unit stands for every unit, so this laboratory has to come out with one row
        // each for Norrby and Söderby.
        m_klinlab = OldLab("Klinlab", QVariant());
        m_mikrolab = OldLab("Mikrolab", m_soderby);
        m_kemi = OldCatalog(m_klinlab, "Kemi");
        m_mikro = OldCatalog(m_mikrolab, "Mikro");
        // P-CRP stands twice in Kemi, first without a cost and then with 99, which lets a test
        // tell which row survived. Urinodling has an empty specimen, which must not turn into a
        // specimen of its catalogue.
        Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, specimen_code, cost) VALUES "
                            "(%1, 1, 'P-Glukos', 'Plasma', 'P', 30.5), (%1, 2, 'P-CRP', 'Plasma', 'P', NULL), "
                            "(%1, 3, 'P-CRP', 'Plasma', 'P', 99), (%2, 1, 'Urinodling', '', NULL, 120)")
                 .arg(m_kemi)
                 .arg(m_mikro));
        // One location under two analyses: it should become a single location of the catalogue
        // while both analyses keep their link.
        Exec(QStringLiteral("INSERT INTO lab_locations (cat_id, analysis, location, code) VALUES "
                            "(%1, 'P-Glukos', 'Hembesök', 'HEM'), (%1, 'P-CRP', 'Hembesök', 'HEM')")
                 .arg(m_kemi));
        // Both catalogues use group 1 and types 1 and 2, so the numbers collide as soon as they
        // must be unique across catalogues. The catalogue id in each name shows afterwards where a
        // row came from.
        for (const int catId : {m_kemi, m_mikro}) {
            Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, group_id, name) VALUES (%1, 1, 'Grupp %1')").arg(catId));
            Exec(QStringLiteral("INSERT INTO lab_group_members (cat_id, group_id, sort_no, analysis) VALUES (%1, 1, 1, 'A%1')")
                     .arg(catId));
            Exec(QStringLiteral("INSERT INTO lab_addinfo_types (cat_id, info_type_id, name, info_type) VALUES "
                                "(%1, 1, 'Fastande %1', 'B'), (%1, 2, 'Vikt %1', 'V')")
                     .arg(catId));
            Exec(QStringLiteral("INSERT INTO lab_addinfo_analyses (cat_id, analysis, info_type_id) VALUES (%1, 'A%1', 2)")
                     .arg(catId));
        }
        // The qualified call gets the full list; a plain Migrations() would pick the override
        // above and leave the lab schema at version 2.
        RunMigrations(Db(), AdminLabServer::Migrations());
    }

    void Exec(const QString& statement) { SqlQuery(Db(), statement).Exec(); }

    // The rows of the select, each as its first columns joined by "|".
    QStringList Rows(const QString& select, int columns)
    {
        // A null cell reads as empty text, so a flag selected as CASE WHEN ... THEN 'on' END
        // without an ELSE shows as "" when it is off.
        SqlQuery query(Db(), select);
        query.Exec();
        QStringList rows;
        while (query.Next()) {
            QStringList cells;
            for (int i = 0; i < columns; ++i)
                cells << query.Value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The address comes first because the laboratory is stored under its id, which is also what is
    // returned. A null unit is bound as NULL.
    int OldLab(const char* name, const QVariant& unit)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, active) VALUES (:name, TRUE) "
                                                     "RETURNING address_id"))
                           .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                           .ExecScalar()
                           .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO lab_laboratories (address_id, unit_id) VALUES (:id, :unit)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("unit"), unit)
            .Exec();
        return id;
    }

    int OldCatalog(int addressId, const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO lab_catalogs (address_id, name) VALUES (:address, :name) "
                                             "RETURNING cat_id"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }

    // Ids are taken from the database in SetUp(), and the expected texts are built from them
    // instead of from fixed numbers.
    int m_norrby = 0;
    int m_soderby = 0;
    FacadeSession m_eva;
    int m_klinlab = 0;
    int m_mikrolab = 0;
    int m_kemi = 0;
    int m_mikro = 0;
};

TEST_P(LabCatalogMigrationTest, LaboratoriesOfferTheirCataloguesToTheUnitsTheyServed)
{
    EXPECT_EQ(Rows(QStringLiteral("SELECT address_id, CASE WHEN active THEN 'on' END FROM lab_laboratories ORDER BY address_id"),
                   2),
              (QStringList{QStringLiteral("%1|on").arg(m_klinlab), QStringLiteral("%1|on").arg(m_mikrolab)}));
    // Klinlab had no unit and so gets two rows, one per unit; Mikrolab keeps its single row for
    // Söderby.
    EXPECT_EQ(Rows(QStringLiteral("SELECT unit_id, address_id FROM lab_unit_laboratories ORDER BY address_id, unit_id"), 2),
              (QStringList{QStringLiteral("%1|%2").arg(m_norrby).arg(m_klinlab),
                           QStringLiteral("%1|%2").arg(m_soderby).arg(m_klinlab),
                           QStringLiteral("%1|%2").arg(m_soderby).arg(m_mikrolab)}));
    // The inner join would drop a catalogue without a laboratory and repeat one with several, so
    // two rows mean exactly one laboratory each.
    EXPECT_EQ(Rows(QStringLiteral("SELECT c.cat_id, c.name, CASE WHEN c.active THEN 'on' END, l.address_id FROM lab_catalogs c "
                                  "JOIN lab_catalog_laboratories l ON l.cat_id = c.cat_id ORDER BY c.cat_id"),
                   4),
              (QStringList{QStringLiteral("%1|Kemi|on|%2").arg(m_kemi).arg(m_klinlab),
                           QStringLiteral("%1|Mikro|on|%2").arg(m_mikro).arg(m_mikrolab)}));
}

TEST_P(LabCatalogMigrationTest, SpecimensAndLocationsBecomeTheCataloguesAndCostsMoney)
{
    // The three Plasma rows of Kemi fold into one specimen.
    EXPECT_EQ(Rows(QStringLiteral("SELECT cat_id, name, code FROM lab_specimens"), 3),
              QStringList{QStringLiteral("%1|Plasma|P").arg(m_kemi)});
    EXPECT_EQ(Rows(QStringLiteral("SELECT cat_id, name, code FROM lab_catalog_locations"), 3),
              QStringList{QStringLiteral("%1|Hembesök|HEM").arg(m_kemi)});
    EXPECT_EQ(Rows(QStringLiteral("SELECT analysis, location FROM lab_locations ORDER BY analysis"), 2),
              (QStringList{"P-CRP|Hembesök", "P-Glukos|Hembesök"}));
    // Costs become whole numbers of ten-thousandths: 30.5 turns into 305000 and 120 into 1200000,
    // while NULL stays NULL and shows as "-". That "-" for P-CRP proves that the row with sort
    // number 2 was kept, not the one costing 99.
    EXPECT_EQ(
        Rows(
            QStringLiteral(
                "SELECT cat_id, analysis, sort_no, specimen, COALESCE(CAST(cost AS VARCHAR(20)), '-') FROM lab_analyses ORDER BY cat_id, sort_no"),
            5),
        (QStringList{QStringLiteral("%1|P-Glukos|1|Plasma|305000").arg(m_kemi), QStringLiteral("%1|P-CRP|2|Plasma|-").arg(m_kemi),
                     QStringLiteral("%1|Urinodling|1||1200000").arg(m_mikro)}))
        << "a name kept twice keeps its first row";
}

TEST_P(LabCatalogMigrationTest, GroupsAndInformationTypesAreNumberedAcrossCataloguesAndNewOnesFollow)
{
    // The join uses the group number alone. Had both groups kept number 1, each would match both
    // members and four rows would come back instead of two.
    EXPECT_EQ(Rows(QStringLiteral("SELECT g.name, m.analysis FROM lab_groups g JOIN lab_group_members m "
                                  "ON m.group_id = g.group_id ORDER BY g.group_id"),
                   2),
              (QStringList{QStringLiteral("Grupp %1|A%1").arg(m_kemi), QStringLiteral("Grupp %1|A%1").arg(m_mikro)}));
    // The cross join repeats rows but DISTINCT ignores that: two groups and two times two types
    // give 2|4, where the old numbering would give 1|2.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(DISTINCT group_id), COUNT(DISTINCT info_type_id) FROM lab_groups "
                                  "CROSS JOIN lab_addinfo_types"),
                   2),
              QStringList{"2|4"});
    // The links pointed at type 2 of their own catalogue, so each must still reach its own "Vikt"
    // after the renumbering.
    EXPECT_EQ(Rows(QStringLiteral("SELECT t.name FROM lab_addinfo_analyses a JOIN lab_addinfo_types t "
                                  "ON t.info_type_id = a.info_type_id AND t.cat_id = a.cat_id ORDER BY t.name"),
                   1),
              (QStringList{QStringLiteral("Vikt %1").arg(m_kemi), QStringLiteral("Vikt %1").arg(m_mikro)}));

    // The migrated groups hold two numbers, so the next one given out must be 3 and not start over
    // from 1.
    FacadeDataSet group = FacadeProxy::Call(m_eva, facade::NewLabGroup);
    group->Append();
    group->FieldByName("CatID").SetAsInteger(m_kemi);
    group->FieldByName("Name").SetAsString(QStringLiteral("Ny"));
    group->Post();
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::UpdateLabGroups, FacadeDelta(*group)), 3);
    FacadeDataSet catalog = FacadeProxy::Call(m_eva, facade::NewLabCatalog);
    catalog->Append();
    catalog->FieldByName("Name").SetAsString(QStringLiteral("Ny"));
    catalog->Post();
    // Mikro was added after Kemi, so its id is the highest one a new catalogue has to pass.
    EXPECT_GT(FacadeProxy::Call(m_eva, facade::UpdateLabCatalogs, FacadeDelta(*catalog)), m_mikro);
}

INSTANTIATE_TEST_SUITE_P(Backends, LabCatalogMigrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

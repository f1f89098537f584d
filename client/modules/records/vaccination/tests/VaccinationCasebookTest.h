/*
 * Gives the vaccination tests a ready casebook to work in. Migrations supplies the tables and
 * RegisterFacades the server side; SetUp then adds the patient and the vaccine register before it
 * opens the casebook, so both exist when the module starts. Tests put rows in with Store and read
 * them back with Stored, both of which go through the facade proxy with Anna's ticket and not
 * straight to the tables.
 */
#pragma once

#include "CasebookWorld.h"
#include "ModuleCasebookTest.h"
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "PrescriptionSchema.h"
#include "RegItem.h"
#include "ReportSchema.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPartyContainer.h"
#include "TestPatients.h"
#include "VaccinationFacade.h"
#include "VaccinationSchema.h"
#include "Vaccination_Data.h"
#include "Vaccinations.h"
#include "WarningServer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

#include <QCoreApplication>
#include <QWidget>

namespace qor::test {

// A vaccine of the fixture's register.
struct TestVaccine {
    const char* name;
    // One disease to a line, separated by CR LF; the text goes into the register and from there
    // into a saved row unchanged.
    const char* disease;
    const char* atc;
    // The three vaccines cover three cases: an HTML anchor with a web address, a bare file link
    // and no link.
    const char* infoUrl;
};

// The order is part of the fixture, since tests pick a vaccine by its index: 0 influenza, 1
// DTP-IPV, 2 MMR. The ATC codes differ early enough for a warning on J07C to match DTP-IPV alone.
inline const TestVaccine kTestVaccines[] = {
    {"Influenza", "Influenza", "J07BB02", "<a href=\"https://vaccines.example.org/flu\">About influenza</a>"},
    {"DTP-IPV", "Diphtheria\r\nTetanus\r\nPertussis\r\nPoliomyelitis", "J07CA02", "file:///usr/bin/xterm"},
    {"MMR", "Measles\r\nMumps\r\nRubella", "J07BD52", ""},
};

// The vaccination server itself with Anna at Norrby in Märta's "Primary care" casebook on the
// client side: a register of three vaccines, the route "Intramuscular" and the site "Left upper
// arm", the session's frame data, the casebook party, the module on it, the commands it ran, the
// bus messages posted and scripted dialogs.
class VaccinationCasebookTest : public TModuleCasebookTest<CasebookWorld<EmbeddedFacadeTest>, TZVVaccinationData> {
protected:
    VaccinationCasebookTest() : TModuleCasebookTest({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 3}}) {}

    QList<Migration> Migrations() const override
    {
        // The warning tables belong here because tests save warnings and the editor's warning
        // button depends on them.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() +
               VaccinationEngine().TableMigrations() + VaccinationMigrations() + WarningTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        VaccinationEngine().Register(dispatcher);
        RegisterVaccinationFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterWarnings(dispatcher);
    }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be checked here,
        // or the lines below would run without a prepared database.
        if (IsSkipped())
            return;
        // The patient comes first because OpenCasebook needs the id, and Store and Stored use it
        // later.
        m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
        AddRegister();
        OpenCasebook(m_marta, m_primary);
    }

    void AddRegister()
    {
        // Adds a term and lists it under a kind, "A" for the route and "L" for the site. The
        // returned term id is what the register rows refer to. Both can have sort order 1, as each
        // is the only one of its kind.
        const auto term = [this](const char* name, const char* kind) {
            const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                               .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                               .ExecScalar()
                               .toInt();
            SqlQuery(Db(), QStringLiteral("INSERT INTO vaccination_terms (kind, term_id, sort_order) VALUES (:kind, :id, 1)"))
                .Bind(QStringLiteral("kind"), QString::fromLatin1(kind))
                .Bind(QStringLiteral("id"), id)
                .Exec();
            return id;
        };
        const int route = term("Intramuscular", "A");
        const int site = term("Left upper arm", "L");
        int position = 0;
        // Quantity, route, site and manufacturer are the same for the three vaccines, so tests can
        // expect "0.5 ml" or "Nordvakcin" whichever is current.
        for (const TestVaccine& vaccine : kTestVaccines)
            SqlQuery(Db(), QStringLiteral("INSERT INTO vaccine_register (sort_order, name, disease, description, quantity, "
                                          "administration_id, location_id, manufacturer, atc, info_url) VALUES (:position, "
                                          ":name, :disease, 'A vaccine', '0.5 ml', :route, :site, 'Nordvakcin', :atc, :url)"))
                .Bind(QStringLiteral("position"), ++position)
                .Bind(QStringLiteral("name"), QString::fromLatin1(vaccine.name))
                .Bind(QStringLiteral("disease"), QString::fromLatin1(vaccine.disease))
                .Bind(QStringLiteral("route"), route)
                .Bind(QStringLiteral("site"), site)
                .Bind(QStringLiteral("atc"), QString::fromLatin1(vaccine.atc))
                .Bind(QStringLiteral("url"), QString::fromLatin1(vaccine.infoUrl))
                .Exec();
    }

    // The patient's rows in the casebook, by DataRowID.
    FacadeDataSet Stored(int journalTypeId = 0)
    {
        return FacadeProxy::Call({kEmbeddedServerName, m_anna}, DataRowOperations(VaccinationFacade::kCoClass).GetDataRows,
                                 m_marta, journalTypeId ? journalTypeId : m_primary);
    }

    // Has defaults for everything but the name, so a test states just the values it is about.
    struct StoredVaccination {
        const char* name;
        // Counted back from a fixed day, which keeps the dates independent of the clock: 0 is that
        // day itself, 1 the day before.
        int daysAgo = 0;
        // A QVariant without a value stands for a dose number that is not stated;
        // counterIndication works the same way.
        QVariant iteration = {};
        bool notTaken = false;
        QVariant counterIndication = {};
        int journalTypeId = 0;
    };
    // A row saved through the facade as Anna; its DataRowID.
    int Store(const StoredVaccination& vaccination)
    {
        const DataRowOperations rows(VaccinationFacade::kCoClass);
        const FacadeSession anna{kEmbeddedServerName, m_anna};
        // The server supplies the empty record set, so the row has the fields that SaveRecordset
        // expects.
        FacadeDataSet row = FacadeProxy::Call(anna, rows.NewRecordset);
        row->Append();
        const auto set = [&](const QString& field, const QVariant& value) { row->FieldByName(field).SetValue(value); };
        set(QStringLiteral("PatientID"), m_marta);
        set(QStringLiteral("JournalTypeID"), vaccination.journalTypeId ? vaccination.journalTypeId : m_primary);
        set(QStringLiteral("UnitID"), m_norrby);
        set(QStringLiteral("DataDate"), QDateTime(QDate(2026, 6, 1).addDays(-vaccination.daysAgo), QTime(0, 0)));
        set(VaccinationFacade::Fields::kName, QString::fromLatin1(vaccination.name));
        set(VaccinationFacade::Fields::kDisease, QStringLiteral("Disease"));
        set(VaccinationFacade::Fields::kIteration, vaccination.iteration);
        set(VaccinationFacade::Fields::kNotTaken, vaccination.notTaken);
        set(VaccinationFacade::Fields::kCounterIndication, vaccination.counterIndication);
        set(VaccinationFacade::Fields::kBatchNr, QStringLiteral("LOT-") + QString::fromLatin1(vaccination.name));
        // Post completes the appended row; it has to come before the set is handed to
        // SaveRecordset.
        row->Post();
        const FacadeDataSet saved = FacadeProxy::Call(anna, rows.SaveRecordset, *row);
        // The id is given on saving, so it is read from the returned set and not from the one
        // sent.
        saved->First();
        return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }

    // Stays 0 until SetUp has added the patient.
    int m_marta = 0;
};

} // namespace qor::test

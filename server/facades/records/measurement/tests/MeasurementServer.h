#pragma once

#include "DataSetTexts.h"
#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"
#include "MeasurementFacade.h"

#include <QDateTime>
#include <QMap>

namespace qor::test {

// The measurement co-class, data rows and own operations, with the shared terms, on a fresh
// database.
class MeasurementServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The measurement tables and co-class, for the test servers of its readers (after the data-row
// heads and the terms).
QList<Migration> MeasurementTables();
void RegisterMeasurements(Dispatcher& dispatcher);

// A chosen value of a choice item.
struct TestChoice {
    int termId;
    QString termName;
};

// A term with its value terms, the values by name.
struct TestTerm {
    int id = 0;
    QMap<QString, int> values;

    TestChoice Choice(const QString& name) const { return {values.value(name), name}; }
};
// Adds the term (inputType "T", "N", "S", "M", ...) with those value terms.
TestTerm AddTestTerm(Database& database, const QString& name, const QString& inputType, const QString& unit = {},
                     const QStringList& values = {});

// A template of the casebook type (none: of every type) with the terms in that order; its id.
int AddTestTemplate(Database& database, const QString& name, const QList<int>& termIds, const QVariant& journalTypeId = {});
// Offers the terms as measurement items.
void AddTestItemTerms(Database& database, const QList<int>& termIds);

// One item of a measurement to save: its term, a value (the value's text, or the chosen values
// of a choice item), its date.
struct TestItem {
    int termId;
    QString termName;
    QString value = {};
    QList<TestChoice> choices = {};
    QDateTime itemDate = {};
    bool deviation = false;
    QString comment = {};
    QString unit = {};
};
// The sets of a new measurement of the casebook with the items, numbered 1, 2, ... in order.
MeasurementFacade::MeasurementSet NewTestMeasurement(const FacadeSession& session, int patientId, int journalTypeId,
                                                     const QString& name, const QList<TestItem>& items,
                                                     const QDateTime& dataDate = {});
// Saves the sets; the DataRowID.
int SaveTestMeasurement(const FacadeSession& session, MeasurementFacade::MeasurementSet& set);

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
// The terms Pulse (number, "/min"), Body position (single choice: Sitting, Lying) and Allergy
// (multiple choice: Pollen, Nuts, Penicillin).
class MeasurementWorld : public CasebookWorld<MeasurementServer> {
protected:
    MeasurementWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Saves a measurement of the patient in "Primary care" in Anna's session; its DataRowID.
    int AddMeasurement(const QString& name, const QList<TestItem>& items, const QDateTime& dataDate = {});

    static constexpr int kPatient = 4711;
    TestTerm m_pulse;
    TestTerm m_position;
    TestTerm m_allergy;
};

} // namespace qor::test

#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "InPatientFacade.h"

#include <QDateTime>

namespace qor::test {

// The in-patient facade on a fresh database; the rows of "demo_note_rows" belong to the module
// kNoteModule, those of any other table to none.
class InPatientServer : public EmbeddedFacadeTest {
protected:
    static constexpr int kNoteModule = 118;
    static int ModuleOfTable(const QString& table);

    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// anna works at Norrby, bo at Söderby. Norrby has the ward "Ward A" with the rooms "1"
// (beds "1A", "1B") and "2" (bed "2A"); Söderby has "Ward S" with room "S1" and bed "S1A".
// Märta and Karl are patients.
class InPatientWorld : public CasebookWorld<InPatientServer> {
protected:
    InPatientWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 3}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct PlannedStay {
        int patientId = 0; // Märta
        QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        QDateTime end = {};    // current
        int locatedAtUnit = 0; // the saving unit
        int wardId = 0;
        int roomId = 0;
        int bedId = 0;
        bool outPatient = false;
        QList<int> careProviderDataIds = {};
        QList<int> attachedDataRows = {}; // of the primary care casebook
    };

    // The three recordsets of a new stay as the editor fills them.
    InPatientFacade::StayRecordsets NewStayRecordsets(const PlannedStay& stay);
    // Stores a new stay as the session; its GUID.
    QString AddStay(const FacadeSession& session, const PlannedStay& stay);
    // Column values of the rows, as texts.
    static QStringList Column(DataSet& rows, const QString& field);

    int AddPlace(const QString& table, const QString& parentColumn, int parent, const QString& name);
    // A primary care row of the patient written at Norrby in that module table; its data row id.
    int AddDataRow(int patientId, const QString& moduleTable = QStringLiteral("demo_note_rows"));

    int m_marta = 0;
    int m_karl = 0;
    int m_wardA = 0;
    int m_room1 = 0;
    int m_room2 = 0;
    int m_bed1A = 0;
    int m_bed1B = 0;
    int m_bed2A = 0;
    int m_wardS = 0;
    int m_roomS1 = 0;
    int m_bedS1A = 0;
};

} // namespace qor::test

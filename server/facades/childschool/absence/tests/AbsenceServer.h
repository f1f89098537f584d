#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"
#include "ManualClock.h"

#include <QDate>

#include <memory>

namespace qor::test {

// The absence co-class on a fresh database with the tables of the schools, classes and
// attendances it reads.
class AbsenceServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// What an absence the tests save holds; an invalid end date leaves it open.
struct AbsenceValues {
    int said;
    QDate starts;
    QDate ends = {};
    int hours = -1; // -1: none
    int cause = 0;  // 0: none
    QString comment = {};
};

// The schools Norrbyskolan and Söderskolan with the school year 2024/25; Norrby keeps the classes
// 3B and 4A of Norrbyskolan, Söderby the class 5C of Söderskolan. Pupils: Björn and Alva in 3B, Clara in 5C, attending the whole
// year (2024-08-15 to 2025-06-13); today is 2025-03-10. Anna works at Norrby, Bo at Söderby.
class AbsenceWorld : public CasebookWorld<AbsenceServer> {
protected:
    AbsenceWorld() : CasebookWorld({.norrby = {.school = 3}, .soderby = {.school = 3}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A new absence saved in the session; its id.
    int SaveNew(const FacadeSession& session, const AbsenceValues& values);
    // The absence with its stored values; a dataset without a row when there is none.
    std::unique_ptr<DataSet> Absence(int absenceId);
    // A one-day absence another system reported, of no attendance.
    int AddImportedAbsence(int patientId, const QDate& starts, const QString& schoolYear);
    // A school attendance of the pupil in the class; its id.
    int AddAttendance(int patientId, int classId, const QDate& starts, const QDate& ends);

    static inline const QDate kToday{2025, 3, 10};
    static inline const QDate kYearStarts{2024, 8, 15};
    static inline const QDate kYearEnds{2025, 6, 13};

    ManualClock m_clock{QDateTime(kToday, QTime(10, 0))};
    int m_norrbyskolan = 0;
    int m_soderskolan = 0;
    int m_class3B = 0;
    int m_class4A = 0;
    int m_class5C = 0;
    int m_bjorn = 0;
    int m_alva = 0;
    int m_clara = 0;
    int m_bjornIn3B = 0;
    int m_alvaIn3B = 0;
    int m_claraIn5C = 0;
    int m_illness = 0; // a cause
    int m_dentist = 0; // a cause
    int m_parent = 0;  // a reporter

private:
    int Insert(const QString& statement, const QVariantHash& bindings);
    int AddSchool(const QString& name);
    int AddClass(int unitId, int schoolId, int schoolYearId, const QString& name);
    int AddPupil(const QString& name, const QString& codeNumber);
    int AddTerm(int list, const QString& name, int order);
};

} // namespace qor::test

#pragma once

#include "CasebookWorld.h"
#include "FacadeSession.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace qor::test {

// The class administration on a fresh database: its schema with what it needs (patients,
// terms, the address register, the report's attendance table, names of users and casebook types)
// and its co-classes, with the frame set's, patient register's and address register's
// operations that the client module calls.
class ClassAdminServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The rows of a school world, written straight into the database: addresses with their persons
// (an address is a school unless said), school years, patients; each id by its name.
class SchoolRows {
public:
    explicit SchoolRows(Database& database) : m_database(database) {}

    int AddAddress(const QString& name, const QStringList& persons, bool school = true);
    int AddSchoolYear(const QString& name, const QDate& starts, const QDate& ends);
    int AddPatient(const QString& name, const QString& sex = QStringLiteral("F"));
    // A class of the unit at the school in the school year.
    int AddClass(int unitId, const QString& name, const QString& school, const QString& schoolYear);
    int AddAttendance(const QString& patient, int classId, const QDate& starts, const QDate& ends);
    int AddMentor(const QString& patient, const QString& person, const QDate& starts, const QDate& ends);
    void AddContact(int classId, const QString& person, const QString& description);

    int Id(const QString& name) const { return m_ids.value(name); }

private:
    Database& m_database;
    QHash<QString, int> m_ids;
};

// The casebook world (Anna at Norrby, Bo at Söderby) with the school Ekskolan (persons Lena Lind
// and Olle Ek), the school years 2024/25 and 2025/26 and Norrby's classes 3A and 3B of 2025/26;
// Alva (m_alva) attends 3A for the year with Lena Lind as her mentor
// for it, Bo attends 3B; Lena Lind is 3A's form teacher.
class ClassAdminWorld : public CasebookWorld<ClassAdminServer> {
protected:
    ClassAdminWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 1}}) {}
    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    int Id(const QString& name) const { return m_rows->Id(name); }

    static inline const QDate kYearStart{2025, 8, 15};
    static inline const QDate kYearEnd{2026, 6, 12};
    int m_alva = 0;
    int m_class3A = 0;
    int m_class3B = 0;
    std::unique_ptr<SchoolRows> m_rows;
};

} // namespace qor::test

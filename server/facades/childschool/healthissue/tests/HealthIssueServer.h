#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace qor::test {

// The health issue co-classes with the patients, terms, school classes and attendance they read,
// on a fresh database.
class HealthIssueServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
class HealthIssueWorld : public CasebookWorld<HealthIssueServer> {
protected:
    HealthIssueWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A register of the journal type after the ones added before, with its items in order; its id.
    int AddRegister(int journalTypeId, const QString& name, const QStringList& items, bool active = true);
    // The same as the first schema kept it: the register's own casebook type, no pair.
    int AddFirstSchemaRegister(int journalTypeId, const QString& name, const QStringList& items, bool active = true);
    // The id of the register's item of that name.
    int ItemId(int registerId, const QString& name);
    // An issue type term after the ones added before; its TermID.
    int AddIssueType(const QString& name, bool active = true);

    // A patient of the world; its id.
    int AddPatient(const QString& name, const QString& codeNumber);
    // A school of the unit; its id.
    int AddSchool(int unitId, const QString& name, bool active = true);
    int AddSchoolYear(const QString& name, const QDate& starts);
    // A class of the unit's school in the school year; its id.
    int AddClass(int unitId, int schoolId, int schoolYearId, const QString& name);
    // The pupil attends the class from the date for a year.
    void Attend(int patientId, int classId, const QDate& starts);

    struct Issue {
        QString name;
        int patientId = 0;     // 0: kPatient
        int journalTypeId = 0; // 0: "Primary care"
        QString startDate = {};
        QString endDate = {};
        std::optional<bool> onTracking = std::nullopt; // null: not on tracking
        QString comment = {};
        QDateTime dataDate = {};
        int registerId = 0;
    };
    // Saves a new health issue in Anna's session; its row as saved.
    std::unique_ptr<DataSet> AddIssue(const Issue& issue);
    int AddIssueId(const Issue& issue);
    // Discontinues the issue's newest version in Anna's session with Anna as the care provider.
    void Discontinue(int dataRowId, const QString& comment = {}, const QString& endDate = {});

    static constexpr int kPatient = 4711;
};

} // namespace qor::test

#pragma once

#include "ClassAdminFacade.h"
#include "ClassAdminServer.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "ManualClock.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace qor::test {

// A school health world on each backend: the units Norrby and Elsewhere; the nurse of Norrby,
// its administrator and a nurse of Elsewhere, each with a session there; the school Ekskolan
// (with the persons Lena Lind and Olle Ek) and the address Kommunkontoret (with Per Persson),
// which is no school; the school years 2024/25 and 2025/26; the pupils Alva, Bo and Cid. Today
// is 2025-10-06.
class ClassAdminServerTest : public ClassAdminServer {
protected:
    static inline const QDate kToday{2025, 10, 6};

    void SetUp() override;

    FacadeSession Nurse() const { return {kEmbeddedServerName, m_nurse}; }
    FacadeSession Admin() const { return {kEmbeddedServerName, m_admin}; }
    FacadeSession Stranger() const { return {kEmbeddedServerName, m_stranger}; }

    int Id(const QString& name) const { return m_rows->Id(name); }
    int Unit(const QString& name) const { return m_units.value(name); }

    // A class of the school saved by the session, in the school year named ("2025/26").
    int AddClass(const FacadeSession& session, const QString& name, const QString& schoolYear,
                 const QString& school = QStringLiteral("Ekskolan"));
    // The pupil's attendance of the class, saved by the nurse.
    int AddAttendance(const QString& pupil, int classId, const QDate& starts, const QDate& ends);

    // The rows' values of a field, in row order, as text.
    static QStringList Texts(DataSet& rows, const QString& field);

private:
    ManualClock m_clock{QDateTime(kToday, QTime(10, 0))};
    std::unique_ptr<SchoolRows> m_rows;
    QHash<QString, int> m_units;
    QString m_nurse;
    QString m_admin;
    QString m_stranger;
};

} // namespace qor::test

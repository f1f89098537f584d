#pragma once

#include "DataSet.h"
#include "DataSetTexts.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace qor::test {

// The server's error code of the call's failure.
int CodeOf(const std::function<void()>& call);

// The tests' planner day and the start of its sessions.
inline const QDate kMonday(2026, 3, 2);
inline const QDateTime kMorning(kMonday, QTime(7, 0));

// A server with the planner's facades: the planner units Norrby (Anna, Berit, the resources
// "Room" and the inactive "Old room") and Söderby (Bo, the resource "Lab"), the unit Kontor
// without a planner (Anna is a member), two codes and two patients. Sessions: Anna and Berit at
// Norrby, Bo at Söderby.
class PlannerServerTest : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_annaTicket, m_norrby}; }
    FacadeSession Berit() const { return {kEmbeddedServerName, m_beritTicket, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_boTicket, m_soderby}; }

    int AddPatient(const QString& name, const QString& codeNumber);
    int AddResource(int unitId, const QString& name, bool active);
    int AddCode(const QString& name, int color, bool active = true);
    // A period of the owner (a user id, or a server resource id with resource true) with its
    // slots as (code, day of period, start minute, length, count).
    struct SlotSpec {
        int codeId;
        int dayOfPeriod;
        int startMinute;
        int length;
        int count;
    };
    int AddPeriod(int unitId, int ownerId, bool resource, const QDate& from, const QDate& to, int numDays, int sortOrder,
                  const QList<SlotSpec>& slotSpecs);

    int m_norrby = 0, m_soderby = 0, m_kontor = 0;
    int m_anna = 0, m_berit = 0, m_bo = 0;
    int m_room = 0, m_oldRoom = 0, m_lab = 0;
    int m_visit = 0, m_phone = 0;
    int m_karin = 0, m_olle = 0;
    QString m_annaTicket, m_beritTicket, m_boTicket;
};

} // namespace qor::test

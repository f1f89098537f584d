#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"
#include "GroupFacade.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qor::test {

// The group co-class on a fresh database with the patient, planner, contact and measure tables.
class GroupServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The casebook world (Norrby writes in Primary care and reads Child health) with three patients,
// a planner resource at Norrby and Anna's session there.
class GroupWorld : public CasebookWorld<GroupServer> {
protected:
    GroupWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 1}, .soderby = {.primary = 3}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    int AddPatient(const QString& name);
    // A group of Norrby saved through the facade with the members given; its id.
    int AddGroup(const QString& name, const QList<int>& patients = {}, const QList<int>& users = {}, const QDate& start = {},
                 const QDate& end = {});
    // One occasion of a new appointment of the group, saved through the facade: a row per user
    // and resource, the patients booked; its id.
    int AddAppointment(int groupId, const QDateTime& start, int minutes, const QList<int>& users,
                       const QList<int>& resources = {}, const QList<int>& patients = {},
                       const QList<int>& additionalGroups = {});

    QList<int> m_patients;
    int m_resource = 0;
};

// The values of an integer column, in row order.
QList<int> ColumnIds(DataSet& rows, const QString& field);

} // namespace qor::test

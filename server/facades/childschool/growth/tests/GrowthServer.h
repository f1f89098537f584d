#pragma once

#include "CasebookWorld.h"
#include "FacadeSession.h"

#include <QDateTime>

namespace qor::test {

// The growth co-class, data rows and own operations, with the patients, the contacts and the
// planner's bookings they read, on a fresh database.
class GrowthServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "Child health"; Söderby has no access.
class GrowthWorld : public CasebookWorld<GrowthServer> {
protected:
    GrowthWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A patient row with that id; the id.
    int AddPatient(int patientId, const QString& name, const QDate& birthDate, const QString& sex);

    // A booking at Norrby of the user (0: Anna) with the patient (0: Björn), a quarter of an hour.
    struct Booking {
        QDateTime start;
        QString description;
        int userId = 0;
        int patientId = 0;
        bool deleted = false;
        int codeId = 0; // 0: none
    };
    void AddBooking(const Booking& booking);

    // Lindqvist, Björn, a boy born 2015-09-01.
    static constexpr int kPatient = 4711;
    static inline const QDate kBirthDate{2015, 9, 1};
    int m_patient = kPatient;
};

} // namespace qor::test

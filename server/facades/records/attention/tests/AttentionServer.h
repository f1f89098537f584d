#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>

namespace qor::test {

// The attention co-class, data rows and own operations, on a fresh database.
class AttentionServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The attention rows' tables and co-class, for the test servers of the signals' readers (after
// the data-row heads).
QList<Migration> AttentionTables();
void RegisterAttentions(Dispatcher& dispatcher);

// A new attention signal of a casebook.
struct NewAttention {
    int patientId;
    int journalTypeId;
    QString category;
    QString text;
    QString atcCode = {};
    QString comment = {};
    QDateTime dataDate = {};
};
// Saves it through the attention co-class in the session; its row as saved.
std::unique_ptr<DataSet> SaveNewAttention(const FacadeSession& session, const NewAttention& attention);
// Saves it, then discontinues it with careProviderUserId (a member of the session's unit).
void SaveDiscontinuedAttention(const FacadeSession& session, int careProviderUserId, const NewAttention& attention);

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
class AttentionWorld : public CasebookWorld<AttentionServer> {
protected:
    AttentionWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct Attention {
        QString category;
        QString text;
        QString atcCode = {};
        QString comment = {};
        QDateTime dataDate = {};
    };
    // Saves a new signal of the patient in "Primary care" in Anna's session; its row as saved.
    std::unique_ptr<DataSet> AddAttention(const Attention& attention);
    int AddAttentionId(const Attention& attention);
    // Discontinues the signal's newest version with Anna as the care provider, now without a time.
    void DiscontinueAttention(int dataRowId, const QString& comment = {}, const QDateTime& when = {});

    static constexpr int kPatient = 4711;
};

} // namespace qor::test

#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ToDoFacade.h"

#include <QDateTime>

namespace qor::test {

// The to-do facade on a fresh database; rows of the table "demo_note_rows" belong to module 110.
class ToDoServer : public EmbeddedFacadeTest {
protected:
    static constexpr int kLinkedModuleId = 110;

    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby reads and writes "Primary care", Söderby only "School health". Märta and Karl are
// patients.
class ToDoWorld : public CasebookWorld<ToDoServer> {
protected:
    ToDoWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.school = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct Item {
        QString subject = QStringLiteral("Call back");
        QString priority = QStringLiteral("M");
        int patientId = 0; // none
        QVariant categoryId = {};
        QDateTime due = {};
        QDateTime done = {};
        // Casebook links (journal type, data row or 0).
        QList<std::pair<int, int>> links = {};
    };
    // Stores a new item through the facade; its id.
    int AddItem(const FacadeSession& session, const Item& item);
    int AddCategory(const FacadeSession& session, const QString& name);
    // A data row head of the journal type in the unit.
    int AddDataRow(int journalTypeId, int unitId, bool isPrivate = false);
    static QStringList Column(DataSet& rows, const QString& field);

    int m_marta = 0;
    int m_karl = 0;
};

} // namespace qor::test

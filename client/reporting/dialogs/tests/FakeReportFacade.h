#pragma once

#include "DataSet.h"
#include "Error.h"
#include "FakeFacadeServer.h"

#include <QStringList>
#include <functional>
#include <map>

namespace qor::test {

// A report server of definitions (one table per report item) and document forms in memory, for
// the operations the dialogs call. A save applies the changes it is sent, gives new rows their
// ids and files new definitions under their report item.
class FakeReportFacade final {
public:
    FakeReportFacade();

    // The session of the embedded server that answers the dialogs' report operations.
    FacadeSession Session() const { return m_server.Session(); }

    void AddDefinition(const QString& reportName, const QString& name, bool active, const QByteArray& layout = {});
    void AddForm(const QString& name, bool active, const QByteArray& layout = {});

    // The definitions of one report item.
    DataSet& Definitions(const QString& reportName);
    DataSet& Forms() { return m_forms; }

    QStringList saves; // "definitions" / "forms", per save call
    bool refuseFormSaves = false;

private:
    static std::unique_ptr<DataSet> RowsWhere(const DataSet& rows, const QString& field, const QVariant& value);
    static void Store(DataSet& stored, const QString& idField, int& nextId);
    // The delta's rows applied to the stored rows of their table, matched by id.
    static void Apply(DataSet& delta, const QString& idField, const std::function<DataSet&(const QVariant& id)>& tableOf,
                      const std::function<DataSet&(DataSet& newRow)>& tableOfNew);

    static void AddDefinitionFields(DataSet& rows);
    void FileNewDefinitions();
    DataSet& DefinitionsHolding(const QVariant& reportDefId);
    void Serve();

    std::map<QString, std::unique_ptr<DataSet>> m_definitions;
    DataSet m_newDefinitions;
    DataSet m_forms;
    int m_nextDefinitionId = 1;
    int m_nextFormId = 1;
    FakeFacadeServer m_server;
};

} // namespace qor::test

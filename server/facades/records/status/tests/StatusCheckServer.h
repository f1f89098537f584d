#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QList>
#include <QString>

#include <memory>

namespace qor::test {

// The status-check co-class, data rows, templates and own operations, on a fresh database with
// the shared terms.
class StatusCheckServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// One item of a template written by AddStatusTemplate: a term of that input kind ("S", "N", ...)
// with its values, the default and remark value given by their names (empty for none).
struct StatusTemplateItem {
    QString name;
    QString inputType;
    QStringList values = {};
    QString defaultValue = {};
    QString remarkValue = {};
    QString regExp = {};
};

// Adds the template's term, its items' terms and values and offers it to the casebook type;
// the template's term id. Terms of one name are one term.
int AddStatusTemplate(Database& database, int journalTypeId, const QString& name, const QList<StatusTemplateItem>& items);
// The id of the term of that name; 0 for none.
int StatusTermId(Database& database, const QString& name);

// An item of a status check to save: name, value, comment, remark.
struct StatusItemValue {
    QString name;
    QString value;
    QString comment = {};
    bool remark = false;
};
// The item recordset of GetNewStatusCheck filled with the values, SortOrder in list order, ItemID
// the term of the item's name.
void FillStatusItems(Database& database, DataSet& items, const QList<StatusItemValue>& values);

// Norrby writes and signs in "Primary care" and reads "School health"; Söderby only reads
// "Primary care". Both casebook types offer templates.
class StatusCheckWorld : public CasebookWorld<StatusCheckServer> {
protected:
    StatusCheckWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Saves a new status check of the patient in "Primary care" from the lung template in Anna's
    // session; its DataRowID.
    int AddLungCheck(const QList<StatusItemValue>& values, const QString& comment = {}, bool sign = false);

    static constexpr int kPatient = 4711;
    int m_lung = 0;  // "Lung status" of "Primary care": Breath sounds (S), Respiratory rate (N)
    int m_heart = 0; // "Heart status" of "Primary care", then "School health": Heart rhythm (S)
};

} // namespace qor::test

#pragma once

#include "AdminEvents.h"
#include "CasebookWorld.h"
#include "FacadeSession.h"

#include <QStringList>
#include <QVariantHash>

namespace qor::test {

// The administration's facades (units, casebook types, access levels) with the tables they
// read, on a fresh database.
class AdminServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The casebook world with anna as a system administrator at Norrby (Admin()) and bo without
// admin rights at Söderby (Bo()). Norrby has "Primary care" and "School health", Söderby
// "Primary care".
class AdminWorld : public CasebookWorld<AdminServer> {
protected:
    AdminWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 3}}) {}

    void SetUp() override;

    FacadeSession Admin() const { return {kEmbeddedServerName, m_admin, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Runs the statement with its values bound by name.
    void Exec(const QString& statement, const QVariantHash& bindings = {});
    // The first column of the statement's first row.
    QVariant Scalar(const QString& statement, const QVariantHash& bindings = {});
    // A code-system term for units (or of no scope); its id.
    int AddCodeTerm(const QString& name, bool forUnits = true);
    // A new unit through nothing but the unit table; its id.
    int AddBareUnit(const QString& name);

    // A dataset of the fields with one row of the values given, its texts of any length: what a
    // client that ignores the field sizes sends.
    static std::unique_ptr<DataSet> Unbounded(const QList<FieldDef>& fields, const QVariantHash& values);

    // "<code> <action> <name1>/<name2>/<extra1>" of every event recorded, oldest first.
    QStringList Events();

    QString m_admin;
};

} // namespace qor::test

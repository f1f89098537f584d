#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescDkFacade.h"
#include "PrescriptionTestSupport.h"

#include <QDate>
#include <QStringList>

namespace qor::test {

// The Danish prescription facade on a fresh database.
class PrescDkServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby writes in "Primary care"; Söderby only reads it. Anna works at Norrby, Bo at Söderby.
// Søren and Mette are patients.
class PrescDkWorld : public CasebookWorld<PrescDkServer>, protected AnswerColumns {
protected:
    PrescDkWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo}; }

    // A prescription row as the edit frame writes it; Søren's "Primary care" unless told.
    struct Drug {
        QString name;
        QDate end = {};
        int patient = 0;
        QString comment = {};
    };
    FacadeDataSet NewPrescriptionRow(const Drug& drug);
    int SavePrescription(const Drug& drug, const FacadeSession* session = nullptr);
    // A field of the row's newest version; null for no row.
    QVariant Field(int dataRowId, const QString& field);

    // A drug record with its packages ("QuantityxPackage"); packageSortOrder, when given, puts
    // every package under that SortOrder.
    struct Record {
        QString name;
        int sortOrder;
        int prescription = 0;
        QStringList packages = {};
    };
    int SaveForm(const QList<Record>& records, int packageSortOrder = 0);

    // A register address taking "QorPrescriptionDk".
    int AddPharmacy(const QString& name);

    int m_soren = 0;
    int m_mette = 0;
};

} // namespace qor::test

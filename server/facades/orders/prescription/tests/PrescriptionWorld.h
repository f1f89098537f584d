#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"
#include "PrescriptionTestSupport.h"

#include <QDate>
#include <QStringList>

namespace qor::test {

// The prescription facades on a fresh database.
class PrescriptionServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
// Anna works at Norrby, Bo at Söderby. Märta and Karl are patients.
class PrescriptionWorld : public CasebookWorld<PrescriptionServer>, protected AnswerColumns {
protected:
    PrescriptionWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo}; }

    // A medication row as the edit frame writes it; the casebook is Märta's "Primary care"
    // unless given.
    struct Drug {
        QString name;
        QDate start = QDate(2026, 1, 10);
        QDate end = {};
        bool whenNecessary = false;
        int patient = 0;
        int journalType = 0;
        bool isPrivate = false;
        bool sign = false;
        QDate dataDate = {};
    };
    int SaveMedication(const Drug& drug, const FacadeSession* session = nullptr);
    FacadeDataSet NewMedicationRow(const Drug& drug);
    FacadeDataSet Medication(int dataRowId);

    // A drug row of a prescription with its packages ("Quantity x Package").
    struct Line {
        QString name;
        int sortOrder;
        int medication = 0;
        QStringList packages = {};
    };
    struct Form {
        QList<Line> lines;
        QString deliveryType = QStringLiteral("P");
        int pharmacy = 0;
        int patient = 0;
        bool sign = false;
    };
    int SavePrescription(const Form& form, const FacadeSession* session = nullptr);
    // The lines and packages of the stored prescription as "SortOrder Name" and
    // "SortOrder QuantityxPackage".
    QStringList StoredLines(int dataRowId);

    // An aid form of Märta at Norrby by Anna with one article "Test strips, Glucose, 50 pcs", as
    // the aids module stores it.
    struct AidForm {
        QString deliveryType = QStringLiteral("P");
        int pharmacy = 0;
        bool sil = false;
        QString articleNo = QStringLiteral("771234");
        QString instruction = {};
        int quantity = 2;
        QDate dispenseBefore = {};
        QDate validPeriod = {};
    };
    int AddAidForm(const AidForm& form);

    // A register address taking prescriptions, active unless told.
    int AddPharmacy(const QString& name, const QString& eid, bool active = true);

    // A named field of the first row.
    static QVariant Value(const DataSet& rows, const QString& field);

    int m_marta = 0;
    int m_karl = 0;
};

} // namespace qor::test

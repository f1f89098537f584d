#pragma once

#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "Diagnose_Data.h"
#include "FacadeProxy.h"
#include "FrameSetClientWorld.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "ZVReportManager.h"

#include <QDateTime>

namespace qor::test {

// The start of a day of February 2026.
inline QDateTime Day(int day)
{
    return QDateTime(QDate(2026, 2, day), QTime(0, 0));
}

// A report the diagnosis module ran: its name, whether directly, its main dataset's name and
// the Name and Sort of each of its rows as the report reads them, and whether it had an
// options frame.
struct TDiagnoseReport {
    QString name;
    bool directPrint = false;
    QString mainName;
    QStringList rows;
    bool hasOptions = false;
};

// The diagnosis server with its demo registers and Anna at Norrby in the "Primary care"
// casebook of patient 4711 on the client side, with the diagnosis module on it.
class DiagnoseCasebookTest : public TModuleCasebookTest<TFrameSetClientWorld<DiagnoseWorld>, TZVDiagnoseData> {
protected:
    int CasebookPatientId() const override { return kPatient; }

    QList<Migration> ClientTables() const override { return TermMigrations() + PatientMigrations(); }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_party.SetAllowEdit(true);
        m_party.SetAllowNew(true);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            TDiagnoseReport printed{
                report.ReportName, directPrint, report.MainDataSet().name, {}, report.OptionsFrame() != nullptr};
            if (DataSet* rows = report.MainDataSet().data)
                for (rows->First(); !rows->Eof(); rows->Next())
                    printed.rows << rows->FieldByName(QStringLiteral("Name")).AsString() + u':' +
                                        rows->FieldByName(QStringLiteral("Sort")).AsString();
            m_printed << printed;
            return m_printAnswer;
        });
    }

    // Saves the diagnosis in the party's casebook unless it names another; its DataRowID.
    int Add(NewDiagnose diagnose)
    {
        diagnose.patientId = diagnose.patientId ? diagnose.patientId : kPatient;
        diagnose.journalTypeId = diagnose.journalTypeId ? diagnose.journalTypeId : m_primary;
        return Save(diagnose);
    }

    // Stores a new version of the diagnosis with that comment.
    void SetComment(int dataRowId, const QString& comment)
    {
        auto [diagnose, complements] = Read(dataRowId);
        diagnose->First();
        diagnose->Edit();
        diagnose->FieldByName(DiagnoseFacade::Fields::kComment).SetAsString(comment);
        diagnose->Post();
        FacadeProxy::Call(Anna(), DiagnoseFacade::SaveDiagnose, *diagnose, *complements);
    }

    // Discontinues the diagnosis on the 1st of March 2026 with Anna as the care provider.
    void Discontinue(int dataRowId)
    {
        auto [diagnose, complements] = Read(dataRowId);
        diagnose->First();
        FacadeProxy::Call(Anna(), DiagnoseFacade::CancelDiagnose, dataRowId,
                          diagnose->FieldByName(QStringLiteral("Version")).AsInteger(), m_annaUserId,
                          QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QString());
    }

    QList<TDiagnoseReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test

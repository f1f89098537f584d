#pragma once

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GrowthFacade.h"
#include "GrowthServer.h"
#include "Growth_Data.h"
#include "ModuleCasebookTest.h"
#include "QtPrinters.h"
#include "RecordedReport.h"

#include <QVariant>

namespace qor::test {

// The growth module on a child's "Child health" casebook of the growth server, with the reports
// it printed (answered with m_printAnswer); m_child is the casebook type, m_patientId the child.
class GrowthFramesCasebook : public TModuleCasebookTest<GrowthWorld, TZVGrowthData> {
protected:
    QList<Migration> Migrations() const override { return GrowthWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        GrowthWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    // A child of that age today; its casebook opened.
    void OpenChild(int years, int months, const QString& sex)
    {
        m_birthDate = Today().addYears(-years).addMonths(-months);
        m_patientId = AddPatient(QStringLiteral("Lindqvist, Björn"), m_birthDate, sex);
        OpenCasebook(m_patientId, m_child);
        m_party.Patient().SetName(QStringLiteral("Lindqvist, Björn"));
        m_party.Patient().SetBirthDate(QDateTime(m_birthDate, QTime(0, 0)));
        m_party.Patient().SetSex(sex);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
    }
    struct Row {
        QDate date;
        QVariant height;
        QVariant weight;
        QVariant headCirc = {};
        QString comment = {};
        int journalTypeId = 0; // 0: the child health casebook
    };
    // A growth row of the child saved in Anna's session; its DataRowID.
    int AddRow(const Row& row)
    {
        using namespace GrowthFacade;
        FacadeDataSet rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
        rs->Append();
        rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patientId);
        rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(row.journalTypeId ? row.journalTypeId : m_child);
        rs->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_norrby);
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(row.date, QTime(10, 15)));
        rs->FieldByName(Fields::kHeight).SetValue(row.height);
        rs->FieldByName(Fields::kWeight).SetValue(row.weight);
        rs->FieldByName(Fields::kHeadCirc).SetValue(row.headCirc);
        rs->FieldByName(Fields::kComment).SetAsString(row.comment);
        rs->Post();
        const FacadeDataSet saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
        saved->First();
        return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }
    // The age of the child in months as a date.
    QDate AtMonths(int months) const { return m_birthDate.addMonths(months); }

    QDate m_birthDate;
    int m_patientId = 0;
    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test

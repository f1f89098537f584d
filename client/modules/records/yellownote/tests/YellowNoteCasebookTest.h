#pragma once

#include "CasebookClock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetClientWorld.h"
#include "ModuleBusRecorder.h"
#include "ModuleCasebookTest.h"
#include "NoteWorld.h"
#include "RecordedReport.h"
#include "SqlQuery.h"
#include "YellowNoteSettings.h"
#include "YellowNote_Data.h"

namespace qor::test {

// The note server with Anna (initials "AB") at Norrby in Märta's "Primary care" casebook on
// the client side, the yellow note module on the party, the commands it ran, the reports it
// printed, scripted dialogs and a bus of the test's own.
class YellowNoteCasebookTest : protected CasebookClock,
                               public TOwnBusModuleCasebookTest<TFrameSetClientWorld<NoteWorld>, TZVYellowNoteData> {
protected:
    YellowNoteCasebookTest() : CasebookClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0))) {}

    void SetUp() override
    {
        TOwnBusModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
            .Bind(QStringLiteral("id"), m_annaDataId)
            .Exec();
        OpenCasebook(m_marta, m_primary);
        m_casebook.frameData.caseBookNames = {{m_primary, QStringLiteral("Primary care")}};
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
    }

    TZVYellowNoteSettings Settings() { return TZVYellowNoteSettings(YellowNoteSettingsRoot(*m_session.Settings())); }

    int AddAnnaNote(const Scope& scope, const QString& text) { return AddNote(Anna(), scope, text); }

    int NoteCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM yellow_notes")).ExecScalar().toInt(); }

    ModuleBusRecorder m_recorder{m_bus, TModuleID::miYellowNote, ModuleBusRecorder::Notifications::Ignored};
    QList<TRecordedReport> m_printed;
    // What the print dialog answers, card by card; OK once they are used up.
    QList<bool> m_printAnswers;
};

} // namespace qor::test

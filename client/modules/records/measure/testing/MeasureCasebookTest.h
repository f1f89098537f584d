#pragma once

#include "FrameSetClientWorld.h"
#include "MeasureServer.h"
#include "Measure_Data.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "RecordedReport.h"
#include "TermSchema.h"

#include <QDateTime>
#include <QWidget>
#include <gtest/gtest.h>

namespace qor::test {

// The morning the tests' measurements are taken.
inline const QDateTime kMarch2(QDate(2026, 3, 2), QTime(10, 0));

// The measure server with the frameset and term co-classes the client asks at start.
class MeasureCasebookWorld : public TFrameSetClientWorld<MeasureWorld> {
protected:
    QList<Migration> ClientTables() const override { return TermMigrations() + PatientMigrations(); }
};

// Anna in the "Primary care" casebook of the world's patient with the measure module on it; the
// reports it runs are kept and answered with m_printAnswer.
class MeasureCasebookTest : public TModuleCasebookTest<MeasureCasebookWorld, TZVMeasureData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswer;
        });
    }

    // The frame's child of that class and object name; a failure when there is none.
    template <typename Widget>
    static Widget& Child(QWidget& frame, const char* name)
    {
        auto* widget = frame.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    QList<TRecordedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test

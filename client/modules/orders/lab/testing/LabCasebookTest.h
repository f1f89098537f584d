#pragma once

#include "AddressFacadeOperations.h"
#include "CasebookClientTest.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FakeScanner.h"
#include "FrameSetClientWorld.h"
#include "FrameSetFacade.h"
#include "frmNotatInfo.h"
#include "Lab_Data.h"
#include "LabWorld.h"
#include "ModuleCasebookTest.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVReportManager.h"

#include <QCheckBox>
#include <QMap>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qor::test {

// The lab server itself with Anna at Norrby in Märta's "Primary care" casebook on the client
// side: the session's frame data, the casebook party, the lab module on it, the commands it ran
// and scripted dialogs.
class LabCasebookTest : public TModuleCasebookTest<TFrameSetClientWorld<LabWorld>, TZVLabData> {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TFrameSetClientWorld::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
    }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(m_marta, m_primary);
    }

    // Gives the frame's note strip that date and time as the user would, through its picker.
    static void ChangeStripDate(QWidget& frame, const QDateTime& date)
    {
        auto* strip = frame.findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
        strip->findChild<QToolButton*>(QStringLiteral("btnDate"))->click();
        strip->findChild<TZVDropDownMonthCalendar*>(QStringLiteral("edtDate"))->SetDate(date.date());
        strip->findChild<QCheckBox*>(QStringLiteral("cbUseTime"))->setChecked(true);
        strip->findChild<QTimeEdit*>(QStringLiteral("edtTime"))->setTime(date.time());
        strip->findChild<QPushButton*>(QStringLiteral("btnPickerOK"))->click();
    }

    // The note strip of an editor: hidden on a new row, in edit mode over the stored row id;
    // moving the date there is a change, and the save stores the date, the use of time and the
    // strip's care provider in the head the facade gives back for the set of id.
    template <typename Frame, typename Open>
    void ExpectStripMovesTheStoredRow(int id, const Open& open, const std::function<LabFacade::OrderSet(int)>& stored)
    {
        EXPECT_TRUE(open(TViewState::vsNew, -1)->template findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"))->isHidden());
        std::unique_ptr<Frame> frame = open(TViewState::vsEdit, id);
        auto* strip = frame->template findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
        ASSERT_TRUE(strip);
        EXPECT_FALSE(strip->isHidden());
        EXPECT_TRUE(strip->IsEditMode());
        EXPECT_EQ(strip->DataRowID(), id);
        EXPECT_FALSE(frame->IsModified());
        const QDateTime moved(QDate(2025, 11, 3), QTime(8, 30));
        ChangeStripDate(*frame, moved);
        EXPECT_TRUE(frame->IsModified()) << "a strip change is a change of the row";
        ASSERT_TRUE(frame->Save());
        const LabFacade::OrderSet set = stored(id);
        DataSet& head = *std::get<0>(set);
        head.First();
        EXPECT_EQ(head.FieldByName(QStringLiteral("DataDate")).AsDateTime(), moved);
        EXPECT_TRUE(head.FieldByName(QStringLiteral("UseTime")).AsBoolean());
        EXPECT_EQ(head.FieldByName(QStringLiteral("OwnedBy")).AsInteger(), strip->GetCareLiableID());
    }

    // Anna's auto-correction of that key sequence.
    void SaveAutoCorrection(const QString& keys, const QString& substitute)
    {
        std::unique_ptr<DataSet> corrections = FacadeProxy::Call(Anna(), FrameSetFacade::GetAutoCorrections);
        corrections->Append();
        corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_annaUserId);
        corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(keys);
        corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(substitute);
        corrections->Post();
        ASSERT_EQ(FacadeProxy::Call(Anna(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
    }

    // Reports the module runs from now on are recorded in m_printed instead of printed.
    void RecordReports()
    {
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordedReport(report, directPrint);
            return true;
        });
    }

    QList<TPrintedReport> m_printed;
    // The result editor's image page asks for scanners; none of the machine's is probed.
    FakeScanner m_scanner;
};

} // namespace qor::test

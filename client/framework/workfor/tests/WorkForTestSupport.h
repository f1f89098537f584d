#pragma once

#include "FrameDataServerFixture.h"
#include "ManualClock.h"
#include "frmGetDate_WokFor.h"

#include <QComboBox>
#include <QStringList>

namespace qor::test {

// The care provider offered after anna in her demo unit.
inline constexpr auto kOtherUser = "System Administrator";

// anna's session at her unit, on a clock at 2024-05-06 14:37:20.
class WorkForServerTest : public FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
    }

    static QStringList OfferedUsers(const TfrmGetDate_WokFor& frame)
    {
        auto* list = frame.findChild<QComboBox*>(QStringLiteral("cbWorkFor"));
        QStringList captions;
        for (int index = 0; index < list->count(); ++index)
            captions.append(list->itemText(index));
        return captions;
    }

    static QString SelectedUser(const TfrmGetDate_WokFor& frame)
    {
        return frame.findChild<QComboBox*>(QStringLiteral("cbWorkFor"))->currentText();
    }

    // The data id offered for the caption; -1 when not offered.
    static int OfferedDataId(const TfrmGetDate_WokFor& frame, const QString& caption)
    {
        auto* list = frame.findChild<QComboBox*>(QStringLiteral("cbWorkFor"));
        const int index = list->findText(caption);
        return index < 0 ? -1 : list->itemData(index).toInt();
    }

    ManualClock m_clock{QDateTime(QDate(2024, 5, 6), QTime(14, 37, 20))};
};

} // namespace qor::test

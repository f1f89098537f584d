#pragma once

#include "ZVMiniFrame.h"

#include <QList>
#include <QString>

namespace qor {

class TZVCustomMiniColorGrid;

// The school mini panels' shared part: one grid filling the panel, reloaded on the module's
// string notifications and when placed; a click opens the module's overview. A reload fills row
// after row and stops after the first row that does not fit.
class TClassAdminMiniFrame : public TZVMiniFrame {
    Q_OBJECT

public:
    TZVCustomMiniColorGrid& Grid() const { return *m_grdData; }
    virtual void Reload() = 0;

    // TZVMiniFrame
    void LoadData() override;
    void OpenOverview() override;

protected:
    // The grid of the panel: the colour grid, or the string grid that leaves clicks to the panel.
    enum class TGridKind { ColorGrid, StringGrid };

    TClassAdminMiniFrame(const QString& caption, const QList<int>& columnWidths, TGridKind gridKind, QWidget* owner,
                         TZVBusDispatcher& bus);

    // Clears the grid; the number of rows a reload may fill (one more than fit).
    int StartFill();
    // Adds a row with the texts; false when the panel was full already.
    bool AddRow(const QStringList& texts, const QColor& fontColor = QColor());

private:
    TZVCustomMiniColorGrid* m_grdData;
    int m_capacity = 0;
};

// "School attendance": every school attendance of the pupil, the current ones starred and marked.
class TfrmClassAdminMiniAtt : public TClassAdminMiniFrame {
    Q_OBJECT

public:
    explicit TfrmClassAdminMiniAtt(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    void Reload() override;
    void RefreshData() override;
};

// "Current school attendance": the pupil's current attendances, the contact persons of the class
// and the mentors whose period overlaps the attendance.
class TfrmClassAdminMiniCurrAtt : public TClassAdminMiniFrame {
    Q_OBJECT

public:
    explicit TfrmClassAdminMiniCurrAtt(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    void Reload() override;
};

// "Number of school notes per current schoolyear\school\heading": the open activities of the
// unit's schools with their notes and time spent.
class TfrmClassAdminMiniActivity : public TClassAdminMiniFrame {
    Q_OBJECT

public:
    explicit TfrmClassAdminMiniActivity(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    void Reload() override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
};

// Whether the attendance is current: today between the date parts of start and end, both included.
bool IsCurrentAttendance(const QDate& start, const QDate& end, const QDate& today);
// Whether a mentor's period overlaps the attendance: its start or end lies within the attendance,
// or it covers the attendance (dates without time, bounds included).
bool MentorOverlaps(const QDate& mentorStart, const QDate& mentorEnd, const QDate& start, const QDate& end);

} // namespace qor

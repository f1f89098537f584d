#pragma once

#include "ZVToolFrame.h"

#include <QDate>

namespace qor {

class TZVAbsenceData;
class TfrmPreViewRich;

// One absence read-only (vsView, the command's DataRowID and its start date as the first
// parameter line); "&Edit" closes the view and opens the editor on it, Print prints its card.
class TfrmAbsenceView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 122004;

    explicit TfrmAbsenceView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TfrmPreViewRich& Preview() const { return *m_preview; }
    int AbsenceID() const { return m_absenceId; }

    // qor::Exception when the first parameter line is no date.
    void InitializeFrame() override;
    void Print() override;

protected:
    // The preview is formatted again.
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVAbsenceData& Module() const;
    void btnEditClick();

    TfrmPreViewRich* m_preview;
    int m_absenceId = -1;
    QDate m_startDate;
};

} // namespace qor

#pragma once

#include "ZVStoredPosForm.h"

class QListWidget;
class QPushButton;

namespace qor {

class TZVParty;

// "Reason for cancellation": the reasons for cancelling an appointment that the server keeps, in
// its order; the caller stores the chosen one's TermID as the appointment's CancelType.
class TfrmCancelList : public TZVStoredPosForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 116017;

    explicit TfrmCancelList(QWidget* owner = nullptr);

    // Keeps the party and loads the reasons through its session; facade errors pass on.
    void Init(const TZVParty& party);
    // -1 while no reason is selected.
    int GetSelectedReasonID() const;

private:
    QListWidget* m_reasons;
    QPushButton* m_ok;
    const TZVParty* m_party = nullptr;
};

} // namespace qor

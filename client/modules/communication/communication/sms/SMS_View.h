#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmNotatInfo;
class TfrmPreViewRich;

// "View SMS": one record ("SMSGUID", or the first parameter) as its preview. A sent record
// ("SENT" = "SENT") can be copied, an unsent one edited; both replace the view.
class TfrmSMSView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmSMSView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Throws qor::Exception for an id that is not GUID text.
    void InitializeFrame() override;
    void Print() override {}

    const QString& SMSID() const { return m_id; }
    TfrmPreViewRich* Preview() const { return m_preview; }

protected:
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void ReadCommand();
    void OfferCopyLink();

    QString m_id;
    TfrmPreViewRich* m_preview;
    TfrmNotatInfo* m_noteStrip;
    QToolButton* m_btnEdit;
    QToolButton* m_btnCopy;
};

} // namespace qor

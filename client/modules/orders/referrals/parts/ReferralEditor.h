#pragma once

#include "ReferralSource.h"
#include "frDocBase.h"

#include <memory>

namespace qor {

class TZVParty;

// The base of the referral and radiology parts of the document editor: sendable, printing
// themselves, marked changed once at the first change (the editor is told then) and telling the
// editor to look at sending again when placed. The party's session reads the server's answers
// unless a source is set first.
class TReferralEditor : public TDocFrame {
    Q_OBJECT

public:
    explicit TReferralEditor(QWidget* owner);
    ~TReferralEditor() override;

    void SetParty(TZVParty* party);
    void SetSource(std::unique_ptr<Referrals::IReferralSource> source);

    bool HasOwnPrint() const override { return true; }
    bool IsModified() const override { return m_modified; }
    void ContentChanged() override;
    void FramePlaced() override;

protected:
    TZVParty* Party() const { return m_party; }
    Referrals::IReferralSource& Source() const { return *m_source; }
    // Whether the receiver takes the message type (Referrals::ReceiverAccepts).
    bool ReceiverTakes(const QString& messageType, bool activeOnly) const;
    // A stored document was read: the part counts as unchanged.
    void ResetModified() { m_modified = false; }

private:
    TZVParty* m_party = nullptr;
    std::unique_ptr<Referrals::IReferralSource> m_source;
    bool m_modified = false;
};

} // namespace qor

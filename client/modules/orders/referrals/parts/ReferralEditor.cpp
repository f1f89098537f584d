/*
 * Holds the state the editable referral parts share: the party, the source that answers for the
 * server, and the modified flag. ContentChanged notifies on every call, so descendants decide how
 * often to call it.
 */
#include "ReferralEditor.h"

namespace qor {

using namespace Referrals;

TReferralEditor::TReferralEditor(QWidget* owner) : TDocFrame(owner)
{
    SetSendable(true);
}

TReferralEditor::~TReferralEditor() = default;

void TReferralEditor::SetParty(TZVParty* party)
{
    m_party = party;
    if (!m_source)
        m_source = std::make_unique<FacadeReferralSource>(party);
}

void TReferralEditor::SetSource(std::unique_ptr<IReferralSource> source)
{
    m_source = std::move(source);
}

void TReferralEditor::ContentChanged()
{
    m_modified = true;
    NotifyModified(1);
}

void TReferralEditor::FramePlaced()
{
    NotifySendStateChanged();
}

bool TReferralEditor::ReceiverTakes(const QString& messageType, bool activeOnly) const
{
    // Dereferences the source, so SetParty or SetSource must have run before.
    return ReceiverAccepts(*m_source, GetReceiverAddressID(), messageType, activeOnly);
}

} // namespace qor

#pragma once

#include "Cancellation.h"
#include "ZVStoredPosForm.h"

class QFormLayout;
class QLabel;
class QPlainTextEdit;

namespace qor {

// "View cancellation": a stored cancellation with its number, session, date, cashier, the link to
// the cancelled receipt and its comment; "Copy" prints it again.
class TFormViewCancellation final : public TZVStoredPosForm {
    Q_OBJECT

public:
    TFormViewCancellation(IFrameDataServices& frameData, const TZVParty* party, QWidget* owner = nullptr);

    // Loads the cancellation shown in that cash register and fills the labels; false unless the
    // transaction is a cancellation.
    bool Load(int trMainId, const QString& cashRegName);
    const TTrCancellation& Cancellation() const { return m_cancellation; }

private:
    QLabel* AddValue(QFormLayout& rows, const QString& prompt, const QString& name);

    IFrameDataServices& m_frameData;
    const TZVParty* m_party;
    TTrCancellation m_cancellation;
    QLabel* m_number = nullptr;
    QLabel* m_session = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_cashier = nullptr;
    QLabel* m_original = nullptr;
    QPlainTextEdit* m_comment = nullptr;
};

} // namespace qor

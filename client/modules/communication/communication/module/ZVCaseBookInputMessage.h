#pragma once

#include "ZVMessageFrame.h"
#include "frmCommunication_Action.h"

#include <functional>

class QLabel;

namespace qor {

// Where a received casebook goes: the casebook text (the sender's export), the session's unit,
// the chosen casebook type and the sending system's name. At first the session's server files
// it (JournalExport.ImportCasebook); with an empty import no casebook is imported.
using TCasebookImport = std::function<void(const QString& data, int unitId, int journalTypeId, const QString& systemName)>;
void SetCasebookImport(TCasebookImport import);
const TCasebookImport& CasebookImport();

// "Casebook": the input frame of a "QorCasebook" message. It can import once a casebook is
// chosen, the message came from an address of the register and a casebook import is registered.
class TZVCaseBookInputMessage : public TZVMessageFrame {
    Q_OBJECT

public:
    explicit TZVCaseBookInputMessage(QWidget* owner = nullptr);

    void Prepare() override;
    // Importable with a casebook chosen, a sender from the address register and an import; a
    // sender outside the register is told why it is not.
    void UpdateView() override;
    // The casebook text the message carries (UnpackCasebookExport, its limits and errors).
    QString CasebookData();

private:
    QLabel* m_unknownSender;
};

// The action frame of "QorCasebook": the patient matched by code number, the logged-in user
// as responsible user and the casebook offered for that user; Accept imports the casebook and
// logs the patient ("PASE") and the casebook ("CBSE") chosen by hand.
class TfrmCommunication_CaseBook : public TfrmCommunication_Action {
    Q_OBJECT

public:
    explicit TfrmCommunication_CaseBook(QWidget* owner = nullptr);

    void Accept() override;

protected:
    void AutoMatch() override;
};

} // namespace qor

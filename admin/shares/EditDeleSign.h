#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qor {

// A user chosen in the console's user selection.
struct TChosenUser {
    int userId = 0;
    QString name;
};
// The console's user selection for one user of the server (ticket, server name); nullopt when
// it is cancelled. Set once by the program; unset, the "..." buttons choose nobody.
using TSignUserSelection = std::function<std::optional<QList<TChosenUser>>(const QString& ticket, const QString& serverName)>;
void SetSignUserSelection(TSignUserSelection selection);

// "Delegated attestation": the user, the user signed for, the type and the date interval.
class TZVEditDeleSign : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVEditDeleSign(const QString& serverName, const QString& ticket, QWidget* owner = nullptr);

    int UserID = 0;
    int SignForID = 0;

    QLineEdit* EditUser = nullptr;
    QPushButton* ButtonUser = nullptr;
    QLineEdit* EditSignFor = nullptr;
    QPushButton* ButtonSignFor = nullptr;
    QRadioButton* RadioContrasign = nullptr;
    QRadioButton* RadioDelegated = nullptr;
    QCheckBox* CheckFrom = nullptr;
    QDateEdit* DateFrom = nullptr;
    QCheckBox* CheckTo = nullptr;
    QDateEdit* DateTo = nullptr;

private:
    void ChooseUser(QPushButton* button);
    void OkClicked();

    QString m_serverName;
    QString m_ticket;
};

// The dialog on the setting of the pair (0: that user still to be chosen). True when closed
// with OK and saved. Failures go on to the caller.
bool EditDeleSign(const QString& serverName, const QString& ticket, int userId, int signForId);

} // namespace qor

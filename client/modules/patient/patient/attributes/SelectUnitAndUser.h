#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QString>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qor {

class DataSet;

// "Familydoctor": picks a care unit and, optionally, one of its active users. The caller sets
// server, ticket and the current ids (-1 for none), runs the dialog and reads UnitID, UserID and
// the texts of the two lists after OK; kEraseResult asks to remove the family doctor.
class TSelectUnitAndUser : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The modal result of "&Delete".
    static constexpr int kEraseResult = 5;
    // The id the "(No user)" entry carries.
    static constexpr int kNoUserEntryID = -3;

    explicit TSelectUnitAndUser(QWidget* owner = nullptr);
    ~TSelectUnitAndUser() override;

    const FacadeSession& Session() const { return m_session; }
    void SetSession(const FacadeSession& session) { m_session = session; }
    // -1 for none.
    int UserID() const { return m_userId; }
    void SetUserID(int userId) { m_userId = userId; }
    int UnitID() const { return m_unitId; }
    void SetUnitID(int unitId) { m_unitId = unitId; }

    QComboBox& ComboBoxUnit() const { return *m_comboBoxUnit; }
    QComboBox& ComboBoxUser() const { return *m_comboBoxUser; }

    // Lists the units (by name) and selects the unit and user of the ids; facade errors pass out.
    // exec() runs it first.
    void Prepare();
    int exec() override;

private:
    void UnitSelected();
    void UserSelected();
    void FillUsers();
    // The unit's address; empty while the labels are not bound to a unit.
    void ShowUnitAddress(bool bound);

    FacadeSession m_session;
    int m_userId = -1;
    int m_unitId = -1;
    std::unique_ptr<DataSet> m_datasetUnitList;
    std::unique_ptr<DataSet> m_datasetUserList;
    QComboBox* m_comboBoxUnit;
    QComboBox* m_comboBoxUser;
    QGroupBox* m_gbUser;
    QLabel* m_addressLabels[4];
    QLabel* m_labelTitle;
    QPushButton* m_btnOK;
};

} // namespace qor

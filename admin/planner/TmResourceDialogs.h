#pragma once

#include "NameDescriptionForm.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace qor {

// "Time manager resource": a resource's name, description and active flag, and the units it is
// shared to (filled by the caller). The caller loads and saves.
class TfrmTmResource : public TZVNameDescriptionForm {
    Q_OBJECT

public:
    explicit TfrmTmResource(QWidget* owner = nullptr);

    bool Active() const;
    void SetActive(bool active);

    QCheckBox* cbActive = nullptr;
    QListWidget* lbUnit = nullptr;
};

// "Select resource": shares active resources that another unit owns to the receiving unit. OK
// shares the selected ones in list order; a failing share ends it, the shares before it stay.
class TfrmAddTmResource : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmAddTmResource(QWidget* owner = nullptr);

    void SetSessionTicket(const QString& ticket) { m_ticket = ticket; }
    void SetUnitID(int unitId) { m_unitId = unitId; }
    void SetFacadeServer(const QString& serverName) { m_serverName = serverName; }

    // The units other than the receiving one; none chosen.
    void FormShow();
    // The chosen unit's own active resources that the receiving unit has not got.
    void CBUnitsChange();
    void OKBtnClick();

    QComboBox* CBUnits = nullptr;
    QListWidget* SrcList = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_ticket;
    QString m_serverName;
    int m_unitId = 0;
};

} // namespace qor

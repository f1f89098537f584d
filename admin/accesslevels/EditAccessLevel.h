#pragma once

#include "DataSet.h"
#include "AdminFacades.h"
#include "FacadeSession.h"
#include "ZVAddItems.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QLineEdit;
class QLabel;
class QRadioButton;

namespace qor {

// "Accesslevel": the level's name, saved through AdminAccessLevel on OK.
class TZVEditAccessLevel : public TZVStoredPosForm {
    Q_OBJECT

public:
    // qor::Exception "Selected access level not found." for an unknown level.
    TZVEditAccessLevel(const FacadeSession& session, int accessLevelId, bool isNew, QWidget* owner = nullptr);

    int AccessLevelID() const { return m_accessLevelId; }
    QLineEdit& NameEdit() const { return *m_name; }
    // OK: an empty name keeps the dialog open; no change closes it as Cancel; else it saves.
    void Confirm();

private:
    FacadeSession m_session;
    TRemoteFacade m_levels; // AdminAccessLevel on the session's server
    int m_accessLevelId;
    bool m_isNew;
    std::unique_ptr<DataSet> m_level;
    QLineEdit* m_name;
};

// "Access type": which access the level grants in the casebook type.
class TZVEditAccessType : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVEditAccessType(const FacadeSession& session, int journalTypeId, int accessLevelId, QWidget* owner = nullptr);

    QString Explanation() const;
    // 1 read, 2 delegated write, 3 write; the type read when no button is checked.
    int ChosenAccessType() const;
    QRadioButton& Button(int accessType) const;
    void Save();

private:
    FacadeSession m_session;
    TRemoteFacade m_accessTypes; // AdminAccessType on the session's server
    int m_journalTypeId;
    int m_accessLevelId;
    int m_readType = 0;
    QLabel* m_explanation;
    QList<QRadioButton*> m_buttons; // read, delegated write, write
};

// "Read", "Delegated write" or "Write" for 1 to 3; empty for other values.
QString AccessTypeText(int accessType);

// The level dialog; true when saved (a new level's id then in accessLevelId). Errors are shown
// and give false.
bool EditAccessLevel(int& accessLevelId, const QString& ticket, const QString& serverName, bool isNew);
// "Select access level": the levels not in list; on OK list holds the chosen ones.
bool SelectAccessLevels(const QString& ticket, const QString& serverName, TNamedIds& list);
// The access type dialog; true when the type was saved. Errors reach the caller.
bool EditAccessType(int journalTypeId, int accessLevelId, const QString& ticket, const QString& serverName);

} // namespace qor

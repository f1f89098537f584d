#pragma once

#include "DataSet.h"
#include "AdminFacades.h"
#include "CodeGrid.h"
#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qor {

// The unit dialog "Edit unit": the unit's record, its codes in the code systems of units and
// its four logos, saved through AdminUnit on OK.
class TZVEditUnit : public TZVStoredPosForm {
    Q_OBJECT

public:
    // Loads the unit (a new record for isNew); qor::Exception "Selected unit not found" for an
    // unknown one.
    TZVEditUnit(const FacadeSession& session, int unitId, bool isNew, QWidget* owner = nullptr);
    ~TZVEditUnit() override;

    // The saved unit's id after OK.
    int UnitID() const { return m_unitId; }

    QTabWidget& Pages() const { return *m_pages; }
    QLineEdit& Edit(const QString& field) const; // the edit of a record field ("Name", "EID", ...)
    TZVCodeGrid& CodeGrid() const { return *m_codeGrid; }
    QComboBox& LogoChoice() const { return *m_logoChoice; }
    QLabel& Picture() const { return *m_picture; }
    QPushButton& DeleteLogoButton() const { return *m_deleteLogo; }

    // "Add" with the picture file chosen; "Delete" of the chosen logo.
    void AddLogo(const QString& fileName);
    void DeleteLogo();
    // Leaving "Zipcode:": its city when the zip code is new and names one.
    void LookUpZipCode();
    // OK: checks the name, saves and closes, or closes as Cancel when nothing changed. A server
    // error other than 89 (shown as "Invalid EID.") is raised with the dialog still open.
    void Confirm();

private:
    QLineEdit* AddEdit(QFormLayout& layout, const QString& label, const QString& field, int maxLength);
    void EditRecord();
    void SetField(const QString& field, const QString& text);
    QString LogoField() const;
    void ShowLogo();

    FacadeSession m_session;
    TRemoteFacade m_units; // AdminUnit on the session's server, for the dialog's life
    int m_unitId;
    bool m_isNew;
    QString m_lookedUpZip;
    std::unique_ptr<DataSet> m_unit;
    std::unique_ptr<DataSet> m_codes;
    std::unique_ptr<DataSet> m_terms;
    QTabWidget* m_pages;
    QList<std::pair<QString, QLineEdit*>> m_edits;
    TZVCodeGrid* m_codeGrid;
    QComboBox* m_logoChoice;
    QLabel* m_picture;
    QPushButton* m_deleteLogo;
};

// Shows the unit dialog; true when the unit was saved (a new unit's id then in unitId). Errors
// while preparing it are shown and give false.
bool EditUnit(int& unitId, const QString& ticket, const QString& serverName, bool isNew);

} // namespace qor

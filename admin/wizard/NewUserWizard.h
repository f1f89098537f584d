#pragma once

#include "ZVStoredPosForm.h"

#include <QCborArray>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace qor {

class TZVFrameEditUser;
class TZVFrameEditUserCode;
struct TRegisterItem;

// "New user ": a user in steps, empty or with the units, access levels and settings of another
// user, plus auto-corrections typed in or imported from a register file. Nothing reaches the
// server before OK except reads.
class TZVNewUserWizard : public TZVStoredPosForm {
    Q_OBJECT
public:
    // One row of the settings page: its caption and the settings path copied.
    struct SettingsRow {
        QString caption;
        QString path;
    };
    static const QList<SettingsRow>& SettingsRows();

    TZVNewUserWizard(const QString& ticket, const QString& serverName, QWidget* parent = nullptr);

    // The units, the new user's record and codes and the access levels; errors pass on.
    void Load();

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    int CopyUserID() const { return m_copyUserId; }
    int CopyUnitID() const { return m_copyUnitId; }
    TZVFrameEditUser& UserFrame() const { return *m_userFrame; }
    TZVFrameEditUserCode& CodeFrame() const { return *m_codeFrame; }

    void Next();
    void Back();

    // The register import's handler of the auto-correction page.
    void ImportAutoCorrections(const TRegisterItem& item);

private:
    void ShowPage(int page);
    void LoadUnits();
    void LoadAccessLevels();
    void UnitChanged();
    void CopyModeChanged();
    void UpdateCopyControls();
    void UpdateCopyButton();
    void CopyClick();
    void ResetCopy();
    void LoadCopySource(int userId);
    void SelectFileClick();
    void OkClick();
    // Saves the record and the codes, then the links, settings and auto-corrections in one call.
    bool Save();
    // The checked settings of the user taken over, as the new user's branches.
    QCborArray CopiedSettings() const;
    QCborArray AutoCorrectionEntries() const;

    QString m_ticket;
    QString m_serverName;
    int m_currentPage = 0;
    int m_copyUserId = -1;
    int m_copyUnitId = 0;

    QStackedWidget* m_pages;
    QPushButton* m_back;
    QPushButton* m_next;
    QRadioButton* rbNewEmpty;
    QRadioButton* rbCopyUser;
    QComboBox* cmbUnit;
    QListWidget* lbUser;
    QPushButton* btnCopyUser;
    QLabel* lblCopyByUser;
    TZVFrameEditUser* m_userFrame;
    TZVFrameEditUserCode* m_codeFrame;
    QListWidget* clbUnit;
    QListWidget* clbAccLevel;
    QListWidget* clbSettings;
    QTableWidget* VLEditor;
};

// "New user Wizard": true after OK, userId then the new user's id; the caller passes 0.
bool RunNewUserWizard(int& userId, const QString& ticket, const QString& serverName);

} // namespace qor

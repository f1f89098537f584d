#pragma once

#include "AutoCorrectionRegister.h"
#include "DataSet.h"
#include "FacadeSession.h"
#include "SettingsPage.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QTableWidget;

namespace qor {

// The settings dialog's page of the user's auto-corrections: the key sequences with their
// substitutes, which the user edits, adds and deletes, exports as an auto-correction register
// and imports from one. Nothing is stored before SavePage; a key sequence counts once, its first
// row, and a row without key sequence or substitute is not stored.
class TZVAutoCorrectionSettingsFrame : public QWidget, public ISettingsPage {
    Q_OBJECT

public:
    // The corrections of the session's user (userId), read and stored through the session.
    TZVAutoCorrectionSettingsFrame(FacadeSession session, int userId, QWidget* parent = nullptr);
    ~TZVAutoCorrectionSettingsFrame() override;

    // The list was changed since it was read.
    bool Modified() const { return m_modified; }
    // The rows that SavePage stores, in list order.
    QList<TAutoCorrection> Corrections() const;

    // ISettingsPage
    QWidget* PageWidget() override { return this; }
    TModuleID SettingsModuleId() const override { return TModuleID::miNone; }
    int SubPageCount() const override { return 1; }
    QString GetPageCaption(int) const override { return QStringLiteral("Auto corrections"); }
    void SelectSubPage(int) override {}
    // The first time, the user's corrections are read.
    void ActivatePage() override;
    // When the list was changed: the changed, new and removed corrections go to the server in one
    // save, and the session's auto-correction reads them again.
    void SavePage() override;
    void CancelPage() override {}

private:
    void AddRow(const TAutoCorrection& correction);
    bool IsListed(const QString& keySequence) const;
    void NewClick();
    void DeleteClick();
    // Asks for the register's name, then for the file (see SaveQorDataToFile).
    void ExportClick();
    // "Register import" of auto-correction registers, one at a time; the key sequences not
    // listed yet are added.
    void ImportClick();
    void UpdateButtons();
    void MarkModified();

    FacadeSession m_session;
    int m_userId;
    std::unique_ptr<DataSet> m_stored;
    QTableWidget* m_list;
    QPushButton* m_delete;
    bool m_loaded = false;
    bool m_modified = false;
};

} // namespace qor

#pragma once

#include "ZVAddItems.h"
#include "ZVDialogForms.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// "Time serie template" (the register name dialog) on a new template (groupId below 0, active to
// start with) or on the template groupId, OK enabled while the name is not empty; true when the
// user confirmed and the template was written. Facade errors pass on.
bool TimeSerieEditGroup(int groupId, const QString& serverName, const QString& ticket);

// "Add analysis": the analyses of the chosen analysis register that the row lacks.
class TZVAddLabAnalysis : public TZVResizeForm {
    Q_OBJECT
public:
    // held: the row's analyses, left out regardless of case.
    TZVAddLabAnalysis(const QString& serverName, const QString& ticket, const QStringList& held, QWidget* owner = nullptr);

    // The registers, the external catalogue last when there is one; the first register's analyses.
    void LoadRegisters();
    // The chosen analyses in list order, after OK.
    const QStringList& Result() const { return m_result; }
    // OK: closes as OK with at least one analysis chosen, else as Cancel.
    void accept() override;

    QComboBox* cmbRegister = nullptr;
    QListWidget* lbItems = nullptr;

private:
    void ListAnalyses();

    QString m_serverName;
    QString m_ticket;
    QStringList m_held;
    QStringList m_result;
};

// "Edit Time serie row": a row's name, description and type, and what it shows: growth values,
// measurement terms, keyword terms and analyses. The dialog reads the row when loaded and writes
// it and all its items on OK.
class TZVEditTimeSerieRow : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditTimeSerieRow(QWidget* owner = nullptr);

    // rowId 0 or less for a new row.
    void SetRowID(int rowId) { m_rowId = rowId; }
    int RowID() const { return m_rowId; }
    void SetServerName(const QString& name) { m_serverName = name; }
    void SetTicket(const QString& ticket) { m_ticket = ticket; }

    // Fills the controls from the stored row and its items; a new row starts empty.
    void LoadRow();
    // OK: with a name, writes the row and then its items anew and closes; a failure is shown and
    // the dialog stays open.
    void btnOKClick();

    void AddMeasurements();
    void AddKeywords();
    void AddAnalyses();
    // The typed analysis, unless empty or in the list already (in any case).
    void AddFreeAnalysis();

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDesc = nullptr;
    QComboBox* cbType = nullptr;
    QCheckBox* cbLength = nullptr;
    QCheckBox* cbWeigth = nullptr;
    QCheckBox* cbHeadCirc = nullptr;
    QCheckBox* cbBMI = nullptr;
    QListWidget* ListBoxMeasurement = nullptr;
    QListWidget* ListBoxKeyWord = nullptr;
    QListWidget* ListBoxAnalysis = nullptr;
    QLineEdit* EditAnalysis = nullptr;
    QPushButton* btnAddMea = nullptr;
    QPushButton* btnRemoveMea = nullptr;
    QPushButton* btnAddKey = nullptr;
    QPushButton* btnRemoveKey = nullptr;
    QPushButton* btnAddAna = nullptr;
    QPushButton* btnRemoveAna = nullptr;
    QPushButton* btnAddFreeAna = nullptr;
    QPushButton* btnOK = nullptr;

private:
    struct TGrowthBox {
        QCheckBox* box;
        QString letter;
    };
    QList<TGrowthBox> GrowthBoxes() const;
    // An empty name takes the text.
    void ProposeName(const QString& text);
    void AddEntry(QListWidget& list, const QString& text, int id);
    // The add-items dialog on the terms not yet in the list; the chosen join it.
    void AddTerms(QListWidget& list, const QList<TNamedId>& terms, const QString& caption, const QString& label);
    void Save();

    int m_rowId = 0;
    QString m_serverName;
    QString m_ticket;
    // The term lists, each read on first use.
    QList<TNamedId> m_measurements;
    QList<TNamedId> m_keywords;
    bool m_measurementsRead = false;
    bool m_keywordsRead = false;
};

// The row dialog on a new row (rowId -1) or on the row rowId; true when it closed with OK.
bool TimeSerieEditRow(int rowId, const QString& serverName, const QString& ticket);

} // namespace qor

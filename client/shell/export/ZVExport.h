#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TZVCheckComboBox;
class TZVComboBox;
class TZVFrameData;
class WaitCursor;
class TCasebookExportChanges;

// One patient to export: for kind "C" the child care registration to end, for kind "S" the
// pupil's school attendance (0 or less: none).
struct TExportFields {
    int PatientID = 0;
    QUuid ItemID;
    int AttendanceID = 0;
};
using TDynExportFieldsArray = QList<TExportFields>;

// The module list handed on: "<i>", each module number followed by "</i><i>", then "</i>".
QString ExportModuleList(const QList<int>& moduleIds);

// "Send / print casebook": sends an electronic copy of the patients' casebook to a care
// provider's address, or prints it through the casebook printout installed at the server for the
// export kind. The user picks the casebook (the active one when a casebook is shown), may narrow it
// to some modules, names the receiver, confirms the statement and adds a comment. Kind "P" is the
// active casebook's patient; kind "S" ends the pupils' school attendances, kind "C" the child care
// registrations and, with "End child healthcare", the admissions to child health care. Sending
// needs an address that receives casebooks; the dialog closes only when every casebook was handed
// on or printed. What a casebook that did not go ended is given back.
class TZVExport : public TZVStoredPosForm {
    Q_OBJECT

public:
    // Picks a receiver from the address register: true with the address and person (-1 none).
    using AddressPicker = std::function<bool(QWidget* owner, int& addressId, int& personId)>;

    explicit TZVExport(TZVFrameData& frameData, QWidget* owner = nullptr);
    ~TZVExport() override;

    void SetExportPatients(const TDynExportFieldsArray& rows) { m_rows = rows; }
    // "P", "S" or "C"; qor::Exception for another kind.
    void SetExportKind(const QString& kind);
    QString GetExportKind() const { return m_kind; }
    // The address list dialog by default.
    void SetAddressPicker(AddressPicker picker) { m_addressPicker = std::move(picker); }

    int JournalTypeID() const { return m_journalTypeId; }
    int AddressID() const { return m_addressId; }
    int PersonID() const { return m_personId; }
    bool SendAllowed() const { return m_sendAllowed; }
    QString ReceiverName() const { return m_receiverName; }
    // The module list of the ticked modules, of every listed one when none is ticked.
    QString ModuleListText() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FormShow();
    void FillCaseBooks();
    void FillAddrTree();
    void FillModuleList();
    void SelectCaseBook(int index);
    void btnAddress1Click();
    void SetAddress(int addressId, int personId);
    void btnRemAddr1Click();
    void cxTAddrItemChanged(QTreeWidgetItem* item);
    // Whether the value of the row with that label may be typed in.
    bool ValueEditable(const QString& label) const;
    void ButtonCheck();
    void btnSendClick();
    bool SendRows(WaitCursor& wait);
    // Ends the row's registration (true when ended now) and, when ticked, the child health care.
    bool EndChildCare(const TExportFields& row, TCasebookExportChanges& changes);
    void btnPrintJournalClick();
    bool PrintRows(WaitCursor& wait);
    QString PrintedPatientIds(TCasebookExportChanges& changes, WaitCursor& wait);
    // Runs act with the wait cursor on and "Close" off: whether act finished; a failure is told.
    bool RunReportingFailure(const std::function<bool(WaitCursor&)>& act);
    // Both action buttons off and the dialog closed.
    void Finish();
    int ActiveJournalTypeID() const;
    QTreeWidgetItem* Row(const char* label) const;

    TZVFrameData& m_frameData;
    TDynExportFieldsArray m_rows;
    QString m_kind = QStringLiteral("P");
    AddressPicker m_addressPicker;
    int m_journalTypeId = 0;
    int m_addressId = -1;
    int m_personId = -1;
    bool m_sendAllowed = false;
    bool m_shown = false;
    bool m_filling = false;
    QString m_receiverName;

    TZVComboBox* m_cmbCaseBook = nullptr;
    TZVCheckComboBox* m_ckCmbModule = nullptr;
    QTreeWidget* m_cxTAddr = nullptr;
    QCheckBox* m_cbKickout = nullptr;
    QCheckBox* m_cbAgreement = nullptr;
    QLabel* m_staticTextAgreement = nullptr;
    QPlainTextEdit* m_memComment = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnPrintJournal = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

// Installs the dialog as the framework's casebook export service; false when one was installed.
bool RegisterCasebookExportService();

} // namespace qor

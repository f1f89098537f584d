#pragma once

#include "frDocBase.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TDocWatch;
class TZVParty;

// The rows of the header's receiver tree, in their order.
enum class TReceiverRow { Person, Title, Name, Address1, Address2, ZipCode, City };

// The first part of every document in the editor: name, headline, comment, receiver (person
// and address), direction, document type, evaluation with priority and text, the "to be"
// marks and the follow-up. It decides whether the document can be sent while no electronic
// attachment does: a document goes out when it is outgoing, addressed to a register address
// and, while the header decides, that address accepts document messages.
class TDocHeader : public TDocFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 500;
    static constexpr int kWidth = 610;

    explicit TDocHeader(QWidget* owner);
    ~TDocHeader() override;

    // Kept, not owned; handed to the follow-up.
    void SetParty(TZVParty* party);
    TZVParty* Party() const { return m_party; }
    // Called by "&Address...".
    void SetOnChooseAddress(std::function<void()> handler) { m_onChooseAddress = std::move(handler); }
    void SetDocTypeID(int id) { m_docTypeId = id; }
    int DocTypeID() const { return m_docTypeId; }
    void SetToBeAddressed(bool value) { m_toBeAddressed = value; }
    bool AcceptsDocuments() const { return m_acceptsDocuments; }
    TDocWatch& Watch() const { return *m_watch; }

    // Kind 0 none, 2 confirmation, 3 preliminary answer, 4 final answer; the status pages and the
    // headline show only without a type.
    void SetDocumentType(int kind);
    int DocumentType() const { return m_documentType; }
    void SetTypeEnabled(bool enabled);
    // "U", "A", "N"; another code selects index 0.
    void SetEvaluationCode(const QString& code);
    // "L", "N", "H"; another code leaves the list as it is.
    void SetPriorityCode(const QString& code);
    QString GetEvaluationCode() const;
    QString GetPriorityCode() const;
    // 0 nothing, 1 an earlier version was sent, 2 this one: the status labels.
    void ShowSentState(int state, const QString& text);
    // True unless the document must be addressed; then only with a name in the tree.
    bool IsAddressed() const;

    // The person rows' Name and Title (emptied without a row) and the address rows' texts
    // (left as they are without a row).
    void FillAddressTree(DataSet* personRows, DataSet* addressRows);
    // The editor's receiver from the register: true when it has no electronic address (also
    // when the address is unknown, which changes nothing). personRows are shown when the
    // register has no such person. Facade errors pass.
    bool LoadReceiver(DataSet* personRows);
    void CheckReceiverMessageTypes();
    void RefreshReceiverState();
    QString ReceiverText(TReceiverRow row) const;
    // Whether the user may type into the row now.
    bool MayEditRow(TReceiverRow row) const;

    // The values the editor loads and saves.
    QString DocName() const;
    void SetDocName(const QString& name);
    QString Comment() const;
    void SetComment(const QString& comment);
    QString EvaluationText() const;
    void SetEvaluationText(const QString& text);
    bool IsOutgoing() const;
    bool IsIncoming() const;
    // "O" ticks "O&utgoing", "I" "&Incoming", as a click does; anything else nothing.
    void TickDirection(const QString& code);
    void SetDirectionEnabled(bool enabled);
    bool Confirmed() const;
    bool Answered() const;
    void SetConfirmed(bool value);
    void SetAnswered(bool value);
    // "To Be:" Evaluated, Confirmed, Answered.
    void SetToBe(bool validated, bool confirmed, bool answered);
    bool ToBeValidated() const;
    bool ToBeConfirmed() const;
    bool ToBeAnswered() const;
    void SetReferenceText(const QString& text);
    void SetDocumentDateText(const QString& text);
    // The "&Headline:" list: each entry a name with its term id.
    void ClearHeadlines();
    void AddHeadline(const QString& name, int termId);
    void InsertHeadlineAtTop(const QString& name, int termId);
    // -1 when the list does not hold it.
    int HeadlineIndexOf(int termId) const;
    int HeadlineCount() const;
    void SelectHeadline(int index);
    // -1 without a selection.
    int SelectedHeadingId() const;
    QString SelectedHeadlineText() const;
    // The captions of the evaluation and priority labels, for the confirmation text.
    QString EvaluationCaption() const;
    QString PriorityCaption() const;
    QString EvaluationItem(int index) const;
    QString PriorityItem(int index) const;

    bool FillsClientArea() override;
    QColor GetBackgroundColor() const override;
    bool CanSend() override;
    void FramePlaced() override;
    void ReceiverChanged(int addressId, DataSet* address, DataSet* person) override;
    bool SetReceiverEditable(bool value) override;

protected:
    QWidget* MainControl() const override;

private:
    class AddressTree;

    void BuildControls();
    void BuildAddressTree();
    QTreeWidgetItem* Row(TReceiverRow row) const;
    void SetRowText(TReceiverRow row, const QString& text);
    void ShowTypePages();
    void UpdateAddressLabel();
    void SetEvaluationEnabled(bool enabled);
    void cbxOutClick();
    void cbxInClick();
    void btnRemAddr1Click();

    QWidget* m_panel1;
    QLineEdit* m_edtDocName;
    QLabel* m_lblHeadline;
    QComboBox* m_cbDocHeadID;
    QPlainTextEdit* m_memComment;
    QLabel* m_lblAddress;
    QPushButton* m_btnAddress1;
    QPushButton* m_btnRemAddr1;
    AddressTree* m_cxTAddr;
    QComboBox* m_cmbType;
    QCheckBox* m_cbxOut;
    QCheckBox* m_cbxIn;
    QTabWidget* m_pageControl1;
    QLabel* m_lblValidated;
    QComboBox* m_cmbValidation;
    QLabel* m_lblPrio;
    QComboBox* m_cmbVPrio;
    QPlainTextEdit* m_memVComment;
    QCheckBox* m_cbxIsConfirmed;
    QCheckBox* m_cbxIsAnswered;
    QCheckBox* m_cbxTBValidate;
    QCheckBox* m_cbxTBAnswer;
    QCheckBox* m_cbxTBConfirm;
    QLabel* m_lblSentstatus;
    QLabel* m_lblSentDate;
    QLabel* m_lblDocDate;
    QLabel* m_lblYourRef;
    QLabel* m_lblParentID;
    TDocWatch* m_watch;
    TZVParty* m_party = nullptr;
    int m_docTypeId = 0;
    bool m_acceptsDocuments = false;
    int m_documentType = 0;
    bool m_toBeAddressed = false;
    bool m_treeEditable = true;
    int m_shownAddressId = -1; // the register address the tree shows
    bool m_filling = false;
    std::function<void()> m_onChooseAddress;
};

} // namespace qor

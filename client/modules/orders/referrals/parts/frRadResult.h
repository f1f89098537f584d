#pragma once

#include "ReferralEditor.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TZVCustomDropDownMonthCalendar;
class TZVHyperLinkLabel;
class TZVParty;

namespace Referrals {
struct RadiologyResult;
} // namespace Referrals

// The radiology result of the document editor (an electronic attachment "~R2"), written by hand
// or changed: a tree of performed examinations, their methods and the methods' findings, a
// result status and the medical opinion. A page on the editor's work area; beside it only
// images from files may be added. It prints itself and may be sent to a receiver taking
// radiology results once it holds an examination or an opinion.
class TZVRadiologyResult : public TReferralEditor {
    Q_OBJECT

public:
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 490;
    static inline const QString kMessageType = QStringLiteral("QorRadiologyResult");

    // The kind of a row of the tree.
    enum class NodeType { Examination = 1, Method = 2, Finding = 3 };

    explicit TZVRadiologyResult(QWidget* owner);
    ~TZVRadiologyResult() override;

    void Initialize();

    bool FillsClientArea() override { return false; }
    void Print() override;
    QString GetFileExtension() const override { return QStringLiteral("~R2"); }
    // Writes nothing without content.
    void SaveToStream(QIODevice& stream) override;
    // XmlError for another document or a date that does not convert.
    void LoadFromStream(QIODevice& stream) override;
    bool CanSend() override;
    void ReceiverChanged(int addressId, DataSet* address, DataSet* person) override;
    int GetAllowedAttachmentKinds() override;
    void SetTitleSuffix(const QString& text) override;

    bool ReceiverAcceptsResult() const { return m_receiverAcceptsResult; }
    // An opinion or a named examination.
    bool HasContent() const;

protected:
    QWidget* MainControl() const override;

private:
    void BuildForm();
    void BindEvents();
    void FillLists();
    void CheckReceiverAcceptsResult();

    void FocusedRowChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void StoreEdits(QTreeWidgetItem* row);
    void ClearEdits();
    void ShowRow(QTreeWidgetItem* row);
    void ShowReference(const QTreeWidgetItem* row);
    void TypeName(const QString& text);
    void TypeCode(const QString& text);
    void TypeLocation(const QString& text);
    void MarkChanged();
    void AddRow();
    void RemoveRow();

    QTreeWidgetItem* NewRow(QTreeWidgetItem* parent, NodeType type, const QString& reference = {});
    QTreeWidgetItem* NewExaminationWithChildren();
    QTreeWidgetItem* NewMethodWithFinding(QTreeWidgetItem* examination);
    void ResultFromTree(Referrals::RadiologyResult& result) const;
    void TreeFromResult(const Referrals::RadiologyResult& result);

    bool m_suppress = false;
    bool m_receiverAcceptsResult = false;

    QLabel* m_title = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QTabWidget* m_details = nullptr;
    QLineEdit* m_examName = nullptr;
    QLineEdit* m_examCode = nullptr;
    QComboBox* m_location = nullptr;
    TZVCustomDropDownMonthCalendar* m_examDate = nullptr;
    QPlainTextEdit* m_examComment = nullptr;
    QLineEdit* m_methodName = nullptr;
    QLineEdit* m_methodCode = nullptr;
    QLineEdit* m_findingName = nullptr;
    QLineEdit* m_findingCode = nullptr;
    TZVHyperLinkLabel* m_reference = nullptr;
    QComboBox* m_status = nullptr;
    QPlainTextEdit* m_opinion = nullptr;
};

} // namespace qor

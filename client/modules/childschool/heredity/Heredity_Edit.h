#pragma once

#include "ZVDataRowEditFrame.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

// Records heredity. vsNew: terms of the heredity term list are added to the chosen list (the same
// one as often as wanted), each its own row with its own occurrence marks and comment, all saved
// together. vsEdit: the row's term, fixed, with the note strip. Risk and an occurrence among the
// relatives exclude each other: checking one side clears the other. The controls write into the
// row of the focused chosen line at once.
class TfrmHeredityEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 26002;

    explicit TfrmHeredityEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    bool Save() override;

    void btnAddClick();
    void btnRemoveClick();

protected:
    void ShowRow(const DataSet& row) override;
    // Mother, Father, Sibling and OtherRisk from the boxes, the other relative and the comment.
    void StoreRow(DataSet& row) override;

private:
    QWidget* CreateTermSide();
    QWidget* CreateChosenSide();
    QWidget* CreateOccurrence();
    void FillTerms();
    void AddChosenLine(const QString& name);
    void ShowLine(int index);
    void ClearDetails();
    void SetDetailsEnabled(bool enabled);
    bool HasCurrentRow() const;
    void WriteFlag(const QString& field, bool value);
    void BoxToggled(QCheckBox* box, const QString& field, bool checked);
    void OtherToggled(bool checked);
    void Checkrisk(QCheckBox* sender);

    QTreeWidget* m_terms;
    QPushButton* m_btnAdd;
    QPushButton* m_btnRemove;
    QTreeWidget* m_chosen;
    QGroupBox* m_occurrence;
    QCheckBox* m_cbMother;
    QCheckBox* m_cbFather;
    QCheckBox* m_cbSiblings;
    QCheckBox* m_cbOther;
    QLineEdit* m_editOther;
    QCheckBox* m_cbRisk;
    QPlainTextEdit* m_comment;
};

} // namespace qor

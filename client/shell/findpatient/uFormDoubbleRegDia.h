#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QRadioButton;
class QWidget;

namespace qor {

// The question asked when the user opens a patient that the register marks as a double
// registration: "Double registered". With a master record it offers the master instead
// (rbutMaster) of the patient picked (rbutChild). OK and Cancel close it; Help opens its help.
class TFormDoubbleRegDia : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104007;

    // The question without master; the master choice hidden.
    explicit TFormDoubbleRegDia(QWidget* owner = nullptr);

    QString ChildText() const;
    // The patient picked; names it in the question while no master text is set.
    void SetChildText(const QString& text);
    QString MasterText() const;
    // Shows the master choice, checked, and asks the question with master.
    void SetMasterText(const QString& text);
    // The question as shown.
    QString QuestionText() const;
    bool IsMasterChosen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildChoicePanel();
    void BuildButtons();

    QLabel* m_question;
    QWidget* m_choicePanel;
    QRadioButton* m_master;
    QRadioButton* m_child;
    QWidget* m_okButton = nullptr;
};

} // namespace qor

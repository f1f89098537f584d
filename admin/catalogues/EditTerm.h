#pragma once

#include "FacadeOp.h"
#include "ZVStoredPosForm.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qor {

// The input controls of a keyword, in the order of the radio group.
enum class TTermInput { NoEditing, Text, Date, Numeric, SingleValue, MultipleValues, Mask };

// One term of one usage; for usages whose terms carry values also its input definition and value
// list, whose entries are terms of the usage's value usage.
class TZVEditTerm : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditTerm(QWidget* owner = nullptr);

    // Loads the term (0: a new one); facade errors pass on.
    void Initialize(const QString& ticket, const QString& serverName, int termUsageId, int termId);
    void SetAfterSave(std::function<void(int termId)> afterSave) { m_afterSave = std::move(afterSave); }
    // The id of the last term saved.
    int TermID() const { return m_termId; }

    // 0 go on, 1 no name, 3 stop (a value name twice).
    int Validate();
    // OK: validates and saves; the dialog closes once saved.
    void Confirm();

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QCheckBox* cbActive = nullptr;
    QButtonGroup* InputControl = nullptr;
    QWidget* KeywordPanel = nullptr;
    QWidget* MaskPanel = nullptr;
    QWidget* UnitPanel = nullptr;
    QWidget* ValuePanel = nullptr;
    QLineEdit* EditMask = nullptr;
    QLineEdit* EditUnit = nullptr;
    QLabel* LabelValues = nullptr;
    QListWidget* ListValues = nullptr;
    QPushButton* ButtonOk = nullptr;

    // Value list commands.
    void AddValues();
    void RemoveValue();
    void MoveValue(int step);

private:
    void BuildKeywordPanel();
    void FillControls();
    void RefillValues();
    void ShowPanels();
    void StoreDefinition();
    void Renumber();
    TTermInput Input() const;

    QString m_ticket;
    QString m_serverName;
    int m_termUsageId = 0;
    int m_valueUsageId = 0;
    int m_termId = 0;
    FacadeDataSet m_term;
    FacadeDataSet m_definition;
    FacadeDataSet m_values;
    std::function<void(int)> m_afterSave;
};

// The value usage of a usage whose terms carry values; 0 for every other usage.
int ValueUsageOf(int termUsageId);

} // namespace qor

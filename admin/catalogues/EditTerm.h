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

class TZVScopeItem;
struct TNamedId;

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
    int TermID() const { return m_savedId; }

    // 0 go on, 1 no name, 2 a duplicate was reactivated, 3 stop.
    int Validate();
    // OK: validates and saves; the dialog closes once saved, or without saving for a new term
    // whose duplicate was reactivated.
    void Confirm();
    // "Apply" of a new term: saves it and starts over with a fresh term.
    void Apply();
    // Refreshes the node when a new term was saved and, with refreshValueUsage, the folder of the
    // value usage beside it when values were created.
    void RefreshAfterEdit(TZVScopeItem* node, bool wasNew, bool refreshValueUsage) const;
    // Appends the term to the value list.
    void AddValueTerm(int termId);
    // Reads the term, its input definition and its values into the three datasets, in this order;
    // facade errors pass on.
    void LoadTermInto(int termId, FacadeDataSet& term, FacadeDataSet& definition, FacadeDataSet& values) const;

    QLineEdit* EditName = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QCheckBox* cbActive = nullptr;
    QButtonGroup* InputControl = nullptr;
    QWidget* KeywordPanel = nullptr;
    QWidget* MaskPanel = nullptr;
    QWidget* UnitPanel = nullptr;
    QWidget* ValuePanel = nullptr;
    QLineEdit* EditMask = nullptr;
    QPushButton* ButtonMaskEditor = nullptr;
    QLineEdit* EditUnit = nullptr;
    QLabel* LabelValues = nullptr;
    QListWidget* ListValues = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonApply = nullptr;

    // Value list commands.
    // "...": the mask in the input mask editor.
    void EditInputMask();
    void AddValues();
    // "Add new": the editor on a new term of the value usage.
    void AddNewValue();
    void RemoveValue();
    void MoveValue(int step);

private:
    void LoadTerm();
    void SaveTerm();
    int CheckDuplicates();
    void BuildKeywordPanel();
    void FillControls();
    void RefillValues();
    void ShowPanels();
    void StoreDefinition();
    void Renumber();
    void AppendValue(const TNamedId& value);
    TTermInput Input() const;

    QString m_ticket;
    QString m_serverName;
    int m_termUsageId = 0;
    int m_valueUsageId = 0;
    int m_termId = 0; // the term loaded, 0 for a new one
    int m_savedId = 0;
    FacadeDataSet m_term;
    FacadeDataSet m_definition;
    FacadeDataSet m_values;
    QString m_openedName;
    bool m_saved = false;
    bool m_valuesCreated = false;
    std::function<void(int)> m_afterSave;
};

// The term picker: the active terms of the usage that are not in items. On OK items becomes the
// chosen terms and the result is true; failures are shown and give false.
bool SelectTerms(const QString& ticket, const QString& serverName, QList<TNamedId>& items, int termUsageId);

// The value usage of a usage whose terms carry values; 0 for every other usage.
int ValueUsageOf(int termUsageId);

} // namespace qor

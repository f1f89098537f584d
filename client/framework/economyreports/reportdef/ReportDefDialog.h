#pragma once

#include "EconomyReportXML.h"
#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <memory>
#include <optional>

class QWidget;

namespace qor {

class DataSet;
class TDefinitionHead;
class TFrameCondition;
class TFrameConditionList;
class TFrameReportDefOutput;

// The head of a list definition: its name, print definition and states; it shows the list's
// condition once set up.
class TFrameListHead final : public QWidget {
    Q_OBJECT

public:
    explicit TFrameListHead(QWidget* parent = nullptr);

    void Setup(const FacadeSession& facade, const TXMLEcReport& document, const DataSet& states, int printDefinitionID,
               const QString& name);
    TDefinitionHead& Head() const { return *m_head; }

    std::function<void(const TXMLConditionType&)> OnConditionSelected;

private:
    TDefinitionHead* m_head;
};

// "Report definition": creates or edits one stored report or list definition of an economy
// module, or, in instant mode, the condition of the instant report in the caller's dataset.
// A modal result of OK means the definition was stored.
class TFormEconomyReportDef final : public TZVStoredPosForm {
    Q_OBJECT

public:
    enum TKind { dkReport = 1, dkList = 2 };

    explicit TFormEconomyReportDef(QWidget* owner = nullptr);
    ~TFormEconomyReportDef() override;

    void SetFacade(const FacadeSession& facade) { m_facade = facade; }
    // reportData may be null except in instant mode, where it is the caller's dataset and
    // receives the definition at once. ecReportID 0 is a new definition.
    void LoadDefinition(int ecModuleID, DataSet* reportData, bool instant, int printDefinitionID, TKind kind, const QString& name,
                        int ecReportID);
    // Writes the definition and stores it (instant mode: into the caller's dataset); false when
    // the output cells are refused.
    bool StoreDefinition();
    void UpdatePages();

    const TXMLEcReport& Document() const { return m_document->Root(); }
    // The stored definition's id; 0 before a new one is stored.
    int EcReportID() const { return m_ecReportID; }
    TFrameCondition& ConditionEditor() const { return *m_condition; }
    TFrameConditionList* ConditionList() const { return m_conditionList; }
    TFrameListHead* ListHead() const { return m_listHead; }
    TFrameReportDefOutput* OutputDefinition() const { return m_output; }

private:
    void ButtonOKClick();
    void PageChanging(int leaving);
    void ShowCondition(const TXMLConditionType& condition);
    void FetchLookups();
    void OpenExisting();
    void CreateNew();
    // The definition record of the id; a new record (EcModuleID set) for 0.
    std::unique_ptr<DataSet> EditedRecord() const;
    void WriteRecord(DataSet& record, const QString& name) const;

    FacadeSession m_facade;
    int m_ecModuleID = 0;
    TKind m_kind = dkReport;
    bool m_instant = false;
    int m_ecReportID = 0;
    int m_printDefinitionID = 0;
    QString m_name;
    DataSet* m_reportData = nullptr;
    std::unique_ptr<DataSet> m_ownReportData;
    std::unique_ptr<DataSet> m_items;
    std::unique_ptr<DataSet> m_articles;
    std::unique_ptr<DataSet> m_itemTypes;
    std::unique_ptr<DataSet> m_states;
    std::optional<TEcReportDocument> m_document;
    QWidget* m_headPanel;
    QWidget* m_mainPanel;
    TFrameCondition* m_condition;
    TFrameConditionList* m_conditionList = nullptr;
    TFrameListHead* m_listHead = nullptr;
    TFrameReportDefOutput* m_output = nullptr;
    int m_page = 0;
};

} // namespace qor

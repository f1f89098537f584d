#pragma once

#include "EconomyReportXML.h"
#include "FacadeSession.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace qor {

class DataSet;

// The head of a report or list definition: its name, its print definition and the states it
// counts ("Exclude" unchecked) or leaves out (checked).
class TDefinitionHead final : public QWidget {
    Q_OBJECT

public:
    struct TKind {
        QString nameCaption; // "Report name:" or "List name:"
        QString nameObject;  // "EditReportName" or "EditListName"
        QString reportItem;  // the report item whose print definitions are offered
        bool asciiUpperCase; // states written to the document upper-cased in a to z only
    };

    TDefinitionHead(const TKind& kind, QWidget* parent = nullptr);

    void Setup(const FacadeSession& facade, const TXMLEcReport& document, const DataSet& states, int printDefinitionID,
               const QString& name);
    void FillPrintDefinitions();
    void LoadStates();
    void SelectStates();
    void ToggleExclude();

    // 0 for "No print definition".
    int PrintDefinitionID() const { return m_printDefinitionID; }
    QString Name() const;
    QLineEdit& NameEdit() const { return *m_name; }
    QComboBox& PrintDefinitions() const { return *m_printDefinitions; }
    QListWidget& StateList() const { return *m_states; }
    QCheckBox& Exclude() const { return *m_exclude; }

private:
    QString UpperCased(const QString& state) const;

    TKind m_kind;
    FacadeSession m_facade;
    std::optional<TXMLEcReport> m_document;
    const DataSet* m_stateRows = nullptr;
    int m_printDefinitionID = 0;
    QLineEdit* m_name;
    QComboBox* m_printDefinitions;
    QListWidget* m_states;
    QCheckBox* m_exclude;
};

} // namespace qor

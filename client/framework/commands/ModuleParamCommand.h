#pragma once

#include "ParamList.h"
#include "ViewStates.h"

#include <QString>
#include <QStringList>

namespace qor {

// The parameter part of a module command: [view state ":"] data row id ":" parameter list.
// A new part has no view state, data row id -1 and no parameters ("-1:").
class TZVModuleParamCommand {
public:
    TZVModuleParamCommand() = default;
    // The command parsed from text (Parse).
    explicit TZVModuleParamCommand(const QString& text) { TZVModuleParamCommand::Parse(text); }
    virtual ~TZVModuleParamCommand() = default;

    TZVModuleParamCommand(const TZVModuleParamCommand&) = delete;
    TZVModuleParamCommand& operator=(const TZVModuleParamCommand&) = delete;

    TViewState ViewState() const { return m_viewState; }
    void SetViewState(TViewState viewState) { m_viewState = viewState; }
    int DataRowID() const { return m_dataRowID; }
    void SetDataRowID(int dataRowID) { m_dataRowID = dataRowID; }

    TZVParamList& ParamList() { return m_params; }
    const TZVParamList& ParamList() const { return m_params; }
    QString GetParamsText() const { return m_params.GetText(); }
    void SetParamsText(const QString& text) { m_params.SetText(text); }

    // A first ":" field naming a view state gives the view state, the next field the data row id
    // when it is a whole number, the rest the parameter list.
    virtual void Parse(const QString& text);
    // The parsed text while nothing differs from what was parsed; otherwise the text of the fields.
    virtual QString ToString() const;
    // Back to a new part.
    virtual void Clear();

protected:
    // The text of the fields, whatever was parsed.
    QString FieldsText() const;
    // Whether a text was parsed and nothing differs from what it gave.
    bool UnchangedSinceParse() const;

private:
    struct Snapshot {
        TViewState viewState;
        int dataRowID;
        QStringList lines;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Current() const;

    TViewState m_viewState = TViewState::vsNone;
    int m_dataRowID = -1;
    TZVParamList m_params;
    bool m_parsed = false;
    QString m_parsedText;
    Snapshot m_parsedState{};
};

} // namespace qor

#pragma once

#include "MacroContext.h"
#include "OKBottomDlg.h"

#include <QString>

namespace qor {

class TZVTreeList;
class TZVTreeListRow;

// The macro list: the macros the user's and the common list offer the context, each list under a
// group row. OK (or a double click on a macro) is taken while a macro row is chosen.
class TfrmSelectMacro : public TOKBottomDlg {
    Q_OBJECT

public:
    explicit TfrmSelectMacro(const TMacroSession& session, QWidget* parent = nullptr);

    void SetContext(ContainerType kind, int journalTypeID, int unitID);

    // The chosen macro as macro text ("MacroName=…#MacroID=…#" and its command); empty when no
    // macro row is chosen.
    QString GetCommandText() const;

private:
    void AddListRows(bool userList, const QString& caption);
    // Null without a chosen macro row.
    const TZVTreeListRow* ChosenMacroRow() const;
    void UpdateButtons();

    const TMacroSession m_session;
    TMacroContext m_context;
    TZVTreeList* m_macros;
};

} // namespace qor

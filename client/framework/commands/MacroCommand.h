#pragma once

#include "JournalCommand.h"
#include "ModuleIds.h"
#include "OpenModuleCommand.h"

#include <QString>

namespace qor {

// A complete command: ["Close#"] [journal part] module part. "Close#" makes the container close
// the sending frame and open the rest in its place; the journal part sends it to the main window.
class TZVMacroCommand {
public:
    bool Close() const { return m_close; }
    void SetClose(bool close) { m_close = close; }

    TZVOpenJournalCommand& Journal() { return m_journal; }
    const TZVOpenJournalCommand& Journal() const { return m_journal; }
    TZVOpenModuleCommand& Module() { return m_module; }
    const TZVOpenModuleCommand& Module() const { return m_module; }

    // Throws ECommandError for a journal part that does not read.
    void Parse(const QString& text);
    // The module part's text.
    QString GetModuleText() const { return m_module.ToString(); }
    // What follows the journal part as steps: the module part, or a stored macro's text
    // ("MacroName=" ...) as given; empty for anything else.
    QString StepsText() const;
    // Parts not assigned are left out.
    QString ToString() const;

private:
    bool m_close = false;
    TZVOpenJournalCommand m_journal;
    TZVOpenModuleCommand m_module;
    QString m_macroText;
};

// "Close#" and the module's editor for the data row in its place (mcEdit, vsEdit, the parameters
// text, "Edit" unless given): how a view frame hands its row to the editor.
QString CloseAndEditCommand(TModuleID module, int dataRowId, const QString& paramsText = QStringLiteral("Edit"));

} // namespace qor

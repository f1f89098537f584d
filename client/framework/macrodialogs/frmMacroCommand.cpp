/*
 * Shows the commands of the modules that fit a container kind as a tree, with a row for each
 * module and its commands below, and hands out the chosen one. The row tags tie the tree to
 * m_entries: a command row carries its index there, a module row -1. Both setters rebuild the
 * tree, and the getters, the OK button and the double click all go through ChosenEntry, so a
 * module row can't be accepted.
 */
#include "frmMacroCommand.h"

#include "ModuleCommandList.h"
#include "ModuleRegistry.h"
#include "ZVParty.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVdaModule.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qor {

TfrmMacroCommand::TfrmMacroCommand(const ModuleRegistry& modules, QWidget* parent)
    : TOKBottomDlg(parent, QStringLiteral("frmMacroCommand")), m_modules(modules), m_commands(new TZVTreeList(Bevel()))
{
    setWindowTitle(QStringLiteral("Module Command"));
    m_commands->setObjectName(QStringLiteral("tlCommands"));
    m_commands->SetColCount(1);
    m_commands->GetColumn(0)->SetAutoWidth(true);
    auto* layout = new QVBoxLayout(Bevel());
    layout->addWidget(m_commands);

    connect(m_commands->GetGrid().selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    m_commands->SetOnRowDblClick([this](TZVTreeListRow&) {
        if (ChosenEntry())
            accept();
    });
    UpdateButtons();
}

void TfrmMacroCommand::SetMode(ContainerType mode)
{
    // The rebuild uses whatever journal type is set at this moment, so the two setters may be
    // called in either order; the later call brings the list up to date.
    m_mode = mode;
    Rebuild();
}

void TfrmMacroCommand::SetJournalTypeID(int journalTypeID)
{
    m_journalTypeID = journalTypeID;
    Rebuild();
}

QString TfrmMacroCommand::GetCommandText() const
{
    const TModuleCommandEntry* entry = ChosenEntry();
    return entry ? entry->commandText : QString();
}

QString TfrmMacroCommand::GetCommandKind() const
{
    const TModuleCommandEntry* entry = ChosenEntry();
    return entry ? entry->kind : QString();
}

QString TfrmMacroCommand::GetModuleCaption() const
{
    const TModuleCommandEntry* entry = ChosenEntry();
    return entry ? entry->moduleCaption : QString();
}

void TfrmMacroCommand::Rebuild()
{
    m_commands->BeginUpdate();
    // Rows and entries have to be emptied together, because the old tags would point at the wrong
    // entries.
    m_commands->Clear();
    m_entries.clear();
    const ModuleContexts context = KindContext(m_mode);
    for (const ModuleClass& moduleClass : m_modules.Classes()) {
        // A mode without a context bit gives 0 and leaves the list empty. Otherwise one shared bit
        // is enough for a module to appear.
        if (context != 0 && (moduleClass.contexts & context) != 0)
            AddModuleRows(moduleClass);
    }
    m_commands->ExpandAll();
    m_commands->EndUpdate();
    UpdateButtons();
}

// The module lives only while it gives its caption and commands.
void TfrmMacroCommand::AddModuleRows(const ModuleClass& moduleClass)
{
    // Declared before the module so that it is destroyed after it; the module holds on to this
    // party's address during the calls below.
    TZVParty party;
    party.SetJournalTypeID(m_journalTypeID);
    const std::unique_ptr<TZVdaModule> module(moduleClass.create(nullptr));
    module->SetParty(&party);
    TZVOpenModuleCommandList commands(int(moduleClass.moduleId));
    module->GetModuleCommands(m_mode, commands);

    TZVTreeListRow* moduleRow = m_commands->AddRow(0, true, module->Caption());
    // Marks the row as a heading that has no entry.
    moduleRow->SetTag(-1);
    for (int index = 0; index < commands.Count(); ++index) {
        const TZVOpenModuleCommandItem& item = commands.GetItem(index);
        const QString commandText = item.command->ToString();
        // The callback supplies the caption already known from the list; of the result, just the
        // kind is used.
        const TCmdCaptionRec caption = GetCommandCaption(commandText, [&item](const TZVOpenModuleCommand&, const QString&) {
            return item.caption;
        });
        TZVTreeListRow* commandRow = moduleRow->AddChildRow(item.caption);
        // The tag is taken before the entry is appended, so it equals the entry's index: with
        // three entries stored, the next row gets 3. The numbering runs on across modules.
        commandRow->SetTag(int(m_entries.size()));
        m_entries.push_back(TModuleCommandEntry{commandText, caption.kind, module->Caption()});
    }
}

const TModuleCommandEntry* TfrmMacroCommand::ChosenEntry() const
{
    const TZVTreeListRow* row = m_commands->GetRow(m_commands->GetSelectedIndex());
    // Covers no selection, a module row and a tag beyond the entries.
    if (!row || row->GetTag() < 0 || row->GetTag() >= int(m_entries.size()))
        return nullptr;
    // Points into m_entries and is valid until the next rebuild, so callers copy what they need at
    // once.
    return &m_entries[size_t(row->GetTag())];
}

void TfrmMacroCommand::UpdateButtons()
{
    OKBtn()->setEnabled(ChosenEntry() != nullptr);
}

} // namespace qor

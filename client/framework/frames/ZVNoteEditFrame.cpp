/*
 * Drives the save and sign buttons of a note editor. The derived frame hands its buttons over
 * through SetNoteButtons; from then on UpdateNoteButtons asks the shared tool-bar rule for their
 * states and narrows the answer by the frame's own conditions. Saving, announcing the row and
 * taking a second new command are helpers for the derived frame to call.
 */
#include "ZVNoteEditFrame.h"

#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "ZVParty.h"

#include <QToolButton>

namespace qor {

namespace {
constexpr int kSignTag = 4;
constexpr int kSaveTag = 7;
} // namespace

void TZVNoteEditFrame::SetNoteButtons(QToolButton* save, QToolButton* sign)
{
    m_save = save;
    m_sign = sign;
    m_save->setProperty("Tag", kSaveTag);
    m_sign->setProperty("Tag", kSignTag);
}

void TZVNoteEditFrame::SaveAndCloseOn(QToolButton* button)
{
    // Each call adds another connection, so calling this twice for one button would save twice per
    // click.
    connect(button, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
}

void TZVNoteEditFrame::PostRowSaved(int dataRowID)
{
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(dataRowID);
    else
        PostDataRowAdded();
}

void TZVNoteEditFrame::UpdateNoteButtons()
{
    if (!Party() || !m_save)
        return;
    const TZVParty& party = *Party();
    const ToolButtonStates states = UpdateNoteToolBar({.party = party.Rights(),
                                                       .partyJournalTypeId = party.JournalTypeID(),
                                                       .partyCareLiableId = party.CareLiable().ID(),
                                                       .strip = NoteStrip(),
                                                       .modified = IsModified(),
                                                       .viewState = ViewState(),
                                                       .moduleId = ModuleId()})
                                        .buttons;
    // A tag the rule gives no state for leaves its button as it is. The frame can only narrow the
    // rule: when both tags are enabled but SignAllowed is false, m_save is enabled and m_sign is
    // disabled.
    for (const auto& [button, tag] : {std::pair{m_save, kSaveTag}, std::pair{m_sign, kSignTag}})
        if (const std::optional<bool> enabled = states.Enabled(tag))
            button->setEnabled(*enabled && NoteButtonsAllowed() && (tag != kSignTag || SignAllowed()));
}

bool TZVNoteEditFrame::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    if (!m_takeNewCommand || command.ViewState() != TViewState::vsNew)
        return TZVToolFrame::IsSameCommand(paramCommand);
    // Although this is a const query, asking it already runs the callback and hands the new
    // command over, so ask only about a command that is really being opened.
    m_takeNewCommand();
    return true;
}

void TZVNoteEditFrame::TakeNewCommands(std::function<void()> take)
{
    m_takeNewCommand = std::move(take);
}

} // namespace qor

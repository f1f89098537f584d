#pragma once

#include "PartyToolBars.h"
#include "ZVButtonsToolFrame.h"

#include <functional>
#include <optional>

class QToolButton;

namespace qor {

// A tool frame that edits one journal row: its "&Save" (tag 7) and "Si&gn" (tag 4) buttons
// follow the note tool-bar rule of the party, the modified mark and the view state, after every
// change of the mark and of the party's work-for user.
class TZVNoteEditFrame : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    using TZVButtonsToolFrame::TZVButtonsToolFrame;

    // A new command (vsNew) while the frame is open is taken by it when the frame said so
    // (TakeNewCommands); any other command is the same only as the frame's own parameters.
    bool IsSameCommand(const QString& paramCommand) const override;

protected:
    void SetNoteButtons(QToolButton* save, QToolButton* sign);
    // A click on the button saves and, when that succeeds, closes the frame; a failure is shown
    // as an error message.
    void SaveAndCloseOn(QToolButton* button);
    // After a save of the row: 1038 for it while editing (vsEdit), else 1042.
    void PostRowSaved(int dataRowID);
    // Whether the buttons may be enabled at all; true unless a frame says otherwise.
    virtual bool NoteButtonsAllowed() const { return true; }
    // Whether "Si&gn" may be enabled besides the rule; true unless a frame says otherwise.
    virtual bool SignAllowed() const { return true; }
    // What the frame's note strip shows of its row, for the rule; none without a strip.
    virtual std::optional<NoteStripInput> NoteStrip() const { return std::nullopt; }
    void UpdateNoteButtons();
    // A second new command then takes this frame and runs take instead of opening another one.
    void TakeNewCommands(std::function<void()> take);

private:
    void UpdateButtons() override { UpdateNoteButtons(); }

    std::function<void()> m_takeNewCommand;
    QToolButton* m_save = nullptr;
    QToolButton* m_sign = nullptr;
};

} // namespace qor

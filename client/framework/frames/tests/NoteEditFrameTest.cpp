/*
 * Checks which commands an open note editor accepts as its own. Each case binds a fresh editor to
 * row 12 in edit mode, asks IsSameCommand about one parameter string, and compares both the answer
 * and the number of new commands taken.
 */
#include "ZVNoteEditFrame.h"

#include "ParamName.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A row editor open on row 12 for editing, counting the new commands it took.
class TTakingEditor final : public TZVNoteEditFrame {
public:
    TTakingEditor(TZVBusDispatcher& bus, bool takesNewCommands) : TZVNoteEditFrame(nullptr, bus)
    {
        // Without this handler the editor answers false to a new command, which the case
        // NewNotTaken relies on.
        if (takesNewCommands)
            TakeNewCommands([this] { ++taken; });
    }
    void Print() override {}
    int taken = 0;
};

struct TSameCommandCase {
    const char* name;
    bool takesNewCommands;
    const char* params;
    bool same;
    int taken;
};

class NoteEditFrameSameCommandTest : public ::testing::TestWithParam<TSameCommandCase> {};

TEST_P(NoteEditFrameSameCommandTest, ANewCommandIsTakenOnlyByAnEditorThatTakesThem)
{
    const TSameCommandCase& c = GetParam();
    TZVBusDispatcher bus;
    TZVParty party;
    TTakingEditor editor(bus, c.takesNewCommands);
    editor.BindToModule(TModuleFrameBinding{&party, QStringLiteral("vsEdit:12:"), QString(), TModuleCommand::mcEdit, nullptr,
                                            TModuleID::miMeasure});
    EXPECT_EQ(editor.IsSameCommand(QString::fromLatin1(c.params)), c.same);
    EXPECT_EQ(editor.taken, c.taken);
}

// An edit command has to match in mode and row: vsEdit:13: differs in the row, vsView:12: in the
// mode. Only the new command raises taken to 1; the editor's own edit command matches and leaves
// it at 0.
INSTANTIATE_TEST_SUITE_P(Commands, NoteEditFrameSameCommandTest,
                         ::testing::Values(TSameCommandCase{"NewTaken", true, "vsNew:-1:", true, 1},
                                           TSameCommandCase{"NewNotTaken", false, "vsNew:-1:", false, 0},
                                           TSameCommandCase{"OwnEditTakes", true, "vsEdit:12:", true, 0},
                                           TSameCommandCase{"OtherEditOpensAnother", true, "vsEdit:13:", false, 0},
                                           TSameCommandCase{"ViewOpensAnother", true, "vsView:12:", false, 0}),
                         test::ParamName{});

} // namespace
} // namespace qor

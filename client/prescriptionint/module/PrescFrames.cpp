#include "PrescFrames.h"

#include "PartyToolBars.h"
#include "ZVParty.h"
#include "frmNotatInfo.h"

#include <QAbstractButton>

#include <map>

namespace qor {

namespace {

std::map<TPrescFrame, TPrescFrameMaker>& Makers()
{
    static std::map<TPrescFrame, TPrescFrameMaker> makers;
    return makers;
}

TModuleFrameTable::TMiniFactory& MiniMaker()
{
    static TModuleFrameTable::TMiniFactory make;
    return make;
}

} // namespace

void SetPrescFrameMaker(TPrescFrame frame, TPrescFrameMaker make)
{
    if (make)
        Makers()[frame] = std::move(make);
    else
        Makers().erase(frame);
}

const TPrescFrameMaker* PrescFrameMaker(TPrescFrame frame)
{
    const auto found = Makers().find(frame);
    return found == Makers().end() ? nullptr : &found->second;
}

void SetPrescMiniMaker(TModuleFrameTable::TMiniFactory make)
{
    MiniMaker() = std::move(make);
}

const TModuleFrameTable::TMiniFactory& PrescMiniMaker()
{
    return MiniMaker();
}

void UpdatePrescNoteToolBar(const TZVParty& party, TfrmNotatInfo& strip, bool modified, TViewState viewState,
                            std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons)
{
    NoteToolBarInput input;
    input.party = party.Rights();
    input.partyJournalTypeId = party.JournalTypeID();
    input.strip = strip.ToolBarInput();
    input.modified = modified;
    input.viewState = viewState;
    input.moduleId = TModuleID::miPresc;
    const NoteToolBarState state = UpdateNoteToolBar(input);
    for (auto [button, tag] : taggedButtons)
        button->setEnabled(state.buttons.Enabled(tag).value_or(button->isEnabled()));
    strip.ApplyMode(state.stripMode);
}

} // namespace qor

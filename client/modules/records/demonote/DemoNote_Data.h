#pragma once

#include "ZVDRFacade.h"
#include "ZVdaModule.h"

namespace qor {

class TZVModuleFrame;

// The data module of the demo note module: a versioned journal of notes in a casebook, each a
// text and a number, kept by the data-row facade "DemoNote". Frames: mcOverView the list of the
// party's notes, mcNew and mcEdit the note editor. Action act01NewDemoNote opens the editor for a
// new note. The casebook journal shows its notes through RenderDataRowPreview.
class TZVDemoNoteData : public TZVdaModuleOf<TZVDemoNoteData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDemoNote;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;

    // Caption "Demo note".
    explicit TZVDemoNoteData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The module's data-row facade, bound to its party.
    const TZVDRFacade& Facade();

    // The note as the journal shows it: the title "Demo note" with the note's text, then its
    // value. Nothing for a row the module does not have.
    void RenderDataRowPreview(IDataRow& target) override;

private:
    TZVDRFacade m_facade;
};

// The facade of the frame's demo note data module; qor::Exception for a frame of another module.
const TZVDRFacade& DemoNoteFacade(const TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterDemoNoteModule();

} // namespace qor

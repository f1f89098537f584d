#pragma once

#include "PartyServices.h"

#include <QString>

namespace qor {

class TZVParty;

// A frameset container of the main window: "My work" at index 0, then the open casebooks.
// The framework implements it; the frame data reaches the containers through its handlers.
class IFramesetContainer : public IPartyContainer {
public:
    // The party of the container's patient and casebook.
    virtual const TZVParty& Party() const = 0;
    // Runs a module command string in this container; its "Journal:" part goes on to the main
    // window, which opens or activates that casebook.
    virtual void ExecuteCommand(const QString& commandText) = 0;
};

} // namespace qor

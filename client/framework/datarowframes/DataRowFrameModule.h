#pragma once

#include "ModuleCommands.h"
#include "ViewStates.h"

#include <memory>

namespace qor {

class DataSet;
class TZVDRFacade;
class TZVModuleFrame;
class TfrmDataRowPreViewRich;

// What the shared data-row view and edit frames ask of their module's data module.
class IDataRowFrameModule {
public:
    virtual ~IDataRowFrameModule() = default;

    // The module's data-row facade, bound to its party.
    virtual const TZVDRFacade& Facade() = 0;
    // Fills the preview with the row's version (-1 the newest) and returns its row.
    virtual std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version) = 0;
    // Prints the row as the module's card; whether it was printed.
    virtual bool PrintCard(DataSet& row, bool directPrint) = 0;
    // Runs the module's own command of that kind for the data row (-1 for none).
    virtual void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID) = 0;
};

// The frame's data module as such; qor::Exception for a module that is none.
IDataRowFrameModule& DataRowFrameModuleOf(const TZVModuleFrame& frame);

// Stores the new, modified and deleted rows and, with sign, signs each version the save made:
// the server signs as the session's user, never as a signer the row names.
void SaveAndSign(const TZVDRFacade& facade, DataSet& rows, bool sign);

} // namespace qor

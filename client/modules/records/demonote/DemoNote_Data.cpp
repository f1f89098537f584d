/*
 * Registers the demo note module's caption, action and frames and gives the frames their data
 * access. A frame reaches the facade through DemoNoteFacade, which finds the data module behind
 * the frame and fails if that is another module.
 */
#include "DemoNote_Data.h"

#include "DataSet.h"
#include "DemoNoteModule.h"
#include "IDataRow.h"
#include "Error.h"
#include "ModuleClassRegistration.h"
#include "ZVModuleFrame.h"
#include "frmDemoNoteEdit.h"
#include "frmDemoNoteList.h"

namespace qor {

TZVDemoNoteData::TZVDemoNoteData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Demo note"));
    m_facade.SetModule(DemoNoteModule());
    AddModuleAction(QStringLiteral("act01NewDemoNote"), tr("New demo note"), -1,
                    [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); });
    // The editor class serves both mcNew and mcEdit; the view state of the command, not the frame
    // class, decides whether it starts a new row.
    Frames().AddFrame<TfrmDemoNoteList>(TModuleCommand::mcOverView);
    Frames().AddFrame<TfrmDemoNoteEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmDemoNoteEdit>(TModuleCommand::mcEdit);
}

const TZVDRFacade& TZVDemoNoteData::Facade()
{
    // Set on each call, so that a facade fetched after a change of party works for the current
    // one.
    m_facade.SetParty(Party());
    return m_facade;
}

void TZVDemoNoteData::RenderDataRowPreview(IDataRow& target)
{
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    if (row->IsEmpty())
        return;
    target.AddTextItem(tr("Demo note"), kDataRowHeadLevel, row->FieldByName(DemoNoteFields::kNote).AsString());
    target.AddTextItem(tr("Value"), kDataRowSubKeywordLevel, row->FieldByName(DemoNoteFields::kValue).AsString());
}

const TZVDRFacade& DemoNoteFacade(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVDemoNoteData>(frame).Facade();
}

bool RegisterDemoNoteModule()
{
    return RegisterModule<TZVDemoNoteData>();
}

} // namespace qor

/*
 * Keeps the state that a patient search page shares with its dialog and signals when the dialog
 * should look at it again. Setters store first and emit afterwards, so a directly connected slot
 * reads the new values through the getters. Activation arms the single state save that ClosePage
 * performs.
 */
#include "ZVGetPatientBaseFrame.h"

#include "ComponentNames.h"
#include "HelpService.h"
#include "UPatientPreview.h"
#include "UserFramesetSettings.h"

namespace qor {

TZVGetPatientFrame::TZVGetPatientFrame(QWidget* owner) : TZVModuleFrame(owner)
{
    setObjectName(MakeUniqueComponentName(QStringLiteral("BaseFrm")));
}

void TZVGetPatientFrame::BindToModule(const TModuleFrameBinding& binding)
{
    StoreParty(binding.party);
    StoreParams(binding.params);
    SetDataModule(binding.module);
    SetModuleId(binding.moduleId);
}

bool TZVGetPatientFrame::HasSelection()
{
    return true;
}

void TZVGetPatientFrame::SetJournalType(int journalTypeID)
{
    m_journalTypeID = journalTypeID;
}

void TZVGetPatientFrame::SetSelectedPatients(const TDynIntegerArray& ids)
{
    m_selectedPatients = ids;
    NotifySelectionChanged();
}

TDynIntegerArray& TZVGetPatientFrame::GetSelectedPatients()
{
    // Changes made through this reference emit nothing; the caller must follow them with
    // NotifySelectionChanged.
    return m_selectedPatients;
}

void TZVGetPatientFrame::SetCasebooksOpen(bool value)
{
    m_casebooksOpen = value;
}

void TZVGetPatientFrame::SetPageFlag(bool value)
{
    m_pageFlag = value;
    if (value)
        emit OnSelectionChanged(this);
}

bool TZVGetPatientFrame::IsFirstPage()
{
    return false;
}

void TZVGetPatientFrame::ActivatePage()
{
    LoadShowPictures();
    // An override can test Activated() before calling the base to recognise its first activation.
    m_activated = true;
}

void TZVGetPatientFrame::PageEntered() {}

void TZVGetPatientFrame::SavePageState() {}

void TZVGetPatientFrame::SearchPresetText() {}

void TZVGetPatientFrame::TogglePreview() {}

void TZVGetPatientFrame::ShowHelp()
{
    Help().ShowHelpTopic(HelpContextOf(this));
}

quint8 TZVGetPatientFrame::GetDoubleRegistration(int patientID)
{
    return 7;
}

QString TZVGetPatientFrame::GetPatientName(int patientID)
{
    return {};
}

void TZVGetPatientFrame::NotifySelectionChanged()
{
    // Emit before clearing: a directly connected slot must still find ProposesJournalType() true
    // while it runs.
    emit OnSelectionChanged(this);
    ClearProposal();
}

void TZVGetPatientFrame::AcceptSelection(bool value)
{
    // After AcceptSelection(true), later selection notifications also report true until
    // AcceptSelection(false).
    m_acceptRequested = value;
    NotifySelectionChanged();
}

void TZVGetPatientFrame::LoadShowPictures()
{
    m_showPictures = UserShowsPictures();
}

void TZVGetPatientFrame::ShowPatientPhoto(int rowCount, int patientID, TfrmPreViewRich& preview)
{
    AddPatientPhotoToPreview(preview, patientID, rowCount);
}

void TZVGetPatientFrame::ClosePage()
{
    if (!m_activated || m_closed)
        return;
    // Set before saving, so a ClosePage call made from within SavePageState returns at once.
    m_closed = true;
    SavePageState();
}

} // namespace qor

/*
 * Closes the active patient's casebooks and picks what is shown next. CloseActiveCasebook collects
 * the casebooks of that patient, asks which to close if there are several, and closes them under a
 * lock of the main controls. Index 0 is "My work", which stays open and is the fallback.
 */
#include "MainWindow.h"

#include "DialogService.h"
#include "VerifyMultiClose.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"

#include <algorithm>

namespace qor {

// Whatever asked for the close, it is done. "My work" is not closed this way.
void TfrmMain::CloseActiveCasebook()
{
    // Cleared before any return, so a close still queued does nothing.
    m_closeRequested = false;
    if (!HasActiveContainer() || m_activeIndex == 0)
        return;
    // Released on every way out, including an exception.
    ControlsLock lock(*this);
    // Kept because closing can change m_activeIndex.
    const int closedFrom = m_activeIndex;
    const QList<int> casebooks = CasebooksOfActivePatient();
    const QList<int> chosen = casebooks.size() > 1 ? AskWhichCasebooksToClose(casebooks) : casebooks;
    if (chosen.isEmpty())
        return;
    const bool allClosed = CloseCasebooks(chosen);
    if (ContainerCount() < 2) {
        m_lastCasebookIndex = 0;
        m_activeIndex = 0;
        ShowContainer(0);
        PostContainerChanged();
        return;
    }
    const int shownAfterClose = m_activeIndex;
    // If a casebook stayed open, there is no switch to the previous one.
    if (allClosed)
        ShowPreviousCasebook(closedFrom);
    if (ActiveContainer()->isHidden())
        ShowContainer(m_activeIndex);
    // A switch to the previous casebook has posted the change already.
    if (m_activeIndex == shownAfterClose)
        PostContainerChanged();
}

// The casebooks open for the active casebook's patient, in list order.
QList<int> TfrmMain::CasebooksOfActivePatient() const
{
    const int patientId = ActiveContainer()->Party().Patient().ID();
    QList<int> casebooks;
    for (int index = 1; index < ContainerCount(); ++index) {
        if (m_containers[index]->Party().Patient().ID() == patientId)
            casebooks.append(index);
    }
    return casebooks;
}

// An empty list means that nothing is closed, which is also the result of dismissing the dialog.
QList<int> TfrmMain::AskWhichCasebooksToClose(const QList<int>& casebooks)
{
    TfrmVerifyMultiClose dialog(this);
    dialog.SetPatientID(ActiveContainer()->Party().Patient().ID());
    dialog.SetActiveIndex(m_activeIndex);
    dialog.FillCaseBooks(m_containers);
    switch (dialog.exec()) {
    case mrYes:
        return casebooks;
    case mrNo:
        return dialog.GetSelectedContainers();
    default:
        return {};
    }
}

bool TfrmMain::CloseCasebooks(const QList<int>& indexes)
{
    QList<int> descending = indexes;
    // Highest first, so a removal does not shift the indexes still to come.
    std::sort(descending.begin(), descending.end(), std::greater<>());
    // Stops at the first refusal: for 1, 2 and 4 the order is 4, 2, 1, and if 2 refuses, 4 is
    // closed and 1 is not tried.
    return std::all_of(descending.begin(), descending.end(), [this](int index) { return CloseContainer(index); });
}

} // namespace qor

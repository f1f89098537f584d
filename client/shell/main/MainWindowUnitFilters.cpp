/*
 * Lets the user widen the shown casebook to entries from other units, with one drop-down for
 * ordinary and one for patient-private entries. Opening a drop-down fills it from the server, and
 * closing it compares the checked units with the filter kept in the casebook's party. Only a
 * changed choice is stored, saved and posted on the bus. Both lists share the same methods, with a
 * flag choosing button, server query and filter; the private one first passes AskPrivateConsent,
 * whose answer is remembered in the party.
 */
#include "MainWindow.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ImageModules.h"
#include "SessionWaitScope.h"
#include "ZVBusDispatcher.h"
#include "ZVDropDownButton.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "frmUnitPrivate.h"

#include <QAction>
#include <QHBoxLayout>

namespace qor {

namespace {

constexpr QSize kButtonSize(28, 28);
constexpr int kNotPrivateUnitImage = 1;
constexpr int kPrivateUnitImage = 0;

TZVDropDownButton* UnitFilterButton(const char* name, int image, const char* hint, QWidget* parent)
{
    auto* button = new TZVDropDownButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kButtonSize);
    button->setIcon(ImageModule2().UnitPrivate_24x24().GetIcon(image));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

} // namespace

// "View casebook entries on other units" and the same for patient-private entries, beside the
// caption line while a casebook is shown.
void TfrmMain::BuildUnitFilters()
{
    m_pnlPrivate = new QWidget(this);
    m_pnlPrivate->setObjectName(QStringLiteral("pnlPrivate"));
    m_notPrivateUnitButton = UnitFilterButton("NotPrivateUnit", kNotPrivateUnitImage, "View casebook entries on other units",
                                              m_pnlPrivate);
    m_privateUnitButton = UnitFilterButton("PrivateUnit", kPrivateUnitImage,
                                           "View patient private casebook entries on other units", m_pnlPrivate);
    auto* buttons = new QHBoxLayout(m_pnlPrivate);
    buttons->setContentsMargins(0, 2, 0, 0);
    buttons->setSpacing(2);
    buttons->addWidget(m_notPrivateUnitButton);
    buttons->addWidget(m_privateUnitButton);
    // addWidget also moves the panel from the window into the info panel, whose layout has to
    // exist by now.
    if (auto* info = findChild<QWidget*>(QStringLiteral("pnlContainerInfo")))
        info->layout()->addWidget(m_pnlPrivate);
    m_pnlPrivate->hide();
    connect(m_notPrivateUnitButton, &TZVDropDownButton::OnDropDown, this, [this] { FillUnitFilter(false); });
    connect(m_privateUnitButton, &TZVDropDownButton::OnDropDown, this, [this] { FillUnitFilter(true); });
    connect(m_notPrivateUnitButton, &TZVDropDownButton::OnCloseUp, this, [this] { ApplyUnitFilter(false); });
    connect(m_privateUnitButton, &TZVDropDownButton::OnCloseUp, this, [this] { ApplyUnitFilter(true); });
}

// The two filters are offered while the casebook has entries on other units.
void TfrmMain::UpdateUnitFilterStates(bool casebookShown)
{
    // Without a shown casebook the pointer is null, which makes both flags false and disables
    // buttons and actions alike.
    const TZVFramesetContainer* active = casebookShown ? ActiveContainer() : nullptr;
    const bool notPrivate = active && active->HasEntriesOnOtherUnits();
    const bool isPrivate = active && active->HasPrivateEntriesOnOtherUnits();
    m_pnlPrivate->setVisible(casebookShown);
    m_notPrivateUnitButton->setEnabled(notPrivate);
    m_privateUnitButton->setEnabled(isPrivate);
    m_actions.act05UnitNotPrivate->setEnabled(notPrivate);
    m_actions.act05UnitPrivate->setEnabled(isPrivate);
}

// The own unit first and always checked, then the units holding entries of the casebook; the
// private list only after the consent or reason was given.
void TfrmMain::FillUnitFilter(bool privateEntries)
{
    TZVDropDownButton& button = privateEntries ? *m_privateUnitButton : *m_notPrivateUnitButton;
    // Emptied before the checks, so units of a previously shown casebook do not stay listed when
    // the method returns early.
    button.ClearItems();
    TZVFramesetContainer* active = ActiveContainer();
    // The order matters: AskPrivateConsent needs an active container, and it is reached only for
    // the private list of a casebook.
    if (!active || m_activeIndex < 1 || (privateEntries && !AskPrivateConsent()))
        return;
    const TZVParty& party = active->Party();
    // Begun after the consent dialog, so the wait covers only the server call and the filling.
    SessionWaitScope busy(*m_frameData);
    const std::unique_ptr<DataSet> units = FacadeProxy::Call(m_frameData->Facade(),
                                                             privateEntries ? FrameSetFacade::GetUnitsWithPrivateEntries
                                                                            : FrameSetFacade::GetUnitsWithEntries,
                                                             party.Patient().ID(), party.JournalTypeID());
    button.SetFixedItem(m_frameData->GetUnit(m_frameData->UnitID()).name, m_frameData->UnitID());
    for (units->First(); !units->Eof(); units->Next()) {
        const int unitId = units->FieldByName(QStringLiteral("UnitID")).AsInteger();
        button.AddItem(m_frameData->GetUnit(unitId).name, unitId);
    }
    button.CheckItems(privateEntries ? party.privateUnitFilter : party.unitFilter);
}

// A changed choice goes to the server and the modules reload; an unchanged one does nothing.
void TfrmMain::ApplyUnitFilter(bool privateEntries)
{
    TZVFramesetContainer* active = ActiveContainer();
    TZVDropDownButton& button = privateEntries ? *m_privateUnitButton : *m_notPrivateUnitButton;
    if (!active || m_activeIndex < 1)
        return;
    TZVParty& party = active->GetParty();
    // A reference into the party, so the later assignment changes the stored filter itself;
    // current is a copy, and adding the own unit to it leaves the party untouched.
    TDynIntegerArray& filter = privateEntries ? party.privateUnitFilter : party.unitFilter;
    // The own unit is always part of the filter, stored or not.
    TDynIntegerArray current = filter;
    // With own unit 5 and a stored filter of {7}, the choice is compared with {5, 7}, so the fixed
    // own unit alone does not count as a change.
    if (!current.contains(m_frameData->UnitID()))
        current.prepend(m_frameData->UnitID());
    if (!button.CheckedDiffer(current))
        return;
    filter = button.CheckedIds();
    // SaveCasebookUnits takes no arguments, so the party must already hold the new filter here;
    // the bus message is posted after the save.
    active->SaveCasebookUnits();
    ApplicationBus().Post(WM_PARTY_FILTER_CHANGED, 0, 0);
    active->RefreshNavigator();
}

// Asked once per casebook; the server logs the opening with its reason.
bool TfrmMain::AskPrivateConsent()
{
    TZVParty& party = ActiveContainer()->GetParty();
    if (party.privateOpened)
        return true;
    TfrmUnitPrivate dialog(this);
    dialog.SetComment(party.privateReasonText);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    party.privateReasonText = dialog.GetComment();
    party.privateReasonCode = dialog.GetReasonCode();
    // Logged before privateOpened is set: if the call throws, the casebook still counts as
    // unopened and the question comes again, with the reason text already filled in.
    FacadeProxy::Call(m_frameData->Facade(), FrameSetFacade::LogPrivateOpening, party.Patient().ID(), party.JournalTypeID(),
                      party.privateReasonCode, party.privateReasonText);
    party.privateOpened = true;
    return true;
}

} // namespace qor

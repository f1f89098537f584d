/*
 * Presents the sick-leave settings as two stacked sub-pages and ties each control to one stored
 * value. The constructor fills the lists, builds the pages and registers a load and a save
 * function per control with the base class. ActivatePage runs the loads once, edits mark their
 * binding as changed, and SavePage writes back when something was modified. Both check lists rely
 * on row i matching flag i.
 */
#include "SickListSettingsFrame.h"

#include "ControlHelpers.h"
#include "ExtendSettings.h"
#include "HelpService.h"
#include "SickListFrames.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qor {

// The order here is the storage order of "Mandatory". It differs from ExtendPointItems: index 1 is
// "Diagnoskod" in this list but "2. Diagnos" in the other, so flags of one list must not be
// applied to the other.
QStringList MandatoryItems()
{
    return {QStringLiteral("Diagnos"),
            QStringLiteral("Diagnoskod"),
            QStringLiteral("Anamnes"),
            QStringLiteral("Status"),
            QStringLiteral("Status - uppgifter baseras på"),
            QStringLiteral("Begränsning av arbetsförmåga"),
            QStringLiteral("Rehabilitering"),
            QStringLiteral("Arbetsstatus"),
            QStringLiteral("Nedsatt arbetsförmåga"),
            QStringLiteral("Aktivitetsbegränsning"),
            QStringLiteral("Prognos"),
            QStringLiteral("Resor & Kontakt med FK"),
            QStringLiteral("Övrigt")};
}

TZVSickListSettingsFrame::TZVSickListSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_cxlbMandatory(Named(new QListWidget(this), QStringLiteral("cxlbMandatory"))),
      m_cxlbExtendCopy(Named(new QListWidget(this), QStringLiteral("cxlbExtendCopy"))),
      m_chkCompressedView(
          Named(new QCheckBox(QStringLiteral("Endast ifyllda fält vid Visa"), this), QStringLiteral("chkCompressedView"))),
      m_pages(new QStackedWidget(this))
{
    SetModuleId(TModuleID::miSickList);
    SetCaption(tr("Sickleave (SV)"));
    SetHelpContext(this, kHelpContext);
    SetSubPageCount(2);
    // The rows must exist before any load runs, since SetCheckedItems only touches rows that are
    // present.
    FillCheckList(*m_cxlbMandatory, MandatoryItems());
    FillCheckList(*m_cxlbExtendCopy, ExtendPointItems());
    // The stack numbers its pages in the order they are added. General must come first and Extend
    // second to match kGeneralPage and kExtendPage, because SelectSubPage passes its index
    // straight on to the stack.
    m_pages->addWidget(GeneralPage());
    m_pages->addWidget(ExtendPage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    BindList(m_cxlbMandatory, &TZVSickListSettings::GetMandatory, &TZVSickListSettings::SetMandatory);
    BindList(m_cxlbExtendCopy, &TZVSickListSettings::GetSettingsExtend, &TZVSickListSettings::SetSettingsExtend);
    BindSetting([this] { m_chkCompressedView->setChecked(Settings().GetCompressedView()); },
                [this] { Settings().SetCompressedView(m_chkCompressedView->isChecked()); })
        .ChangedBy(m_chkCompressedView, &QCheckBox::toggled);
}

QWidget* TZVSickListSettingsFrame::GeneralPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Obligatoriska fält i sjukintyget"), page));
    // The list was created as a child of the frame; moving it into the page lets the stack show
    // and hide it together with that page.
    m_cxlbMandatory->setParent(page);
    layout->addWidget(m_cxlbMandatory);
    auto* note = new QLabel(QStringLiteral("OBS!!! Diagnos t.o.m Rehabilitering är inte obligatoriska fält om punkt 1. "
                                           "\"Avstängning på grund av smitta\" är förkryssad"),
                            page);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_chkCompressedView->setParent(page);
    layout->addWidget(m_chkCompressedView);
    return page;
}

QWidget* TZVSickListSettingsFrame::ExtendPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Ange fält att kopiera vid förlängning av sjukintyg"), page));
    m_cxlbExtendCopy->setParent(page);
    layout->addWidget(m_cxlbExtendCopy);
    return page;
}

// Builds a new wrapper around the session's settings folder on each call, so a load or save looks
// the folder up when it runs. The session's frame data must already hold a settings tree.
TZVSickListSettings TZVSickListSettingsFrame::Settings() const
{
    return TZVSickListSettings(SickListSettingsRoot(*SessionFrameData().Settings()));
}

// Member pointers let one function serve both lists. The lambdas run later, at load and at save,
// and use the list through the captured pointer, so the list has to live as long as its binding.
void TZVSickListSettingsFrame::BindList(QListWidget* list, TFlagsGetter get, TFlagsSetter set)
{
    BindSetting([this, list, get] { SetCheckedItems(*list, (Settings().*get)()); },
                [this, list, set] {
                    TZVSickListSettings settings = Settings();
                    (settings.*set)(CheckedItems(*list));
                })
        .ChangedBy(list, &QListWidget::itemChanged);
}

QString TZVSickListSettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case kGeneralPage:
        return tr("General");
    case kExtendPage:
        return tr("Extend");
    default:
        return {};
    }
}

void TZVSickListSettingsFrame::SelectSubPage(int index)
{
    // The base class receives the index even when it is unknown here, while the stack moves only
    // for the two known pages. With page 1 showing, index 5 leaves page 1 in place.
    TZVSettingsFrame::SelectSubPage(index);
    if (index == kGeneralPage || index == kExtendPage)
        m_pages->setCurrentIndex(index);
}

int TZVSickListSettingsFrame::CurrentSubPage() const
{
    return m_pages->currentIndex();
}

void TZVSickListSettingsFrame::ActivatePage()
{
    // Loading happens once. A second load on returning to the page would overwrite edits the user
    // has not saved yet.
    if (IsLoaded())
        return;
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVSickListSettingsFrame::SavePage()
{
    // An untouched page writes nothing, so keys that were missing stay missing and go on reading
    // as their defaults.
    if (IsModified())
        SaveBoundSettings();
}

bool RegisterSickListSettingsPage()
{
    SickListFrameMakers::SetClass<TZVSickListSettingsFrame>(TSickListFrame::Settings);
    return true;
}

} // namespace qor

/*
 * Builds the settings page of the communication module: three default headings, two send
 * confirmations and a default casebook. Each control is bound to a load function, a save function
 * and the signal that marks it as changed; ActivatePage triggers the loading and SavePage the
 * saving. Values pass through a settings object made anew for each access, while headings and
 * casebooks come from the facade and need a session.
 */
#include "CommunicationSettingsFrame.h"

#include "CommunicationFacade.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "FacadeProxy.h"
#include "HelpContext.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kSettingsHelpContext = 112004;

// Without frame data the root is null, and the settings constructor answers that with an
// Exception.
TZVCommunicationSettings ModuleSettings()
{
    TZVFrameData* frameData = FrameData();
    return TZVCommunicationSettings(frameData ? frameData->Settings() : nullptr);
}

} // namespace

// The constructor only creates controls and binds them. The heading groups add themselves to the
// layout as they are made; the confirmation and casebook groups follow at the end, which sets the
// order on the page.
TZVCommunicationSettingsFrame::TZVCommunicationSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miCommunication);
    SetCaption(tr("Communication"));
    SetHelpContext(this, kSettingsHelpContext);

    auto* layout = new QVBoxLayout(this);
    // The two member pointers must belong to the same setting, or the page would show one value
    // and save another.
    AddHeadingChoice(layout, QStringLiteral("cmbHeading"), tr("Default document headline"),
                     &TZVCommunicationSettings::GetDefaDocHeader, &TZVCommunicationSettings::SetDefaDocHeader);
    AddHeadingChoice(layout, QStringLiteral("cmbRadResHead"), tr("Default Radiology result headline"),
                     &TZVCommunicationSettings::GetDefaRadResHeader, &TZVCommunicationSettings::SetDefaRadResHeader);
    AddHeadingChoice(layout, QStringLiteral("cmbGenRefHead"), tr("Default General referral headline"),
                     &TZVCommunicationSettings::GetDefaGenRefHeader, &TZVCommunicationSettings::SetDefaGenRefHeader);

    auto* confirmBox = new QGroupBox(tr("Confirmation on sending message"), this);
    confirmBox->setObjectName(QStringLiteral("grpConfirm"));
    auto* confirmLayout = new QVBoxLayout(confirmBox);
    AddConfirmation(confirmLayout, QStringLiteral("cbxConfOutBox"), tr("When message sent"),
                    &TZVCommunicationSettings::GetConfOutBox, &TZVCommunicationSettings::SetConfOutBox);
    AddConfirmation(confirmLayout, QStringLiteral("cbxConfToSend"), tr("When added to 'To send' list"),
                    &TZVCommunicationSettings::GetConfToSend, &TZVCommunicationSettings::SetConfToSend);

    auto* casebookBox = new QGroupBox(tr("Default CaseBook"), this);
    casebookBox->setObjectName(QStringLiteral("grpCaseBook"));
    auto* casebookLayout = new QVBoxLayout(casebookBox);
    auto* casebooks = new QComboBox(casebookBox);
    casebooks->setObjectName(QStringLiteral("cmbQorCaseBook"));
    casebookLayout->addWidget(casebooks);
    BindSetting([casebooks] { LoadCasebooks(*casebooks); },
                [casebooks] {
                    // With no item selected currentData() is invalid and toInt() would give 0,
                    // which would be stored as a casebook. Skipping the write keeps the stored id,
                    // for instance one the user's list no longer offers.
                    if (casebooks->currentIndex() >= 0)
                        ModuleSettings().SetDefaCaseBook(casebooks->currentData().toInt());
                })
        .ChangedBy(casebooks, &QComboBox::currentIndexChanged);

    layout->addWidget(confirmBox);
    layout->addWidget(casebookBox);
    layout->addStretch();
}

void TZVCommunicationSettingsFrame::LoadCasebooks(QComboBox& casebooks)
{
    // Emptied first, so that a repeated load does not list the casebooks twice.
    casebooks.clear();
    // The blank item lets the user go back to no default: choosing it saves -1.
    casebooks.addItem(QString(), -1);
    TZVFrameData* frameData = FrameData();
    if (frameData && frameData->InSession()) {
        // Each BeginWait needs its EndWait, so the failing path ends the wait as well before it
        // passes the exception on.
        frameData->BeginWait();
        std::unique_ptr<DataSet> rows;
        try {
            rows = FacadeProxy::Call(frameData->Facade(), CommunicationFacade::GetUserCasebooks, frameData->UnitID(),
                                     frameData->LoginUser().DataID());
        } catch (...) {
            frameData->EndWait();
            throw;
        }
        frameData->EndWait();
        // Only casebooks with exactly the filing access level are offered, as the default is used
        // for filing messages.
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("AccessType")).AsInteger() == kFileAccessLevel)
                casebooks.addItem(rows->FieldByName(QStringLiteral("Name")).AsString(),
                                  rows->FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
    }
    const int chosen = ModuleSettings().GetDefaCaseBook();
    // The index is set even for "none", because a combo box selects its first item by itself when
    // it is filled. A stored 12 that is not among the items makes findData return -1, so nothing
    // is selected.
    casebooks.setCurrentIndex(chosen >= 0 ? casebooks.findData(chosen) : -1);
}

// The three heading choices share this list, so loading the page asks the facade once and not per
// combo box.
const QList<std::pair<QString, int>>& TZVCommunicationSettingsFrame::Headings()
{
    if (m_headings)
        return *m_headings;
    // Created before the session check, so that the early return has an empty list to refer to.
    m_headings.emplace();
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->InSession())
        return *m_headings;
    const auto rows = FacadeProxy::Call(frameData->Facade(), DocumentFacade::GetHeadings);
    // Inactive headings are left out; a stored default that has become inactive therefore shows as
    // no selection.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(DocumentFacade::Fields::kActive).AsBoolean())
            m_headings->append({rows->FieldByName(DocumentFacade::Fields::kTermName).AsString(),
                                rows->FieldByName(DocumentFacade::Fields::kTermId).AsInteger()});
    return *m_headings;
}

// The bound functions outlive this call, so they capture the member pointers and the combo box
// pointer by value. The combo box belongs to its group box, and that to the page.
void TZVCommunicationSettingsFrame::AddHeadingChoice(QVBoxLayout* layout, const QString& name, const QString& caption,
                                                     int (TZVCommunicationSettings::*read)() const,
                                                     void (TZVCommunicationSettings::*write)(int))
{
    auto* box = new QGroupBox(caption, this);
    auto* boxLayout = new QVBoxLayout(box);
    auto* headings = new QComboBox(box);
    headings->setObjectName(name);
    boxLayout->addWidget(headings);
    layout->addWidget(box);
    BindSetting(
        [this, headings, read] {
            headings->clear();
            for (const auto& [text, termId] : Headings())
                headings->addItem(text, termId);
            const int chosen = (ModuleSettings().*read)();
            headings->setCurrentIndex(chosen >= 0 ? headings->findData(chosen) : -1);
        },
        [headings, write] {
            // As with the casebooks, no selection means no write, so a stored heading that is not
            // listed survives a save.
            if (headings->currentIndex() < 0)
                return;
            TZVCommunicationSettings settings = ModuleSettings();
            (settings.*write)(headings->currentData().toInt());
        })
        .ChangedBy(headings, &QComboBox::currentIndexChanged);
}

void TZVCommunicationSettingsFrame::AddConfirmation(QVBoxLayout* layout, const QString& name, const QString& text,
                                                    bool (TZVCommunicationSettings::*read)() const,
                                                    void (TZVCommunicationSettings::*write)(bool))
{
    // The parent is the widget the layout is installed on, so the layout must already belong to
    // its group box when it is passed in.
    auto* check = new QCheckBox(text, layout->parentWidget());
    check->setObjectName(name);
    layout->addWidget(check);
    // A check box has no "none" state, so its save function needs no guard and writes either
    // value.
    BindSetting([check, read] { check->setChecked((ModuleSettings().*read)()); },
                [check, write] {
                    TZVCommunicationSettings settings = ModuleSettings();
                    (settings.*write)(check->isChecked());
                })
        .ChangedBy(check, &QCheckBox::toggled);
}

void TZVCommunicationSettingsFrame::SavePage()
{
    SaveBoundSettings();
}

// Loads only while nothing is loaded yet: returning to the page must not replace edits that are
// still unsaved with the stored values.
void TZVCommunicationSettingsFrame::ActivatePage()
{
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

} // namespace qor

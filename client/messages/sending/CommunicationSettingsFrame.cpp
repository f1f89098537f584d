/*
 * Binds each control of the page to its setting with a pair of functions, one that loads the
 * control and one that writes it back, and names the signal that marks it changed. The first
 * activation runs the loaders, and saving leaves it to the base class to run the writers. Both
 * kinds reach the settings through ModuleSettings at the moment they run.
 */
#include "CommunicationSettingsFrame.h"

#include "CommunicationFacade.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// Built anew at each use, so the bound functions never hold on to a settings pointer between
// calls. Without frame data it is built on null.
TZVCommunicationSettings ModuleSettings()
{
    TZVFrameData* frameData = FrameData();
    return TZVCommunicationSettings(frameData ? frameData->Settings() : nullptr);
}

} // namespace

TZVCommunicationSettingsFrame::TZVCommunicationSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miCommunication);
    SetCaption(tr("Communication"));

    auto* confirmBox = new QGroupBox(tr("Confirm"), this);
    confirmBox->setObjectName(QStringLiteral("grpConfirm"));
    auto* confirmLayout = new QVBoxLayout(confirmBox);
    AddConfirmation(confirmLayout, QStringLiteral("chkConfOutBox"), tr("When message sent"),
                    &TZVCommunicationSettings::GetConfOutBox, &TZVCommunicationSettings::SetConfOutBox);
    AddConfirmation(confirmLayout, QStringLiteral("chkConfToSend"), tr("When added to 'To send' list"),
                    &TZVCommunicationSettings::GetConfToSend, &TZVCommunicationSettings::SetConfToSend);

    auto* casebookBox = new QGroupBox(tr("Default CaseBook"), this);
    casebookBox->setObjectName(QStringLiteral("grpCaseBook"));
    auto* casebookLayout = new QVBoxLayout(casebookBox);
    auto* casebooks = new QComboBox(casebookBox);
    casebooks->setObjectName(QStringLiteral("cmbQorCaseBook"));
    casebookLayout->addWidget(casebooks);
    BindSetting([casebooks] { LoadCasebooks(*casebooks); },
                [casebooks] {
                    // Index -1 means nothing is selected, as when the saved casebook is not in the
                    // list; the saved value is then left alone. The empty item has index 0 and is
                    // written as -1.
                    if (casebooks->currentIndex() >= 0)
                        ModuleSettings().SetDefaCaseBook(casebooks->currentData().toInt());
                })
        .ChangedBy(casebooks, &QComboBox::currentIndexChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(confirmBox);
    layout->addWidget(casebookBox);
    layout->addStretch();
}

// Without a session the list holds the empty item alone.
void TZVCommunicationSettingsFrame::LoadCasebooks(QComboBox& casebooks)
{
    casebooks.clear();
    casebooks.addItem(QString(), -1);
    TZVFrameData* frameData = FrameData();
    if (frameData && frameData->InSession()) {
        frameData->BeginWait();
        std::unique_ptr<DataSet> rows;
        // BeginWait must be matched by one EndWait on either path, so a failed call ends the wait
        // before the error is passed on.
        try {
            rows = FacadeProxy::Call(frameData->Facade(), CommunicationFacade::GetUserCasebooks, frameData->UnitID(),
                                     frameData->LoginUser().DataID());
        } catch (...) {
            frameData->EndWait();
            throw;
        }
        frameData->EndWait();
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("AccessType")).AsInteger() == kFileAccessLevel)
                casebooks.addItem(rows->FieldByName(QStringLiteral("Name")).AsString(),
                                  rows->FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
    }
    const int chosen = ModuleSettings().GetDefaCaseBook();
    // Qt selects the first item added to an empty combo box, so the index is set in either case. A
    // saved 12 with only 5 and 9 listed gives -1 from findData, hence no selection, and so does a
    // negative saved value.
    casebooks.setCurrentIndex(chosen >= 0 ? casebooks.findData(chosen) : -1);
}

// The member pointers let one function serve both confirmations; they are applied to whatever
// settings object is current when the box is loaded or saved.
void TZVCommunicationSettingsFrame::AddConfirmation(QVBoxLayout* layout, const QString& name, const QString& text,
                                                    bool (TZVCommunicationSettings::*read)() const,
                                                    void (TZVCommunicationSettings::*write)(bool))
{
    auto* check = new QCheckBox(text, layout->parentWidget());
    check->setObjectName(name);
    layout->addWidget(check);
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

void TZVCommunicationSettingsFrame::ActivatePage()
{
    // Loaded once only: doing it again when the user returns to the page would replace choices not
    // yet saved.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

} // namespace qor

#pragma once

#include "CommunicationSettings.h"
#include "ZVSettingsFrame.h"

#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace qor {

// The communication module's page of the settings dialog: the headings received documents
// (cmbHeading), radiology results (cmbRadResHead) and general referrals (cmbGenRefHead) are
// filed under by default (the active headings, with a session), whether a send is confirmed to
// the user, "When message sent" (cbxConfOutBox) and "When added to 'To send' list"
// (cbxConfToSend), and the casebook type received messages are filed into by default
// (cmbQorCaseBook: an empty item, -1, and the casebooks the user may write to, with a session). Saving writes only what
// the user changed since the page was loaded; a casebook list without a selection writes
// nothing.
class TZVCommunicationSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    // Caption "Communication", module miCommunication.
    explicit TZVCommunicationSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void SavePage() override;
    void CancelPage() override {}
    // The first time: loads the values from the module's settings and clears every change mark.
    void ActivatePage() override;

private:
    // The unit's casebook types of access level 3 for the logged-in user.
    static constexpr int kFileAccessLevel = 3;
    static void LoadCasebooks(QComboBox& casebooks);

    // The active headings (text, term id), read once.
    const QList<std::pair<QString, int>>& Headings();
    // A list of the headings bound to its setting; no selection leaves the setting as it is.
    void AddHeadingChoice(QVBoxLayout* layout, const QString& name, const QString& caption,
                          int (TZVCommunicationSettings::*read)() const, void (TZVCommunicationSettings::*write)(int));
    // A check box of the confirmations bound to its setting.
    void AddConfirmation(QVBoxLayout* layout, const QString& name, const QString& text,
                         bool (TZVCommunicationSettings::*read)() const, void (TZVCommunicationSettings::*write)(bool));

    std::optional<QList<std::pair<QString, int>>> m_headings;
};

} // namespace qor

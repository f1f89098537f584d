#pragma once

#include "FacadeOp.h"
#include "SickListCertificateFields.h"
#include "ZVButtonsToolFrame.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace qor {

class TfrmNotatInfo;
class TZVDropDownMonthCalendar;
class TSickListEditForm;
class TSickListMemo;

// "New Sickleave (SV)" / "Edit Sickleave (SV)" / "Extend Sickleave (SV)": a sick-leave
// certificate written on the paper form's pages, checked, stored, signed and sent. Extending
// copies the chosen points of an earlier certificate into a new row and continues its period.
class TfrmSickListEdit2007 : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 14002;

    explicit TfrmSickListEdit2007(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmSickListEdit2007() override;

    void InitializeFrame() override;
    // Checks, stores and, when asked, sends the certificate; false when nothing was stored.
    bool Save() override;
    // The certificate on the screen, checked, as the form "SickList_Form1".
    void Print() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void HandleEscape(bool& handled) override;

    // The checks before saving and printing; a refusal is shown and its field focused.
    bool ValidateCertificate();
    void SaveClicked();
    // An unchanged certificate's shown version is signed, a changed one saved with the signer.
    void SignClicked();

    TSickListEditForm& Form() const { return *m_form; }
    TfrmNotatInfo& NoteInfo() const { return *m_strip; }
    int DataRowID() const { return m_dataRowId; }
    bool ExtendMode() const { return m_extendMode; }
    const TSickListFlags& CopyFlags() const { return m_copyFlags; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyOpenCommand();
    void LoadRow(int dataRowId, int version);
    void NewRow();
    // The extend dialog on the copy flags; true, with the flags taken, on OK.
    bool AskExtendSections();
    void VersionSelected();
    void SignRow();
    void LoadCertificate(const QString& xmlData);
    QString BuildCertificate();
    void WriteRow(bool sign);
    void WritePartyFields();
    // Stored; asks for and runs the send the user wanted.
    void SendStored(bool sendWanted);
    bool ConfirmSend() const;
    bool SendRequested() const;
    void ChangedData(QWidget* control);
    void ChangedPeriod(int index, bool toDate);
    // An empty date's calendar opens on the party's working date.
    void InitDatePopup(TZVDropDownMonthCalendar* date);
    bool CheckMemoLimits(TSickListMemo& memo);
    bool CheckEditLength(QLineEdit& edit);
    bool CheckMemoLength(TSickListMemo& memo);
    bool CanSendCertificate();
    int GetSentVersionState(int dataRowId, int version);
    void UpdateButtons() override;
    // Tab and Shift+Tab across the pages: past a page's last field to the next page, back from a
    // page's first field to the last field of the page before; true when it moved the focus.
    bool TabKey(QObject* watched, bool shift);

    TfrmNotatInfo* m_strip;
    TSickListEditForm* m_form;
    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QCheckBox* m_cbSend;
    FacadeDataSet m_row;
    FacadeDataSet m_receivers;
    int m_dataRowId = -1;
    int m_rowVersion = 0;
    bool m_extendMode = false;
    bool m_signOnSave = false;
    bool m_closeAtOnce = false;
    int m_sentState = 0;
    TSickListFlags m_copyFlags{};
    TSickListFlags m_mandatoryFlags{};
};

// Installs the editor as the module's frame for new, extended and edited certificates; true once
// done.
bool RegisterSickListEditFrames();

} // namespace qor

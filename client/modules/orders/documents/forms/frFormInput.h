#pragma once

#include "frDocBase.h"

#include <memory>

namespace qor {

class TZVParty;
class TZVReport;
class TZVReportManager;
class TfrZVDocForm;

// The form part of the document editor: a document form filled in on screen. It fetches the
// form's layout, lets the form input engine lay input controls over it and saves the typed
// values as AttachmentData beside two archives of the filled form (for the screen and for
// printing) packed into one multi-part stream. A stored form is rebuilt from the current form
// definition and the stored values; the stored archives are never read back here.
class TFormInput : public TDocFrame {
    Q_OBJECT

public:
    static constexpr const char* kReportItemName = "Document_Form";

    explicit TFormInput(QWidget* owner);
    ~TFormInput() override;

    void SetParty(TZVParty* party) { m_party = party; }
    // False for a new form, true for one opened from a stored attachment.
    void SetHasStoredValues(bool value) { m_hasStoredValues = value; }
    // Builds the form of that definition with the stored values (empty: none); false when the
    // definition does not exist or is empty. Stored values that are no AttachmentData throw.
    bool LoadForm(int docFormId, const QString& attachmentData);
    // Shows the name in the engine's name edit; the editor hears of it.
    void SetFormName(const QString& name);
    // The editor's address action, then the data fields show their current values again.
    void DoAddress();

    int DocFormId() const { return m_docFormId; }
    QString FormName() const { return m_formName; }
    TfrZVDocForm& Form() const { return *m_form; }

    bool FillsClientArea() override { return true; }
    void Print() override;
    bool HasOwnPrint() const override { return true; }
    QString GetFileExtension() const override { return QStringLiteral("raf"); }
    // A form part is saved every time its document is.
    bool IsModified() const override { return true; }
    void SaveToStreamNamed(QIODevice& stream, QString& data) override;
    void FramePlaced() override;
    int GetDocFormID() const override { return m_docFormId; }

protected:
    QWidget* MainControl() const override;

private:
    // DocumentInfo.Printing tells the layout whether a print is being made.
    void SetPrinting(bool printing);
    QByteArray Archive();

    TfrZVDocForm* m_form;
    std::unique_ptr<TZVReportManager> m_reportManager;
    std::unique_ptr<TZVReport> m_report;
    TZVParty* m_party = nullptr;
    bool m_hasStoredValues = false;
    bool m_nameAnnounced = false;
    int m_docFormId = 0;
    QString m_formName;
};

} // namespace qor

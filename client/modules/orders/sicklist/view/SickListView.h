#pragma once

#include "ZVToolFrame.h"

class QPagedPaintDevice;
class QTextBrowser;
class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;
class TZVSickListData;

// The read-only view of one version of a certificate: the record's header, the certificate
// rendered by the style sheet its CertificateVersion names (full or compressed), its comment and
// a "Deleted" mark, and the note strip with the record's versions. Signs the version shown,
// opens the editor, starts an extension and prints.
class TfrmSickListView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 14004;
    static inline const QString kDocumentName = QStringLiteral("MEDICINSKT UNDERLAG");

    explicit TfrmSickListView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    // The print dialog, then PrintTo on the printer chosen.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    // Loads that version (-1 the newest) and renders it; facade and parse errors pass.
    void LoadCertificate(int dataRowId, int version);
    // Renders the kept certificate again; XmlError for a text that does not parse.
    void RenderCertificate();
    // The page with the patient, care provider and unit above it, under the document name; the
    // page shown stays as it is.
    void PrintTo(QPagedPaintDevice& device) const;
    // What PrintTo prints: the header naming the patient by personal id and name, then the page.
    QString PrintedHtml() const;
    void SignCertificate();
    void ToggleCompressed();

    bool IsCompressed() const { return m_compressed; }
    int VersionShown() const { return m_version; }
    QTextBrowser& Browser() const { return *m_browser; }
    TfrmNotatInfo& Strip() const { return *m_strip; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    QToolButton& Button(const QString& name) const;

    // CompressedView of the module's user item.
    void LoadUserSettings(TRegItem& item) override;

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVSickListData& Module() const;
    void UpdateToggleCaption();
    void UpdateToolBar();
    // Closes the view and opens the editor on the certificate: to edit it, or to extend it.
    void OpenEditor(bool extend);

    TfrmDataRowPreViewRich* m_preview;
    QTextBrowser* m_browser;
    TfrmNotatInfo* m_strip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    QToolButton* m_btnExtend;
    QToolButton* m_btnToggleView;
    int m_dataRowId = -1;
    int m_version = -1;
    bool m_compressed = false;
    bool m_deleted = false;
    QString m_certificateVersion;
    QString m_xmlData;
    QString m_comment;
};

// Installs the view as the sick-leave module's view frame; true once done.
bool RegisterSickListViewFrame();

} // namespace qor

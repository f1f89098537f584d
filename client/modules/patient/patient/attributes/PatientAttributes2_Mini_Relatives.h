#pragma once

#include "PatientAttributesMiniFrame.h"

#include <memory>

class QTextBrowser;
class QUrl;

namespace qor {

class TPatCodeNumber;

// The relatives mini panel (variant "1"): the living relatives of the party's patient in a
// two-column table of the rich view, each with its type, custody, name and phones, as many as
// the view's lines hold. A relative who is a registered patient is a link to that patient's
// casebook.
class TfrmPatientAttributes2MiniRelatives : public TPatientAttributesMiniFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104018;
    static constexpr int kLineHeight = 16;

    // Caption "Relatives", 401 x 96.
    explicit TfrmPatientAttributes2MiniRelatives(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPatientAttributes2MiniRelatives() override;

    QTextBrowser& RichView() const { return *m_richView; }

    void LoadData() override;
    void RefreshData() override;
    // Shows the relatives again for PatientAttributesNotify::kRelatives.
    void DoModuleNotify(int value) override;
    // Opens the casebook of the patient whose id the link carries.
    void RichView1Jump(int id);

private:
    void ShowRelatives();
    void OnAnchorClicked(const QUrl& href);

    QTextBrowser* m_richView;
    // Its own definitions, loaded the first time a relative is looked up.
    std::unique_ptr<TPatCodeNumber> m_codeNumbers;
};

} // namespace qor

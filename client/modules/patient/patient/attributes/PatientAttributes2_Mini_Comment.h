#pragma once

#include "PatientAttributesMiniFrame.h"

class QTextBrowser;

namespace qor {

// The mini panel "5": the party's patient's comment as one paragraph, cut after the last word
// that fits the view and followed by "more..." when it is longer.
class TfrmPatientAttributes2MiniComment : public TPatientAttributesMiniFrame {
    Q_OBJECT

public:
    static constexpr int kViewHelpContext = 104016;

    // Caption "Patient comments", 401 x 96; RichView1 fills the panel.
    explicit TfrmPatientAttributes2MiniComment(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QTextBrowser& RichView1() const { return *m_view; }

    // Shows the comment.
    void LoadData() override;
    void RefreshData() override;
    // Shows the comment again on the comment notification.
    void DoModuleNotify(int value) override;

    // Clears RichView1's selection; the view's mouse moves come here.
    void RichView1MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowComment();
    void WriteParagraph(const QString& text);
    bool IsTallerThanView() const;
    void PlaceView();

    QTextBrowser* m_view = nullptr;
};

} // namespace qor

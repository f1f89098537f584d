#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVDiagnoseData;

// "View diagnosis": one diagnosis read-only by version; Print prints the card of the version
// shown. A click on the note strip or the paper focuses the frame.
class TfrmDiagnoseView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 2004;

    explicit TfrmDiagnoseView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void InitializeFrame() override;
    void Print() override;

    // "vsView:<DataRowID>:...": shows the newest version; any other view state shows nothing.
    void ApplyParams(const QString& paramText);

protected:
    // A click on the note strip or the paper gives the frame the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;
    QString EditCommand() const override;

private:
    TZVDiagnoseData& Module() const;
};

} // namespace qor

#pragma once

#include "TabOrderList.h"
#include "ZVBaseFormLoader.h"

namespace qor {

// Version 1 libraries: 8-bit texts; the library makes its form as a window of its own, which is
// moved into the panel, and names its record files itself. Tabbing through the form goes by
// the tab-order list; the library reports its focus with "DLL_FOCUS" and asks for its tab
// stops to be collected with "DLL_INIT". Always ready.
class TFormLoader_v1 final : public TZVBaseFormLoader {
    Q_OBJECT

public:
    explicit TFormLoader_v1(QWidget* panel);
    ~TFormLoader_v1() override;

    void LoadForm(int formIndex) override;
    void CloseForm() override;
    std::optional<QString> GetRecordName() override;
    std::unique_ptr<DataSet> GetXRecord(const QString& name) override;
    bool HandleMessage(QObject* target, QEvent* event) override;
    void AttachHost() override;

private:
    void InitTabOrder();
    void TrackFocus(QorMessageParam wParam, QorMessageParam lParam);

    QPointer<TTabOrderList> m_tabOrder;
    QPointer<QWidget> m_previousParent;
    bool m_sendingInit = false;
};

} // namespace qor

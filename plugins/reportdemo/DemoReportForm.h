#pragma once

#include "ReportPluginAbi.h"

#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

// The demo report's form: the patients born in a span of years, of one sex or all. It tells its
// host when a report can be made and reports its tool buttons' states.
class DemoReportForm final : public QWidget {
    Q_OBJECT

public:
    // host: where the form lives (versions 2 and 3) or the client's window (version 1).
    DemoReportForm(QWidget* host, bool childOfHost);

    int FromYear() const { return m_fromYear->value(); }
    int ToYear() const { return m_toYear->value(); }
    // "M", "F" or "A" for all.
    QString Sex() const;

    void ConnectButtonStates(void* context, QorButtonStateCallback callback);
    void Reset();
    void SwapYears();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F5 and Alt+R, passed on by the host, reset the form.
    bool event(QEvent* event) override;

private:
    void Changed();
    bool Ready() const { return FromYear() <= ToYear(); }

    QWidget* m_host;
    bool m_childOfHost;
    QSpinBox* m_fromYear;
    QSpinBox* m_toYear;
    QComboBox* m_sex;
    void* m_buttonContext = nullptr;
    QorButtonStateCallback m_buttonCallback = nullptr;
};

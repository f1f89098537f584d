#pragma once

#include "AccessLogKinds.h"
#include "ZVSlideFrame.h"

#include <QDate>
#include <QList>
#include <functional>
#include <memory>

class QRadioButton;
class QTableWidget;

namespace qor {

class DataSet;
class TZVDropDownMonthCalendar;

// The log overview: a read-only grid ("DBGrid1") of one log, its columns rebuilt at every
// refresh. In a casebook the slide panel chooses one of six logs (Panel1); in "My work" it shows
// the unit's printouts of the interval From-To (Panel2, from today minus 60 days to today at
// start); in any other container an empty grid without columns. Banded rows follow the session's
// colour schema.
class TfrmJournalAccessLogOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    using TFetch = std::function<std::unique_ptr<DataSet>(TAccessLogKind, const QDate& from, const QDate& to)>;

    explicit TfrmJournalAccessLogOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void SetFetch(TFetch fetch) { m_fetch = std::move(fetch); }

    QTableWidget* Grid() const { return m_grid; }
    QRadioButton* KindButton(TAccessLogKind kind) const;
    TZVDropDownMonthCalendar* DateFrom() const { return m_from; }
    TZVDropDownMonthCalendar* DateTo() const { return m_to; }

    // TZVFrame
    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override {}
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;

private:
    QWidget* BuildKinds();
    QWidget* BuildInterval();
    TAccessLogKind CheckedKind() const;
    void ShowLog(TAccessLogKind kind, const QDate& from, const QDate& to);
    void FillGrid(const TAccessLogLayout& layout, DataSet& log);

    TFetch m_fetch;
    QTableWidget* m_grid;
    QWidget* m_kinds = nullptr;
    QWidget* m_interval = nullptr;
    QList<std::pair<TAccessLogKind, QRadioButton*>> m_kindButtons;
    TZVDropDownMonthCalendar* m_from = nullptr;
    TZVDropDownMonthCalendar* m_to = nullptr;
};

} // namespace qor

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

class DataSet;

// The kinds of bar, each with its own colour setting.
enum class TGraphBarKind {
    CurrentContinuous = 0,
    ExpiredContinuous = 1,
    CurrentTemporary = 2,
    ExpiredTemporary = 3,
    CurrentWhenNecessary = 4,
    ExpiredWhenNecessary = 5,
};
// The number (1 to 6) of the "GrafBarColor" setting of the kind.
int GraphColorSetting(TGraphBarKind kind);

struct TGraphBar {
    int row = 0;
    TGraphBarKind kind = TGraphBarKind::CurrentContinuous;
    QDate start;
    QDate end;
    // The medication runs on beyond the drawn period.
    bool arrow = false;
    QString hint;
};

// What the editions' graphs do differently.
struct TMedicationGraphRules {
    // Days the chart runs on past its last day.
    int openEndDays = 31;
    // The axis ends with the last month whole; else at the open end, with as many months as
    // the period spans (30.4375 days each, rounded up).
    bool wholeMonths = true;
    // A row ending today is still current.
    bool currentOnItsEndDate = true;
    // The Boolean field of "when necessary" rows; empty where the edition has none.
    QString whenNecessaryField = QStringLiteral("WhenNecessary");
    // The dosage shown in the hint.
    QString dosageField = QStringLiteral("ShortDosage");
    // A blank Strength is shown as StrengthNum and StrengthUnit.
    bool strengthFromNumber = true;
    // The caption before the start date in the hint.
    const char* fromCaption = "From";
    // Months are named in full when zoomed in; else always by their short names.
    bool fullMonthNamesZoomed = true;
};

struct TGraphMonth {
    QDate start;
    int days = 0;
    // The month's left edge in days from the chart's left edge.
    int x = 0;
    // The year is named over every January and July.
    bool yearHeading = false;
};

// A patient's medication rows on a time line: one row per drug name (the names only grow while the
// graph lives, so a drug whose rows are gone keeps its row), one bar per medication row, whole
// months from the month of the first start to some days after the last day.
class TMedicationGraph {
public:
    static constexpr int kRowHeight = 18;
    static constexpr int kRowTop = 8;

    explicit TMedicationGraph(TMedicationGraphRules rules = {}) : m_rules(std::move(rules)) {}

    // Lays out the medication rows (GetMedications) as seen on today.
    void Build(DataSet& medications, const QDate& today);

    const TMedicationGraphRules& Rules() const { return m_rules; }
    const QStringList& Names() const { return m_names; }
    const QList<TGraphBar>& Bars() const { return m_bars; }
    const QList<TGraphMonth>& Months() const { return m_months; }
    bool HasAxis() const { return !m_months.isEmpty(); }
    QDate AxisStart() const { return m_axisStart; }
    QDate AxisEnd() const { return m_axisEnd; }
    QDate Today() const { return m_today; }

    // Pixel places at zoom 1 to 3 (pixels per day).
    int ChartWidth(int zoom) const;
    int ChartHeight() const;
    static int RowTop(int row) { return kRowHeight * row + kRowTop; }
    int BarLeft(const TGraphBar& bar, int zoom) const;
    int BarWidth(const TGraphBar& bar, int zoom) const;
    int TodayX(int zoom) const;

private:
    void AddBar(const DataSet& row, const QDate& openEnd);
    void BuildAxis(const QDate& first, const QDate& openEnd);
    QString HintOf(const DataSet& row, TGraphBarKind kind) const;
    QString StrengthText(const DataSet& row) const;

    TMedicationGraphRules m_rules;

    QStringList m_names;
    QList<TGraphBar> m_bars;
    QList<TGraphMonth> m_months;
    QDate m_axisStart;
    QDate m_axisEnd;
    QDate m_today;
};

} // namespace qor

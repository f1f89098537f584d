#pragma once

#include "CurrentAccounting.h"
#include "FacadeOp.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QTextBrowser;
class QTextDocument;
class QTreeWidget;

namespace qor {

class DataSet;

// An economy report written as rich text: the session report of one cash register session (its
// head, the summary of its balance, its event list, statistics by article and by item) or the
// period report of a module (head, statistics by article and by item). The statistics by item
// follow the item tree of the report's articles, whose rows the user ticks in "Edit item report";
// the ticked rows' articles become ArticleFilter for the payment list.
class TFrameGenericReport final : public QWidget {
    Q_OBJECT

public:
    struct TSetup {
        FacadeSession session;
        UserNameOfId userName; // of a user's person id
        QString loginUserName; // shown in the period report's head
    };
    // Prints the written report under its job title.
    using Printer = std::function<void(QTextDocument& report, const QString& title)>;

    explicit TFrameGenericReport(TSetup setup, QWidget* parent = nullptr);
    ~TFrameGenericReport() override;

    // Keeps the balance, the choices and the event list (not owned), loads the statistics' data
    // when reload is set and writes the report.
    void RunSessionReport(const TCurrentAccounting& accounting, bool reload, bool byArticle, bool byItem, bool showEvents,
                          bool showSummary, bool print, DataSet* events);
    // The module's report from fromDate to toDate under the caption: statistics by article and item.
    void RunPeriodReport(int ecModuleId, bool byArticle, bool byItem, bool print, const QDateTime& fromDate,
                         const QDateTime& toDate, const QString& caption);
    // Prints the text as it stands: one copy, collated, "Session report".
    void PrintReport();
    // By default the system's default printer with margins of 20 mm.
    void SetPrinter(Printer printer) { m_printer = std::move(printer); }

    const QList<int>& ArticleFilter() const { return m_articleFilter; }
    QTextBrowser& Report() const { return *m_report; }
    QTreeWidget& ItemTree() const { return *m_itemTree; }
    bool PeriodMode() const { return m_periodMode; }

private:
    struct TSums {
        qint64 count = 0;
        qint64 fee = 0;
        qint64 tax = 0;
    };
    class TWriter;

    void LoadSessionData(bool byArticle, bool byItem);
    void LoadPeriodData();
    // The item types without those of Type 1, then the tree of the report's articles.
    void BuildItemTree();
    // False when the user cancelled the item report dialog.
    bool ChooseReportItems();
    void RenderReport(bool print, bool showSummary, bool showEvents, bool byArticle, bool byItem);
    TSums SumsOf(const QList<int>& ecArticleIds) const;
    qint64 UserCash(int userId) const;

    TSetup m_setup;
    TCurrentAccounting m_accounting;
    bool m_periodMode = false;
    int m_ecModuleId = 0;
    QDateTime m_fromDate;
    QDateTime m_toDate;
    QString m_reportCaption;
    DataSet* m_events = nullptr;
    FacadeDataSet m_reportArticles;
    FacadeDataSet m_articleItems;
    FacadeDataSet m_itemTypes;
    QList<int> m_articleFilter;
    QTextBrowser* m_report;
    QTreeWidget* m_itemTree;
    Printer m_printer;
};

} // namespace qor

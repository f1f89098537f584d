#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;
class TZVPreViewSlide;

// "P&ending article" of the cash register view: the patient's article lines saved without payment,
// each row with its TrArticleID, ticked to be taken into the new payment or deleted. A row whose
// line the new payment holds can no longer be ticked.
class TEcPendingArticleList final : public QWidget {
    Q_OBJECT

public:
    enum TColumn { colDate, colArticle, colFee, colInit, colCompany, colFiller, colOtherPayer };

    explicit TEcPendingArticleList(QWidget* parent = nullptr);

    // The rows of GetPendingArticles; an article another party pays (PayingPart 1 in the module's
    // articles, when loaded) is marked "C"; the lines listed in taken are not to be ticked. The buttons are
    // enabled with rows.
    void ShowRows(DataSet& pending, DataSet* articles, const QList<int>& taken);
    // The TrArticleIDs taken: every ticked row that may be ticked, in list order, else the focused
    // row when it may be.
    QList<int> RowsToTake() const;
    // 1 for a line another party pays, else 0.
    int PayingPartOf(int trArticleId) const;
    // The line is in the new payment now.
    void MarkTaken(int trArticleId);
    // The line whose date "Edit date" changes: the focused row's, else the first ticked row's; 0
    // for none.
    int DateLine() const;
    // The line's ArticleDate as listed; invalid without one.
    QDate DateOf(int trArticleId) const;
    // The row of the line focused, and the list given the focus.
    void FocusLine(int trArticleId);

    // The preview of the focused line, while its slide is open: code and name, cash register unit
    // and fee, care provider, and with Claims the reimbursement and the claim.
    bool Claims = false;
    TZVPreViewSlide& PreviewSlide() const { return *m_previewSlide; }
    QTextBrowser& Preview() const { return *m_preview; }

    QTreeWidget& Grid() const { return *m_grid; }
    QPushButton& AddButton() const { return *m_add; }
    QPushButton& DeleteButton() const { return *m_delete; }
    QPushButton& EditDateButton() const { return *m_editDate; }
    // "Add to payment"; Enter and a double click, which register the payment then.
    std::function<void(bool registerAfter)> OnAddToPayment;
    // "Delete".
    std::function<void()> OnDelete;
    // "Edit date".
    std::function<void()> OnEditDate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the preview shows of a line.
    struct TPreviewLine {
        QString Code;
        QString Name;
        QString EcUnitName;
        QString OwnedByName;
        qint64 Fee = 0;
        qint64 Compensation = 0;
    };
    QTreeWidgetItem* RowOf(int trArticleId) const;
    static bool MayBeTaken(const QTreeWidgetItem& row);
    void ShowPreview();

    QTreeWidget* m_grid;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_editDate;
    TZVPreViewSlide* m_previewSlide;
    QTextBrowser* m_preview;
    QHash<int, TPreviewLine> m_previewLines;
};

} // namespace qor

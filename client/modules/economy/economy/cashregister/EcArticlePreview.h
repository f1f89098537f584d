#pragma once

#include "PreViewSlide.h"

#include <QList>
#include <QString>

#include <functional>

class QTextBrowser;

namespace qor {

class DataSet;

// One cell of a preview table; an amount stands right aligned.
struct TPreviewCell {
    QString Text;
    bool Right = false;

    bool operator==(const TPreviewCell&) const = default;
};
using TPreviewRow = QList<TPreviewCell>;

// An article's items (rows of GetEcArticleItemPrices, in their order): each with the name of its
// item type (from items, GetEcItems), its name and its fee.
QList<TPreviewRow> ArticlePreviewRows(DataSet& articleItems, DataSet& items, int ecArticleId);
// The parts of a combined article (rows of FillStructureArticleDefinition, in their order): each
// with its article's id and name (0 and empty for an article not among articles), followed by its
// article's items with their names and fees.
QList<TPreviewRow> CombinedArticlePreviewRows(DataSet& parts, DataSet& articles, DataSet& articleItems, int ecStructureArticleId);

// The preview slide under a list ("PreViewSlide" + name, its view "RichViewPreview" + name),
// minimised when made: open, it shows the table of the list's current row in the info colour,
// without borders or spacing, as high as the table (and extraHeight more) up to the slide's share
// of its owner. Open or opened, the rows are asked at once and on every Refresh.
class TEcListPreview final : public TZVPreViewSlide {
    Q_OBJECT

public:
    TEcListPreview(QWidget* owner, const QString& name, std::function<QList<TPreviewRow>()> rows, int extraHeight = 0);

    bool IsOpen() const { return !IsMiniMized(); }
    void SetOpen(bool open) { Button()->SetMiniMized(!open); }
    // The current row's table again, while open.
    void Refresh();
    QTextBrowser& View() const { return *m_view; }

protected:
    // The owner's resize sets the slide's share again, the view's new width the table's height.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToTable();

    std::function<QList<TPreviewRow>()> m_rows;
    int m_extraHeight;
    QTextBrowser* m_view;
};

} // namespace qor

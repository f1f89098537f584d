#pragma once

#include "ZVDataRowMiniFrame.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QTextBrowser;
class QTextDocument;

namespace qor {

class DataSet;
class RichStyleSheet;

// One line of the mini panel: a casebook's name or a line of its summary.
struct TSummaryLine {
    QString text;
    bool heading = false;
    bool operator==(const TSummaryLine&) const = default;
};

// The summaries' lines: those of the casebook type first, each under its casebook's name, then
// those of the other casebook types in the rows' order.
QList<TSummaryLine> SummaryLines(DataSet& rows, int journalTypeId, const std::function<QString(int)>& caseBookName);

// Writes the lines (trimmed, a journal text paragraph each, headings in the sheet's title style,
// the rest in its keyword text style) into the document while it is no
// higher than maxHeight; the last line written is then shortened word by word from its end until
// the text fits, dropped when nothing of it is left, and `more` follows. Whether text was left out.
bool WriteSummaryLines(QTextDocument& document, const RichStyleSheet& sheet, const QList<TSummaryLine>& lines, qreal maxHeight,
                       const QString& more);

// The patient's summaries on the casebook's overview page: the open casebook type's first, cut to
// the panel's height with "more..." when text is left out.
class TfrmSummaryMini : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{300, 100};
    // The text ends at least this far above the view's bottom.
    static constexpr int kHeightReserve = 20;

    explicit TfrmSummaryMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QTextBrowser* RichView() const { return m_view; }

    // Facade errors pass out.
    void LoadData() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser* m_view;
};

} // namespace qor

#pragma once

#include "ZVStoredPosForm.h"

#include <QStringList>

class QListWidget;
class QToolButton;

namespace qor {

// "Select keywords": the keywords still available on the left (SrcList, sorted) and the chosen
// ones on the right (DstList, in the order chosen); ">", ">>", "<", "<<" and double clicks move
// them. The caller fills both lists, shows the dialog modally and takes Chosen() after OK.
class TFormJourEditKeywordFilter : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormJourEditKeywordFilter(QWidget* owner = nullptr);

    // Fills both lists and updates the buttons.
    void SetKeywords(const QStringList& available, const QStringList& chosen);
    QStringList Available() const;
    QStringList Chosen() const;

private:
    void MoveSelected(QListWidget& source, QListWidget& target);
    void MoveAll(QListWidget& source, QListWidget& target);
    void UpdateButtons();

    QListWidget* m_srcList;
    QListWidget* m_dstList;
    QToolButton* m_includeBtn;
    QToolButton* m_incAllBtn;
    QToolButton* m_excludeBtn;
    QToolButton* m_exAllBtn;
};

} // namespace qor

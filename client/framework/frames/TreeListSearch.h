#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace qor {

class TZVTreeList;

// Incremental search in one column of a tree list: the characters typed in quick succession
// (within the application's keyboard input interval) select the first row whose text in the
// column starts with them, without regard to case; a pause starts a new search.
class TTreeListSearch : public QObject {
public:
    TTreeListSearch(TZVTreeList& list, int column);

    // The text searched so far.
    const QString& Typed() const { return m_typed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Type(const QString& text);

    TZVTreeList& m_list;
    int m_column;
    QString m_typed;
    QDateTime m_lastKey;
};

} // namespace qor

#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qor {

class TdsTerm;

// The keyword chooser of the term pop-up: the keywords of the journal type, or of the whole
// catalogue with "Show all keywords", narrowed to the names that start with the search text.
// Up and Down move through the list while the search box keeps the focus; Enter or a double
// click chooses.
class TFrameTermPopup : public QWidget {
    Q_OBJECT
public:
    explicit TFrameTermPopup(QWidget* parent = nullptr);

    // The catalogues stay the caller's; journalTypeKeywords may be null. A keyword the journal
    // type's list lacks switches to the whole catalogue.
    void Init(TdsTerm& availableKeywords, TdsTerm* journalTypeKeywords, int termId, const QString& searchText);
    void ApplySearch();

    // The current row's term; 0 and empty without one.
    int CurrentTermID() const;
    QString CurrentTermName() const;

    QLineEdit& SearchBox() const { return *m_search; }
    QListWidget& Terms() const { return *m_terms; }
    QCheckBox& ShowAll() const { return *m_showAll; }

    // Every key in the search box or the list first; answering true swallows it.
    void SetKeyHandler(std::function<bool(QWidget*, QKeyEvent*)> handler) { m_keyHandler = std::move(handler); }

signals:
    void Chosen();
    void CurrentChanged();
    void CancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TdsTerm* ShownCatalogue() const;
    void Locate(int termId);

    QLineEdit* m_search;
    QListWidget* m_terms;
    QCheckBox* m_showAll;
    QPushButton* m_cancel;
    TdsTerm* m_available = nullptr;
    TdsTerm* m_journalType = nullptr;
    int m_termId = 0;
    std::function<bool(QWidget*, QKeyEvent*)> m_keyHandler;
};

} // namespace qor

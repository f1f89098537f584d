#pragma once

#include <QWidget>

#include <set>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qor {

class DataSet;

// The details of one health issue the editors show and change: issue type, debut, end, tracking
// mark and comment. Showing a row resets what was touched; Store writes only the details the user
// touched since, so an untouched tracking mark stays as stored (null on new issues).
class THealthIssueDetails : public QWidget {
    Q_OBJECT

public:
    explicit THealthIssueDetails(QWidget* parent = nullptr);

    // An empty first entry, then the active issue types (TermID, TermName, Active).
    void FillIssueTypes(DataSet& types);
    void Show(const DataSet& row);
    // Display only: no type, the debut given, no end, "Not on tracking", no comment.
    void Reset(const QString& debut = {});
    void Store(DataSet& row) const;

    QComboBox& IssueType() const { return *m_issueType; }
    QLineEdit& Debut() const { return *m_debut; }
    QLineEdit& Ended() const { return *m_ended; }
    QRadioButton& Public() const { return *m_public; }
    QPlainTextEdit& Comment() const { return *m_comment; }

signals:
    // The user changed a detail.
    void Edited();

private:
    enum class Detail { IssueType, Debut, Ended, Tracking, Comment };
    void Touch(Detail detail);
    void SelectIssueType(const DataSet& row);

    QComboBox* m_issueType;
    QLineEdit* m_debut;
    QLineEdit* m_ended;
    QRadioButton* m_notOnTracking;
    QRadioButton* m_public;
    QPlainTextEdit* m_comment;
    std::set<Detail> m_touched;
    bool m_showing = false;
};

} // namespace qor

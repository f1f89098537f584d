#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace qor {

// The strip above the lists of "New payment": the button that chooses the visit date and the
// label that shows it.
class TEcVisitDateStrip final : public QWidget {
    Q_OBJECT

public:
    explicit TEcVisitDateStrip(QWidget* parent = nullptr);

    // "Today" in the window text colour when the visit is today, else the visit date in the short
    // date format in the marking colour.
    void Show(const QDate& visitDate, const QDate& today);

    QLabel& Label() const { return *m_label; }
    QToolButton& Button() const { return *m_button; }
    // The button: the visit date to be chosen.
    std::function<void()> OnChooseDate;

private:
    QToolButton* m_button;
    QLabel* m_label;
};

} // namespace qor

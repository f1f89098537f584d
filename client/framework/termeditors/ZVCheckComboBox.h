#pragma once

#include <QComboBox>

namespace qor {

// A combo box with a fixed list that tells when the list closes.
class TZVComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    bool IsDroppedDown() const;
    void hidePopup() override;

signals:
    void OnCloseUp();
};

// A combo box whose list items are checked and unchecked in place (click or Space) while the list
// stays open. Each item has a description and an integer tag; the text shown is the checked
// descriptions in list order, joined by the delimiter.
class TZVCheckComboBox : public TZVComboBox {
    Q_OBJECT

public:
    explicit TZVCheckComboBox(QWidget* parent = nullptr);

    void SetDelimiter(const QString& delimiter);
    QString Delimiter() const { return m_delimiter; }

    void AddItem(const QString& description, int tag);
    QString Description(int index) const { return itemText(index); }
    int Tag(int index) const;
    bool IsChecked(int index) const;
    void SetChecked(int index, bool checked);
    QString Text() const;
    // What the closed list shows: Text, or the placeholder text while nothing is checked.
    QString DisplayText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggle(int index);

    QString m_delimiter = QStringLiteral(";");
};

} // namespace qor

/*
 * Builds a read-only help dialog from a static table, one group box for each table entry and a
 * two-column grid inside it. The table holds only source texts, and the constructor passes them
 * through tr() when a dialog is created. Adding a key or a group means changing the table alone,
 * as the layout loop takes its rows from it.
 */
#include "EcHotKeys.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

struct THotKey {
    const char* key;
    const char* description;
    // Puts the description one grid row lower than the key, still in the second column, for keys
    // whose label is itself a phrase.
    bool descriptionBelow = false;
};

struct THotKeyGroup {
    const char* caption;
    QList<THotKey> keys;
};

const THotKeyGroup kGroups[] = {
    {QT_TRANSLATE_NOOP("TFormHotKeys", "General"),
     {{QT_TRANSLATE_NOOP("TFormHotKeys", "Grey multiply:"),
       QT_TRANSLATE_NOOP("TFormHotKeys", "Toggle between article- and filter list")},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Esc:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Reset and move focus to article list")}}},
    {QT_TRANSLATE_NOOP("TFormHotKeys", "Article list"),
     {{QT_TRANSLATE_NOOP("TFormHotKeys", "Ins:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Add article to reciept")},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Grey plus:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Opens description")},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Grey minus:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Closes description")},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Return:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Add and proceed to check out")},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Search by name:"),
       QT_TRANSLATE_NOOP("TFormHotKeys", "Search by typing any part of the articles name"), true},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Search by id:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Search by typing the articles id"),
       true}}},
    {QT_TRANSLATE_NOOP("TFormHotKeys", "Filter list"),
     {{QT_TRANSLATE_NOOP("TFormHotKeys", "Return:"), QT_TRANSLATE_NOOP("TFormHotKeys", "Choose and proceed to next level")},
      {QT_TRANSLATE_NOOP("TFormHotKeys", "Backspace or\nnum pad comma:"),
       QT_TRANSLATE_NOOP("TFormHotKeys", "Back to previous level")}}},
};

} // namespace

TFormHotKeys::TFormHotKeys(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormHotKeys"));
    setWindowTitle(tr("Hot keys"));
    auto* layout = new QVBoxLayout(this);
    for (const THotKeyGroup& group : kGroups) {
        auto* box = new QGroupBox(tr(group.caption), this);
        auto* grid = new QGridLayout(box);
        // Rows are counted anew in each box. In the article list the first four keys take rows 0
        // to 3. "Search by name:" stands in row 4 with its description in row 5, and "Search by
        // id:" takes rows 6 and 7.
        int row = 0;
        for (const THotKey& key : group.keys) {
            grid->addWidget(new QLabel(tr(key.key), box), row, 0, Qt::AlignTop);
            if (key.descriptionBelow)
                ++row;
            grid->addWidget(new QLabel(tr(key.description), box), row, 1);
            ++row;
        }
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace qor

#include "CommunicationFilters.h"

#include "ZVDateEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace qor {

QComboBox* AddFilterChoice(QVBoxLayout& layout, const QString& name, const QString& caption)
{
    layout.addWidget(new QLabel(caption, layout.parentWidget()));
    auto* combo = new QComboBox(layout.parentWidget());
    combo->setObjectName(name);
    combo->addItem(kAllChoice, -1);
    layout.addWidget(combo);
    return combo;
}

QDateEdit* AddDateChoice(QVBoxLayout& layout, const QString& name, const QString& caption, const QDate& date)
{
    layout.addWidget(new QLabel(caption, layout.parentWidget()));
    auto* edit = new TZVDateEdit(date, layout.parentWidget());
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    layout.addWidget(edit);
    return edit;
}

QButtonGroup* AddRadioChoice(QVBoxLayout& layout, const QString& name, const QString& caption, const QStringList& buttons)
{
    auto* box = new QGroupBox(caption, layout.parentWidget());
    box->setObjectName(name);
    auto* boxLayout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int id = 0; id < buttons.size(); ++id) {
        auto* button = new QRadioButton(buttons[id], box);
        boxLayout->addWidget(button);
        group->addButton(button, id);
    }
    group->button(0)->setChecked(true);
    layout.addWidget(box);
    return group;
}

} // namespace qor

/*
 * Builds the row of controls at the top of a drug search and exposes them as plain pointers. The
 * controls become children of parent, which deletes them, while the layout is only filled here:
 * the caller has to place it. No search is connected at this point; TZVDrugSearchFrame does that
 * after construction.
 */
#include "DrugSearchBar.h"

#include "AtcCodeButton.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace qor {

namespace {

// Returns the object with its own type, so a control can be named right inside the member
// initializers.
template <typename Object>
Object* Named(Object* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// However narrow the search panel, a name of this many characters can be read as it is typed.
constexpr int kSearchTextCharacters = 15;
// The edit's frame and inner margins, on top of the text.
constexpr int kEditFrameAllowance = 16;

// The struct is no QObject and has no tr() of its own, so the translation context is passed by
// name; changing it would lose the existing translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TDrugSearchBar", text);
}

} // namespace

// Members are initialized in the order of their declaration, and Atc is given SearchText, so
// SearchText has to stay declared before it.
TDrugSearchBar::TDrugSearchBar(QWidget* parent)
    : SearchText(Named(new QLineEdit(parent), "SearchTextDrug")),
      ShowArticles(Named(new QCheckBox(Tr("Show articles"), parent), "cbSearchArticle")),
      Search(Named(new QPushButton(Tr("Search"), parent), "btnSearchDrug")),
      Atc(Named(new TAtcCodeButton(SearchText, parent), "btnAtcDrug")),
      SameAtc(Named(new QPushButton(Tr("Same ATC"), parent), "btnSameAtcDrug")),
      Interchangeable(Named(new QToolButton(parent), "btnInterCh")), Layout(new QHBoxLayout)
{
    auto* label = new QLabel(Tr("&Text:"), parent);
    label->setBuddy(SearchText);
    Interchangeable->setText(Tr("Interchangeable"));
    // Clicking the button searches, and only its arrow opens the menu, so choosing a kind does not
    // start a search.
    Interchangeable->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = Named(new QMenu(Interchangeable), "pmInterchange");
    // An action group is exclusive by default: checking one kind unchecks the others.
    auto* group = new QActionGroup(menu);
    BySubstance = Named(menu->addAction(Tr("Substance")), "miSubstance");
    ByForm = Named(menu->addAction(Tr("Form")), "miForm");
    ByStrength = Named(menu->addAction(Tr("Strength")), "miStrength");
    for (QAction* action : {BySubstance, ByForm, ByStrength}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    BySubstance->setChecked(true);
    Interchangeable->setMenu(menu);
    // The minimum is measured in the edit's own font: 15 times the width of "n", plus 16 pixels.
    SearchText->setMinimumWidth(SearchText->fontMetrics().horizontalAdvance(QString(kSearchTextCharacters, u'n')) +
                                kEditFrameAllowance);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{label, SearchText, ShowArticles, Search, Atc, SameAtc, Interchangeable})
        Layout->addWidget(widget);
}

} // namespace qor

/*
 * Checks SelectUnits by operating the picker it opens: which units are offered, what is written
 * back to the list and what a cancelled dialog leaves. The same TNamedIds goes in as the units
 * already linked and comes out as the units chosen.
 */
#include "AdminWorld.h"
#include "ListWidgetCaptions.h"
#include "ModalDialogs.h"
#include "SelectUnits.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::OnNextModal;

class SelectUnitsTest : public test::AdminWorld {
protected:
    // Registers act first, because SelectUnits does not return until the dialog it opens is
    // closed. The result is that of SelectUnits, so false means cancelled in these tests.
    bool Select(TNamedIds& units, bool multiSelect, std::function<void(TZVAddItems&)> act)
    {
        OnNextModal<TZVAddItems>(std::move(act));
        return SelectUnits(m_admin, QString::fromLatin1(kEmbeddedServerName), units, multiSelect);
    }
};

TEST_P(SelectUnitsTest, TheLinkedUnitsAreLeftOutAndTheChosenComeBackInOrder)
{
    const int alby = AddBareUnit(QStringLiteral("Alby"));
    const int zeby = AddBareUnit(QStringLiteral("Zeby"));
    TNamedIds units{{QStringLiteral("Norrby"), m_norrby}};
    ASSERT_TRUE(Select(units, true, [](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select unit");
        EXPECT_EQ(test::ListCaptions(dialog.SrcList()), (QStringList{"Alby", "Söderby", "Zeby"}));
        // Zeby is selected before Alby, yet the result lists Alby first: the order comes from the
        // list, not from the clicks. Norrby, passed in as linked, is not in the result either, so
        // the choice replaces the list.
        dialog.SrcList().item(2)->setSelected(true);
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    }));
    EXPECT_EQ(units, (TNamedIds{{QStringLiteral("Alby"), alby}, {QStringLiteral("Zeby"), zeby}}));

    TNamedIds unchanged = units;
    EXPECT_FALSE(Select(unchanged, true, [](TZVAddItems& dialog) { dialog.reject(); }));
    EXPECT_EQ(unchanged, units) << "Cancel leaves the list";
}

TEST_P(SelectUnitsTest, OneChoiceWithoutMultiSelectAndNoneWhenAllAreLinked)
{
    TNamedIds units;
    ASSERT_TRUE(Select(units, false, [](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.SrcList().selectionMode(), QAbstractItemView::SingleSelection);
        dialog.SrcList().setCurrentRow(0);
        // In single selection the second row replaces the first, so just Söderby comes back.
        dialog.SrcList().setCurrentRow(1);
        dialog.accept();
    }));
    EXPECT_EQ(units, (TNamedIds{{QStringLiteral("Söderby"), m_soderby}}));

    TNamedIds all{{QStringLiteral("Norrby"), m_norrby}, {QStringLiteral("Söderby"), m_soderby}};
    // Both units are passed as linked, which leaves nothing to offer.
    ASSERT_TRUE(Select(all, true, [](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.SrcList().count(), 0);
        dialog.accept();
    }));
    EXPECT_TRUE(all.isEmpty()) << "OK with nothing chosen gives an empty list";
}

INSTANTIATE_TEST_SUITE_P(Backends, SelectUnitsTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor

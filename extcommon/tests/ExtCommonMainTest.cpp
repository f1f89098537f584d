/*
 * Checks that the form puts the text of the template it is given into its Memo1 editor, whether
 * the call is GetMiniModuleText or RunModule.
 */
#include "ExtCommonMain.h"

#include "XmlError.h"

#include "QtPrinters.h"

#include <QDBusConnection>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace qor::extcommon {
namespace {

// The runner's form without a bus: templates that need no integration server.
TEST(ExtCommonMain, TheTemplateOfEveryCallIsShownUnderTemplateAlsoWhenItCannotBeRead)
{
    // QDBusConnection opens nothing for a name that was never connected; it gives an unconnected
    // object.
    TfrmMain form{QDBusConnection(QStringLiteral("no-bus"))};
    const auto* memo1 = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo1, nullptr);
    EXPECT_TRUE(memo1->toPlainText().isEmpty());

    const QString mini = QStringLiteral("<QorINSCOMDOC><MINI>Mini text</MINI></QorINSCOMDOC>");
    EXPECT_EQ(form.GetMiniModuleText(mini), QStringLiteral("Mini text"));
    EXPECT_EQ(memo1->toPlainText(), mini);

    const QString empty = QStringLiteral("<QorINSCOMDOC/>");
    form.RunModule(empty);
    EXPECT_EQ(memo1->toPlainText(), empty);

    // Both elements stay open, so the parser throws; the memo must already have been filled by
    // then.
    const QString broken = QStringLiteral("<QorINSCOMDOC><CREATE>");
    EXPECT_THROW(form.RunModule(broken), XmlError);
    EXPECT_EQ(memo1->toPlainText(), broken);
}

} // namespace
} // namespace qor::extcommon

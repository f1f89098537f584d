/*
 * Sets the properties of the ready-made macro commands and compares the whole command text each
 * one writes. The texts share one shape, module and command first and then fields of name, bar and
 * value parted by colons, except the patient view, which puts a journal command in front of the
 * module command.
 */
#include "DefinedMacroCommands.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

TEST(URLMacroCommand, WritesUrlCaptionAndOptions)
{
    // An empty caption leaves out the ca field, but pa is written even without options. There -k
    // follows hideURLPath and -s follows silent, in that order.
    const struct {
        const char* name;
        const char* caption;
        bool hideURLPath;
        bool silent;
        const char* expected;
    } cases[] = {
        {"Defaults", "", true, false, "miWebBrowser;mcOverView;-1:url|http\u00A43A//x/a\u00A420b:pa|-k"},
        {"CaptionAndSilent", "Download address", true, true,
         "miWebBrowser;mcOverView;-1:url|http\u00A43A//x/a\u00A420b:ca|Download\u00A420address:pa|-k-s"},
        {"PathShownSilent", "", false, true, "miWebBrowser;mcOverView;-1:url|http\u00A43A//x/a\u00A420b:pa|-s"},
        {"NoOptions", "", false, false, "miWebBrowser;mcOverView;-1:url|http\u00A43A//x/a\u00A420b:pa|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZVURLMacroCommand command;
        // The colon and the blank would break the field if written raw, so the expected texts hold
        // them as codes 3A and 20; the slashes stay.
        command.SetURL(QStringLiteral("http://x/a b"));
        command.SetCaption(QString::fromUtf8(c.caption));
        command.SetHideURLPath(c.hideURLPath);
        command.SetSilent(c.silent);
        EXPECT_EQ(command.GetCommandText(), QString::fromUtf8(c.expected));
    }
}

TEST(RunReportMacroCommand, WritesLibraryRunParameterAndButtonState)
{
    TZVRunReportMacroCommand command;
    command.SetDllID(QUuid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")));
    // RunParam is written as -1 until it is set, whereas BtnState appears only once it has a
    // value. The id is written in upper case although it was given in lower case.
    EXPECT_EQ(command.GetCommandText(),
              QStringLiteral("miReport;mcEdit;vsEdit:-1:DllID|{6F9619FF-8B86-D011-B42D-00C04FC964FF}:RunParam|-1"));
    command.SetRunParam(42);
    command.SetButtonState(QStringLiteral("hideall"));
    EXPECT_EQ(command.GetCommandText(),
              QStringLiteral(
                  "miReport;mcEdit;vsEdit:-1:DllID|{6F9619FF-8B86-D011-B42D-00C04FC964FF}:RunParam|42:BtnState|hideall"));
}

TEST(EditPatientInfoMacroCommand, NamesTheModulePageThenFurtherParameters)
{
    TZVEditPatientInfoMacroCommand command;
    command.SetModuleID(TModuleID::miPrescription);
    EXPECT_EQ(command.GetCommandText(), QStringLiteral("miPatAttribContainer;mcEdit;vsEdit:-1:ModuleID|miPrescription"));
    // Further parameters follow ModuleID, and their values are escaped.
    command.Params().AddParam(QStringLiteral("Param"), QStringLiteral("a b"));
    EXPECT_EQ(command.GetCommandText(),
              QStringLiteral("miPatAttribContainer;mcEdit;vsEdit:-1:ModuleID|miPrescription:Param|a\u00A420b"));
}

TEST(ViewPatientInfoMacroCommand, OpensThePatientsOverviewInPatientAdministration)
{
    TZVViewPatientInfoMacroCommand command;
    EXPECT_TRUE(command.GetCommandText().isEmpty());
    // An id of 0 counts as no patient and gives the same empty text as an id never set.
    command.SetPatientID(0);
    EXPECT_TRUE(command.GetCommandText().isEmpty());
    command.SetPatientID(1);
    EXPECT_EQ(command.GetCommandText(), QStringLiteral("Journal:-100:1#NoMacro#miPatAttribContainer;mcOverView;-1:"));
}

TEST(CustomDefinedMacroCommand, TextsComeThroughTheBase)
{
    TZVViewPatientInfoMacroCommand view;
    view.SetPatientID(5);
    TZVURLMacroCommand url;
    // The calls go through base pointers, so each text shows that the derived class's
    // GetCommandText was reached.
    const TZVCustomDefinedMacroCommand* commands[] = {&view, &url};
    EXPECT_TRUE(commands[0]->GetCommandText().startsWith(QStringLiteral("Journal:-100:5#")));
    EXPECT_TRUE(commands[1]->GetCommandText().startsWith(QStringLiteral("miWebBrowser;")));
}

} // namespace
} // namespace qor

/*
 * Checks how a macro's text leads to a registered command, and how a command stack guards names,
 * groups and nesting. The macro test registers its command through odedRegCmds() while a TestHost
 * is alive; the other tests each fill a stack of their own.
 */
#include "services/CommandLine.h"
#include "services/CommandStack.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(CommandLine, RunsTheCommandThatAMacroNamesAndEchoesAnyOther)
{
    TestHost host;
    ASSERT_TRUE(odedRegCmds().addCommand({"G", "CUI", "ANPASSEN", {}, [] {}}));
    CNyCommandLine& commandLine = host.System().GetCommandLine();

    EXPECT_FALSE(commandLine.RunMacro("^C^C_line "));
    EXPECT_THAT(host.History(), ElementsAre("Command: _line"));
    for (const char* macro : {"cui", "anpassen", "^C^C_cui ", "'_.CUI;", "*^c^c^P_cui now"})
        EXPECT_TRUE(commandLine.RunMacro(macro)) << macro;
    // Only the first word counts, and as a whole: "_cuiload" merely begins with the command's
    // name, and in "_line cui" it comes second.
    for (const char* macro : {"", "^C^C", "_cuiload", "_line cui"})
        EXPECT_FALSE(commandLine.RunMacro(macro)) << macro;
}

TEST(CommandStack, RefusesATakenNameAndRemovesOnlyWithinTheGroup)
{
    OdEdCommandStack stack;
    ASSERT_TRUE(stack.addCommand({"A", "ONE", "EINS"}));

    // Taken by the other command's second name, whatever the case.
    EXPECT_FALSE(stack.addCommand({"B", "eins", "UN"}));
    EXPECT_FALSE(stack.removeCommand("B", "ONE"));
    EXPECT_TRUE(stack.removeCommand("a", "one"));
    EXPECT_EQ(stack.lookupCommand("EINS"), nullptr);
}

TEST(CommandStack, OnlyATransparentCommandRunsInsideAnother)
{
    OdEdCommandStack stack;
    const auto outer = [&] {
        EXPECT_TRUE(stack.executeCommand("ZOOM"));
        EXPECT_FALSE(stack.executeCommand("OUTER"));
    };
    stack.addCommand({"G", "ZOOM", "ZOOM", kCommandTransparent, [] {}});
    stack.addCommand({"G", "OUTER", "OUTER", {}, outer});

    EXPECT_TRUE(stack.executeCommand("OUTER"));
    // A second run succeeds only if the first one no longer counts as active.
    EXPECT_TRUE(stack.executeCommand("OUTER"));
}

/*
 * Tables of inputs and expected texts pin down three label functions, which turn menu texts, row
 * positions and digitizer aliases into tree labels.
 */
#include "tree/Labels.h"

#include "support/model/FileBuilder.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Labels, AMenuLabelLosesBalancedGroupsAndItsFirstMarks)
{
    const std::pair<QString, QString> cases[] = {
        {"E&xit (Alt+F4)", "Exit "}, {"A (b (x)) d", "A  d"},           {"a(b)c(d)", "ac"},   {"((x)", "((x)"},
        {"a)b(x)", "a)b(x)"},        {"Save && Close", "Save & Close"}, {"Pl&ot$$", "Plot$"}, {")((x)y(z)", ")y(z)"},
    };
    for (const auto& [text, label] : cases)
        EXPECT_EQ(StripMenuLabel(text), label);
}

TEST(Labels, AllRowsOfATabletMenuHaveEquallyManyLetters)
{
    // The letters are base-26 digits from A = 0, as many as the last row needs: position 26 of 27
    // is 1*26 + 0, hence BA.
    const std::tuple<int, int, QString> cases[] = {
        {0, 0, "Row A"},      {25, 26, "Row Z"},     {0, 27, "Row AA"},           {26, 27, "Row BA"},
        {675, 676, "Row ZZ"}, {701, 702, "Row BAZ"}, {1, INT_MAX, "Row AAAAAAB"},
    };
    for (const auto& [position, rowCount, label] : cases)
        EXPECT_EQ(FormatTabletRowName(position, rowCount), label);
}

TEST(Labels, TheFirstFourDigitizerGroupsAreClicksWhenTheirAliasSaysSo)
{
    FileBuilder file("MAIN");
    for (const char* alias : {"buttons1", "BUTTONS1", "MENU.BUTTONS3", "BUTTONS4", "AUX"})
        file.DigitizerGroup(alias);
    int position = 0;
    // The alias number must be the position plus one, so BUTTONS1 at position 1 gives nothing.
    // Position 5 lies past the last group.
    for (const char* label : {"Click", "", "Ctrl+Click", "Shift+Ctrl+Click", "AUX", ""})
        EXPECT_EQ(GetDigitizerGroupLabel(*file.Group()->GetDigitizerButtons(), position++), label);
}

/*
 * Checks the conversion between the texts offered for a property and the codes stored for them.
 * The first test sends each choice to its code and back, the second pins the codes in list order,
 * and the third covers codes and texts outside the lists.
 */
#include "controls/grid/PropertyValues.h"

#include "controls/ControlElements.h"

#include <gmock/gmock.h>

namespace {

TEST(PropertyValues, EveryChoiceIsStoredAsACodeThatShowsItAgain)
{
    int lists = 0;
    for (unsigned number = kPropName; number <= kPropSlideLabel; ++number) {
        const auto id = static_cast<PropertyId>(number);
        const QStringList choices = GetPropertyChoices(id);
        lists += !choices.isEmpty();
        // Upper-casing the text shows that the lookup ignores case. Controls are stored by a text
        // id instead of a number, so they take their own pair of functions.
        for (const QString& text : choices) {
            if (id == kPropControl)
                EXPECT_EQ(ControlIdToDisplayName(ControlDisplayNameToId(text.toUpper()).toLower()), text);
            else
                EXPECT_EQ(PropertyCodeToText(id, PropertyTextToCode(id, text.toUpper()).value()), text) << number;
        }
    }
    // Without this count, empty lists would let the loop pass unnoticed.
    EXPECT_EQ(lists, 33);
}

TEST(PropertyValues, CodesDoNotFollowTheOrderOfTheList)
{
    // The third orientation is stored as 5, for example, so a list position cannot serve as the
    // code.
    const std::pair<PropertyId, std::vector<int>> cases[] = {
        {kPropOrientation, {1, 4, 5, 2, 3}},
        {kPropWorkspaceBehavior, {2, 0, 1}},
        {kPropWsMenuBar, {1, 0}},
        {kPropWsNavigationBar, {0, 1, 2}},
        {kPropWsPaletteShow, {1, 0, 2}},
        {kPropWsPaletteOrientation, {1, 6, 4, 5, 2, 3}},
    };
    for (const auto& [id, expected] : cases) {
        std::vector<int> codes;
        for (const QString& text : GetPropertyChoices(id))
            codes.push_back(PropertyTextToCode(id, text).value());
        EXPECT_EQ(codes, expected) << id;
    }
}

TEST(PropertyValues, WhatIsNotListed)
{
    EXPECT_EQ(PropertyCodeToText(kPropOrientation, 6), "");
    EXPECT_EQ(PropertyCodeToText(kPropWsToolbarOrientation, 6), "Floating");
    EXPECT_EQ(PropertyCodeToText(kPropWsMenuBar, 2), "On");
    EXPECT_EQ(PropertyTextToCode(kPropOrientation, " Floating"), std::nullopt);
    EXPECT_EQ(PropertyTextToCode(kPropName, "Yes"), std::nullopt);

    EXPECT_EQ(ControlIdToDisplayName("UCSControl"), "UCS Control");
    // An existing control of this kind can be named but not chosen.
    EXPECT_FALSE(GetPropertyChoices(kPropControl).contains("UCS Control"));
    EXPECT_EQ(ControlDisplayNameToId("Other"), "");
}

} // namespace

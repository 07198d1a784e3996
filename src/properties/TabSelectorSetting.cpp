/*
 * Keeps one on/off setting in the settings store as text, read without regard to case.
 */
#include "properties/TabSelectorSetting.h"

#include "base/Text.h"
#include "platform/SettingsStore.h"
#include "services/Profile.h"
#include "services/System.h"

namespace {

constexpr char kSubKey[] = "Dialogs\\ZELK.Customization.MainForm";
constexpr char kName[] = "ShowEmptyRibbonTabSelector";

} // namespace

bool ReadShowEmptyRibbonTabSelector()
{
    const CNySettingsStore& store = CNySystem::instance().GetSettingsStore();
    // The test is for the key and not the value: if the key exists without this value, nothing is
    // written and the empty fallback reads as false.
    if (!store.HasKey(GetProfileKey(kSubKey)))
        SaveShowEmptyRibbonTabSelector(false);
    return EqualsNoCase(store.GetValue(GetProfileKey(kSubKey), kName).value_or(QString()), u"True");
}

void SaveShowEmptyRibbonTabSelector(bool show)
{
    CNySystem::instance().GetSettingsStore().SetValue(GetProfileKey(kSubKey), kName, show ? "True" : "False");
}

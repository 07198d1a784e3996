#include "properties/TabSelectorSetting.h"

#include "base/Text.h"
#include "platform/SettingsStore.h"
#include "services/Profile.h"
#include "services/System.h"

bool ReadShowEmptyRibbonTabSelector()
{
    CNySettingsStore& store = CNySystem::instance().GetSettingsStore();
    const QString key = GetProfileKey("Dialogs\\ZELK.Customization.MainForm");
    const QString name = "ShowEmptyRibbonTabSelector";
    if (!store.HasKey(key))
        store.SetValue(key, name, "False");
    return EqualsNoCase(store.GetValue(key, name).value_or(QString()), u"True");
}

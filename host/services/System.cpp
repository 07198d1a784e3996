/*
 * Builds the host's state as one Services object and makes it reachable through the static pointer
 * behind instance(). The constructor sets the pointer, then connects the store's error reports and
 * registers the drag and data services. The destructor unloads modules and saves settings while
 * the pointer is still set; the services themselves are destroyed after it is cleared.
 */
#include "services/System.h"

#include "platform/SettingsStore.h"
#include "services/CommandLine.h"
#include "services/CommandStack.h"
#include "services/Document.h"
#include "services/DragData.h"
#include "services/DragManager.h"
#include "services/Images.h"
#include "services/LoadedSections.h"
#include "services/ModuleLoader.h"
#include "services/Profile.h"
#include "services/ServiceRegistry.h"
#include "services/UiService.h"

namespace {

CNySystem* g_pSystem = nullptr;

} // namespace

// Members are built in this order and destroyed in reverse; `store` needs the path from
// `profiles`. Both happen while g_pSystem is null, so no member's constructor or destructor may
// call CNySystem::instance().
struct CNySystem::Services
{
    explicit Services(const QString& profileFolder) : profiles(profileFolder), store(profiles.GetSettingsFilePath()) {}

    CNyProfileManager profiles;
    CNySettingsStore store;
    CNyProfileSettings settings;
    CNyServiceRegistry registry;
    CNyUiService ui;
    CNyImageLoader images;
    QvApDocManager documents;
    OdEdCommandStack commands;
    CNyCommandLine commandLine;
    CNyMenuGroupManager menuGroups;
    CNyModuleLoader modules;
};

CNySystem::CNySystem(const QString& profileFolder) : m_pServices(std::make_unique<Services>(profileFolder))
{
    if (g_pSystem)
        qFatal("A host is running already");
    g_pSystem = this;
    CNySettingsStore& store = GetSettingsStore();
    store.SetFailureReporter(qvedPrintError);
    // The store was built before it had a reporter, so a problem from that time is asked for here.
    if (const QString problem = store.GetReadProblem(); !problem.isEmpty())
        qvedPrintError("Settings not read: " + problem);
    GetServiceRegistry().AddService(kDragManagerKey, std::make_unique<CNyDragManager>());
    GetServiceRegistry().AddService(kDataManagerKey, std::make_unique<CNyDataManager>());
}

CNySystem::~CNySystem()
{
    // Modules use the services while they unload.
    GetModuleLoader().UnloadAll();
    // While the command line can still tell a failure.
    GetSettingsStore().Save();
    g_pSystem = nullptr;
}

bool CNySystem::IsRunning()
{
    return g_pSystem != nullptr;
}

CNySystem& CNySystem::instance()
{
    // qFatal ends the program, so code that may run without a host asks IsRunning first.
    if (!g_pSystem)
        qFatal("No host is running");
    return *g_pSystem;
}

// The reference, like those from the getters below, points into Services and is valid only while
// the system lives.
CNyProfileManager& CNySystem::GetProfileManager()
{
    return m_pServices->profiles;
}

CNyProfileSettings& CNySystem::GetProfileSettings()
{
    return m_pServices->settings;
}

CNySettingsStore& CNySystem::GetSettingsStore()
{
    return m_pServices->store;
}

CNyServiceRegistry& CNySystem::GetServiceRegistry()
{
    return m_pServices->registry;
}

CNyUiService& CNySystem::GetUiService()
{
    return m_pServices->ui;
}

CNyImageLoader& CNySystem::GetImageLoader()
{
    return m_pServices->images;
}

QvApDocManager& CNySystem::GetDocManager()
{
    return m_pServices->documents;
}

OdEdCommandStack& CNySystem::GetCommandStack()
{
    return m_pServices->commands;
}

CNyCommandLine& CNySystem::GetCommandLine()
{
    return m_pServices->commandLine;
}

CNyMenuGroupManager& CNySystem::GetMenuGroupManager()
{
    return m_pServices->menuGroups;
}

CNyModuleLoader& CNySystem::GetModuleLoader()
{
    return m_pServices->modules;
}

#pragma once

#include <QString>

#include <memory>

class CNyCommandLine;
class CNyImageLoader;
class CNyMenuGroupManager;
class CNyModuleLoader;
class CNyProfileManager;
class CNyProfileSettings;
class CNyServiceRegistry;
class CNySettingsStore;
class CNyUiService;
class OdEdCommandStack;
class QvApDocManager;

/// The host's system object. It owns all of the host's state, which is set up on a profile folder when the object is
/// made and is gone with it. There is one at a time.
class CNySystem
{
public:
    explicit CNySystem(const QString& profileFolder);
    ~CNySystem();
    Q_DISABLE_COPY_MOVE(CNySystem)

    static bool IsRunning();
    /// The system that is running; there must be one.
    static CNySystem& instance();

    CNyProfileManager& GetProfileManager();
    CNyProfileSettings& GetProfileSettings();
    CNySettingsStore& GetSettingsStore();
    CNyServiceRegistry& GetServiceRegistry();
    CNyUiService& GetUiService();
    CNyImageLoader& GetImageLoader();
    QvApDocManager& GetDocManager();
    OdEdCommandStack& GetCommandStack();
    CNyCommandLine& GetCommandLine();
    CNyMenuGroupManager& GetMenuGroupManager();
    CNyModuleLoader& GetModuleLoader();

private:
    struct Services;
    std::unique_ptr<Services> m_pServices;
};

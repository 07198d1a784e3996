#include "support/host/TestHost.h"

#include "model/CustSection.h"
#include "model/Model.h"
#include "services/CommandLine.h"
#include "services/LoadedSections.h"
#include "services/Look.h"
#include "services/Profile.h"

#include <QDir>
#include <gtest/gtest.h>

QStringList FirstToolbarsLoaded()
{
    QStringList names;
    for (const CNyCustSection* file : GetLoadedSections().GetAll())
        names << file->GetMenuGroup()->GetToolbars()->GetAt(0)->GetName();
    return names;
}

QStringList SaveLeftovers(const QStringList& folders)
{
    QStringList names;
    for (const QString& folder : folders)
        names += QDir(folder).entryList({".*velmora*", "*.unsaved-*"}, QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(".velmora.lock");
    return names;
}

TestHost::TestHost()
{
    ApplyHostLook();
    Restart();
}

TestHost::~TestHost() = default;

void TestHost::LoadInstalledFiles()
{
    const CNyProfileManager& profile = System().GetProfileManager();
    QString error;
    ASSERT_TRUE(profile.Prepare(error)) << error.toStdString();
    ASSERT_TRUE(qvedLoadMenuGroup(profile.GetMainFilePath(), true)) << History().join(u'\n').toStdString();
}

QString TestHost::Save(CNyCustSection& section, const QString& name)
{
    EXPECT_TRUE(section.SaveAs(Path(name))) << section.GetLastError().toStdString();
    return Path(name);
}

void TestHost::LoadAsMain(CNyCustSection& section)
{
    ASSERT_TRUE(qvedLoadMenuGroup(Save(section, "main.cuix"), true)) << History().join(u'\n').toStdString();
}

QStringList TestHost::History()
{
    return System().GetCommandLine().GetHistory();
}

void TestHost::Restart()
{
    m_pSystem.reset();
    m_pSystem = std::make_unique<CNySystem>(Path("profile"));
}

#include "support/host/TestHost.h"

#include "model/CustSection.h"
#include "model/Model.h"
#include "platform/FileTransaction.h"
#include "services/CommandLine.h"
#include "services/LoadedSections.h"
#include "services/Look.h"
#include "services/Profile.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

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

OtherSave::OtherSave(const QString& mainPath, std::chrono::milliseconds holding)
{
    const QString folder = SavePlaceOf(mainPath);
    int locked[2];
    if (pipe(locked) != 0) {
        ADD_FAILURE() << "No pipe to the other process";
        return;
    }
    m_process = fork();
    if (m_process == 0) {
        // Should the test never reap it.
        alarm(20);
        try {
            const CSaveLock lock(folder, std::chrono::milliseconds(0));
            [[maybe_unused]] const ssize_t told = write(locked[1], "!", 1);
            std::this_thread::sleep_for(holding);
        } catch (const FileError&) {
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    close(locked[1]);
    char byte = 0;
    EXPECT_EQ(read(locked[0], &byte, 1), 1) << "The other process could not lock " << folder.toStdString();
    close(locked[0]);
}

void OtherSave::End()
{
    if (m_process > 0)
        waitpid(std::exchange(m_process, -1), nullptr, 0);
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
    // Read as the window shows them.
    System().GetCommandLine().LinesShown(System().GetCommandLine().GetHistory().size());
    return System().GetCommandLine().GetHistory();
}

void TestHost::Restart()
{
    m_pSystem.reset();
    m_pSystem = std::make_unique<CNySystem>(Path("profile"));
}

/*
 * Loads the real library through the host's module loader and watches the command stack, where the
 * module's commands must appear on loading and from which they must go on UnloadAll. A command is
 * compared as one row: its group, global name, local name and flags in hexadecimal.
 */
#include "services/Module.h"
#include "platform/Paths.h"
#include "services/CommandStack.h"
#include "services/ModuleLoader.h"
#include "support/host/TestHost.h"

#include <QLibrary>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Module : public testing::Test
{
protected:
    static QStringList Commands()
    {
        QStringList rows;
        for (const OdEdCommand& command : odedRegCmds().commands()) {
            const QString flags = QString::number(command.flags.toInt(), 16);
            rows << QStringList{command.group, command.globalName, command.localName, flags}.join(u' ');
        }
        return rows;
    }

    TestHost host;
    CNyModuleLoader& loader = host.System().GetModuleLoader();
    const QString path = qvutGetZelkAppDir() + "/libtailor.so";
    QString error;
};

} // namespace

TEST_F(Module, RegistersItsCommandsForAsLongAsItIsLoaded)
{
    // The second round shows that unloading leaves nothing behind that would block or double a new
    // registration.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(loader.LoadModule(path, error)) << error.toStdString();
        EXPECT_THAT(Commands(), ElementsAre("ZELK CUI CUI 2010011", "ZELK CUIEXPORT CUIEXPORT 2010011",
                                            "ZELK CUIIMPORT CUIIMPORT 2010010", "ZELK QUICKCUI QUICKCUI 2010010",
                                            "ZELK CUSTACC CUSTACC 10010"));
        loader.UnloadAll();
        EXPECT_THAT(Commands(), IsEmpty());
    }
}

TEST_F(Module, LeavesACommandOfAnotherGroupAlone)
{
    odedRegCmds().addCommand({"OTHER", "CUI", "CUI"});

    ASSERT_TRUE(loader.LoadModule(path, error));
    // Five and not six: the name CUI is taken already, so the module adds its other four beside
    // it.
    EXPECT_EQ(Commands().size(), 5);
    loader.UnloadAll();

    EXPECT_THAT(Commands(), ElementsAre("OTHER CUI CUI 0"));
}

TEST_F(Module, HasOneObjectWhichNeedsItsLibraryToStart)
{
    ASSERT_TRUE(loader.LoadModule(path, error));
    QLibrary library(path);
    const auto create = reinterpret_cast<decltype(&odrxCreateModuleObject)>(library.resolve("odrxCreateModuleObject"));
    QLibrary* handle = &library;
    // Asking the library directly gives the very object that the loader has, and leaves the handle
    // as it was.
    EXPECT_EQ(create(handle), loader.LoadModule(path, error));
    EXPECT_EQ(handle, &library);
    loader.UnloadAll();

    // Without a library handle the object can be made but not started, and it must register
    // nothing. No loader owns it, so the test deletes it.
    handle = nullptr;
    OdRxModule* module = create(handle);
    EXPECT_EQ(module->initApp(), kEntryNotFound);
    EXPECT_THAT(Commands(), IsEmpty());
    module->deleteModule();
}

TEST_F(Module, AnotherLibraryIsRefusedWithAReason)
{
    EXPECT_FALSE(loader.LoadModule(qvutGetZelkAppDir() + "/libqvut.so", error));
    EXPECT_EQ(error, "the library is not a module");
}

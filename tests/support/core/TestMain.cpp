#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <iostream>

namespace {

/// The platform's own screen is smaller than the dialog. A second one, apart from the first, is as small as a laptop's
/// at twice the scale.
QByteArray OffscreenPlatform(const QTemporaryDir& folder)
{
    QFile config(folder.filePath("screen.json"));
    config.open(QIODevice::WriteOnly);
    config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1200,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                                 {"name": "Small", "x": 4000, "y": 0, "width": 960, "height": 540,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + QFile::encodeName(config.fileName());
}

void PrintMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform says so of everything that a window manager would do.
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

/// Runs the tests without a display, in a home folder of their own, so that they never touch the user's settings.
int main(int argc, char** argv)
{
    const QTemporaryDir home;
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", OffscreenPlatform(home));

    qInstallMessageHandler(PrintMessage);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

/// The font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libfreetype\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

#include "app/Application.h"

#include "app/MainWindow.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "services/CommandStack.h"
#include "services/LoadedSections.h"
#include "services/Look.h"
#include "services/ModuleLoader.h"
#include "services/Profile.h"
#include "services/QtPrompts.h"
#include "services/System.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace {

// QT_LOGGING_RULES=velmora.debug=true shows the command line's history and the module's coming and going.
Q_LOGGING_CATEGORY(Trace, "velmora", QtInfoMsg)

constexpr int kExitUsage = 2;

constexpr const char* kUsage = R"(Usage: velmora [--profile DIR] [--command NAME] [FILE]

Starts Velmora with its customization editor.

  FILE            the main customization file (default: the one in the profile)
  --profile DIR   the folder for settings, icons and your customization files
                  (default: Velmora in your data folder, usually ~/.local/share)
  --command NAME  a command to run at once: CUI, CUIEXPORT, CUIIMPORT, QUICKCUI or CUSTACC
  --help          show this text
  --version       show the version
)";

struct Options
{
    QString profileFolder;
    QString command;
    QString mainFile;
};

void WriteError(const QString& message)
{
    std::fprintf(stderr, "velmora: %s\n", qUtf8Printable(message));
}

/// Ends the program with one line when there is no display, where Qt would print a page and abort.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const auto&, const auto&) {
        if (type == QtFatalMsg) {
            WriteError("cannot open a display; start it from a graphical desktop, or check DISPLAY");
            std::_Exit(EXIT_FAILURE);
        }
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

void TraceCommands(const char* when)
{
    QStringList names;
    for (const OdEdCommand& command : odedRegCmds().commands())
        names.append(command.group + u'.' + command.globalName);
    qCDebug(Trace, "%s; commands: [%s]", when, qUtf8Printable(names.join(u' ')));
}

int RunMainWindow(const Options& options, const QString& mainFile)
{
    CMainWindow window;
    qvedLoadMenuGroup(mainFile, true);
    window.SetStartMacro(options.command);
    window.show();
    return QApplication::exec();
}

int RunHost(const Options& options, std::unique_ptr<CNyReadAhead> readAhead)
{
    const CQtPrompts prompts;
    CNySystem system(options.profileFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                                     : options.profileFolder);
    // The trace writes every line of the history, failures too, which would otherwise come out twice.
    QObject::connect(&system.GetCommandLine(), &CNyCommandLine::ErrorPrinted, [](const QString& line) {
        if (!Trace().isDebugEnabled())
            WriteError(line);
    });
    QObject::connect(&system.GetCommandLine(), &CNyCommandLine::LinePrinted,
                     [](const QString& line) { qCDebug(Trace, "%s", qUtf8Printable(line)); });

    QString error;
    const QString modulePath = qvutGetZelkAppDir() + "/libtailor.so";
    if (!system.GetModuleLoader().LoadModule(modulePath, error)) {
        WriteError("cannot load the module " + modulePath + ": " + error);
        return EXIT_FAILURE;
    }
    TraceCommands("module loaded");
    if (!system.GetProfileManager().Prepare(error)) {
        WriteError(error);
        return EXIT_FAILURE;
    }

    QString mainFile = options.mainFile;
    if (mainFile.isEmpty()) {
        // Only now, for preparing the profile may have put it there.
        mainFile = system.GetProfileManager().GetMainFilePath();
        readAhead = std::make_unique<CNyReadAhead>(mainFile);
    }
    system.GetMenuGroupManager().AdoptReadAhead(std::move(readAhead));
    const int exitCode = RunMainWindow(options, mainFile);
    system.GetModuleLoader().UnloadAll();
    TraceCommands("module unloaded");
    return exitCode;
}

} // namespace

int RunVelmora(int argc, char** argv, const char* version)
{
    // Read before there is an application, so that help and errors need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.addOptions({{"profile", {}, "DIR"}, {"command", {}, "NAME"}});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption("version"));
    if (const bool parsed = parser.parse(arguments); !parsed || parser.positionalArguments().size() > 1) {
        WriteError((parsed ? "Only one file can be given." : parser.errorText()) + " See velmora --help.");
        return kExitUsage;
    }
    if (parser.isSet("help")) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    if (parser.isSet("version")) {
        std::printf("Velmora %s\n", version);
        return EXIT_SUCCESS;
    }

    // Qt's start and the window's take about as long as reading a large file, so the reading begins first.
    const QString mainFile = parser.positionalArguments().value(0);
    auto readAhead = mainFile.isEmpty() ? nullptr : std::make_unique<CNyReadAhead>(mainFile);

    // Qt gets the program's name only, so that it takes none of the arguments for an option of its own.
    int qtArgumentCount = 1;
    const auto application = ConnectToDisplay(qtArgumentCount, argv);
    QApplication::setApplicationName("Velmora");
    QApplication::setApplicationVersion(version);
    ApplyHostLook();
    return RunHost({parser.value("profile"), parser.value("command"), mainFile}, std::move(readAhead));
}

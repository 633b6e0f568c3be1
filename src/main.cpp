// The program: Pemberlin in a window.
#include "app/app.h"
#include "host/commandLine.h"
#include "host/desktop/desktopHost.h"

namespace pemberlin {
namespace {

void play(const DesktopOptions& options) {
    BuildSettings version = builtInSettings();
    version.appStore = deviceProfile(options.device).storeVariant(version.appStore);

    DesktopHost host(options);
    App app(host.platform(), version);
    host.run(app.engine);
}

} // namespace
} // namespace pemberlin

// `runProgram` turns bad options and what the machine lacks into a line and an exit code. Anything else that
// escapes is a fault of the program itself, which should end it as loudly as an uncaught exception does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace pemberlin;
    if (argc == 5 && std::string_view(argv[1]) == alertOption) {
        showAlertAndWait(argv[2], argv[3], argv[4]);
        return 0;
    }

    DesktopOptions options{.title = std::string(appName)};
    CLI::App line("Pemberlin: number games for children of one to three.", "pemberlin");
    line.set_version_flag("--version", options.title + " " + builtInSettings().appVersion);
    line.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    addHostOptions(line, options.device, options.documents, options.isSimulator);
    return runProgram(line, argc, argv, [&options] { play(options); });
}

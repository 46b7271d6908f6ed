// The program's entry: the command line when it has arguments of ours (decided
// before any application object exists, so that it needs no display); else the
// application object, the main window, the message loop,
// exit code 0.
#include "cli.h"

#include "ui/application.h"
#include "ui/messages.h"
#include "ui/uhelp.h"
#include "ui/uinfo.h"
#include "ui/umain.h"

#include <QApplication>

namespace {

// The message loop's error display: whatever escapes an event's handling is shown
// and the loop goes on with the next event.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        anodyne::ui::guarded([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (anodyne::cli::wantsCommandLine(argc, argv))
        return anodyne::cli::runCommandLine(argc, argv);
    Application app(argc, argv);
    try {
        anodyne::ui::prepareApplication();
        anodyne::ui::TMain main;
        main.setEndsProgramOnClose(true);
        main.show();
        anodyne::TFInfo fInfo; // created hidden; draws its opening zoom
        anodyne::TFHelp fHelp;
        main.setInfoWindow(&fInfo);
        main.setHelpWindow(&fHelp);
        QApplication::exec();
    } catch (const std::exception& e) {
        anodyne::ui::showError(QString::fromUtf8(e.what()));
    } catch (...) {
        anodyne::ui::showError(QString());
    }
    return 0;
}

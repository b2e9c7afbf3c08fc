#include "trovalinde/principal/WinMain.h"

#include <QApplication>
#include <QLabel>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool HasDisplay()
{
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* v = std::getenv(var); v != nullptr && *v != '\0') return true;
    return false;
}

} // namespace

int WinMain(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Trovalinde %s\n", TROVALINDE_VERSION);
            return 0;
        }
    }
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "Trovalinde a besoin d'un affichage graphique : aucun n'est disponible "
                     "(ni DISPLAY ni WAYLAND_DISPLAY ne sont définis).\n");
        return 2;
    }
    QApplication app(argc, argv);
    // Qt follows the environment's locale; every number the system formats uses its own fixed rules.
    std::setlocale(LC_NUMERIC, "C");
    QLabel window(QStringLiteral("Trovalinde %1").arg(QStringLiteral(TROVALINDE_VERSION)));
    window.setObjectName(QStringLiteral("FormMain"));
    window.setWindowTitle(QStringLiteral("Trovalinde"));
    window.setMinimumSize(480, 240);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}

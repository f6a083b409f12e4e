#include "UpdaterPlatform.h"
#include "UpdaterProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }
    return runUpdater(arguments, UpdaterPlatform::system());
}

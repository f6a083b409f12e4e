// A writer of the preferences file for the in-place write tests: writes the
// integers 1 to COUNT under "Race/NAME-<i>", each a write of its own, through
// the preferences store ("store") or the program-wide settings object and
// its own writes from the event loop ("app"). The file is the one of
// NUVARA_ROOT. Exit 0 once all are written, 2 on a bad command line.
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>

#include <QCoreApplication>

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int count = argc == 4 ? std::atoi(argv[2]) : 0;
    const bool store = argc == 4 && std::strcmp(argv[1], "store") == 0;
    if (count <= 0 || (!store && std::strcmp(argv[1], "app") != 0)) {
        std::cerr << "usage: preferences_writer store|app COUNT NAME\n";
        return 2;
    }
    const QString name = QString::fromUtf8(argv[3]);
    for (int i = 1; i <= count; ++i) {
        const QString key = name + QLatin1Char('-') + QString::number(i);
        if (store) {
            NuvManagerSettings::setIntValueByGroup(QStringLiteral("Race"), key, i);
        } else {
            Utils::appSettings()->setValue(QStringLiteral("Race/") + key, i);
            QCoreApplication::processEvents();
        }
    }
    return 0;
}

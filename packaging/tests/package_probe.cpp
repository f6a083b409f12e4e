// What a user of the installed suite does as a member of its group, run by
// check-package inside the package's root (NUVARA_ROOT):
//   package_probe firmware
//       a printer firmware update through the manager's own request, on its
//       infos thread, against an emulated Corvel 2 reached directly; exit 0
//       when the update succeeded and the printer received the file as sent
//   package_probe preference KEY VALUE
//       writes the value through the preferences store and reads it back;
//       exit 0 when it reads back as written
//   package_probe printer-setting PRINTER VALUE
//       the printer's managed flag PrinterIsManaged written into its
//       configuration folder through the one-file setting store (the folder
//       made first when missing, as the manager's supervision switch does);
//       exit 0 when it reads back as written
// Each prints one line saying what came of it; exit 1 on a failure, 2 on a
// bad command line.
#include "DeviceThread.h"
#include "RequestClasses.h"
#include "settings/SettingIo/unix/Readers/SoloFileSettingReader.h"
#include "settings/SettingIo/unix/Writers/SoloFileSettingWriter.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvemu/Emulator.h>
#include <nuvemu/FirmwareDownload.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

// A guard against a hang, never a measure.
constexpr int kHangGuardMs = 60000;

// A Corvel 2 firmware file of the new layout (type bit 1) for version 6.2.1.
QByteArray corvel2Firmware()
{
    QByteArray file(64, 'F');
    file[7] = 1;
    const unsigned short numbers[] = {6, 2, 1};
    for (int i = 0; i < 3; ++i) {
        file[15 + 2 * i] = static_cast<char>(numbers[i] & 0xFF);
        file[16 + 2 * i] = static_cast<char>(numbers[i] >> 8);
    }
    return file;
}

int firmware()
{
    nuvemu::Emulator emulator;
    nuvemu::FirmwareDownload::Options options;
    options.restart = std::chrono::milliseconds(0);
    auto owned = std::make_unique<nuvemu::FirmwareDownload>(options);
    nuvemu::FirmwareDownload& download = *owned;
    emulator.printer().addProtocol(std::move(owned));

    QTemporaryDir chosen;
    const QString path = chosen.filePath(QStringLiteral("corvel2-6.2.1.bin"));
    {
        QFile file(path);
        if (!chosen.isValid() || !file.open(QIODevice::WriteOnly) || file.write(corvel2Firmware()) != 64) {
            std::cout << "firmware: cannot write the firmware file in " << chosen.path().toStdString()
                      << "\n";
            return 1;
        }
    }

    DeviceOfflineInfos record;
    record._deviceID = QString::fromStdString(emulator.uri());
    record._name = QStringLiteral("Emulated");
    record._modelName = QStringLiteral("Corvel 2");
    record._model = NUVARA_MODEL_CORVEL_2;
    record._isSupervised = false;
    InfosThread thread(record, false);
    thread.startNuvThread();

    SendCmdUpdateFirmware command;
    command._filePath = path;
    SendCmdUpdateFirmwareRequest request(&command);
    int answers = 0;
    QObject::connect(&request, &NuvRequest::requestDone, [&] { ++answers; });
    QObject::connect(&request, &NuvRequest::requestFail, [&] { ++answers; });
    thread.addInfosRequest(&request);
    const bool answered = QTest::qWaitFor([&] { return answers > 0; }, kHangGuardMs);
    thread.prepareStop();
    thread.wait();

    const bool received =
        download.downloads() == 1 && QByteArray::fromStdString(download.lastFile()) == corvel2Firmware();
    std::cout << "firmware: " << (answered ? "answered" : "no answer") << ", "
              << (command._commandSucceeded ? "succeeded" : "failed") << ", the printer received "
              << download.downloads() << " file(s)" << (received ? ", the one sent" : "") << "\n";
    return answered && command._commandSucceeded && received ? 0 : 1;
}

int preference(const QString& key, const QString& value)
{
    const QString group = QStringLiteral("PackageCheck");
    NuvManagerSettings::setStringValueByGroup(group, key, value);
    const QString back = NuvManagerSettings::getStringValueByGroup(group, key, QString());
    std::cout << "preference: " << group.toStdString() << "/" << key.toStdString() << " reads back \""
              << back.toStdString() << "\"\n";
    return back == value ? 0 : 1;
}

int printerSetting(const std::string& printer, const std::string& value)
{
    nuvara::Setting managed = nuvara::AllSettings::GetGlobalSetting(NUVSETTINGS_KEY_PrinterIsManaged);
    nuvara::Setting back = managed;
    const bool written =
        managed.SetValue(value) && nuvara::SoloFileSettingWriter(printer, nuvara::Brand::KVD).Set(&managed);
    const bool read = nuvara::SoloFileSettingReader(printer, nuvara::Brand::KVD).Get(&back);
    std::cout << "printer-setting: " << printer << " PrinterIsManaged "
              << (written ? "written" : "not written") << ", reads back \""
              << (read ? back.GetValue() : std::string("nothing")) << "\"\n";
    return written && read && back.GetValue() == value ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "firmware") == 0) {
        return firmware();
    }
    if (argc == 4 && std::strcmp(argv[1], "preference") == 0) {
        return preference(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "printer-setting") == 0) {
        return printerSetting(argv[2], argv[3]);
    }
    std::cerr << "usage: package_probe firmware | preference KEY VALUE | printer-setting PRINTER VALUE\n";
    return 2;
}

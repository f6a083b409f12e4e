// The scan-only batch, which feeds cards one by one past the printer's card
// scanner and saves their faces as image files, and the printer and scanner
// firmware updates, which hand the library a private copy of the file.
#include "ScanFirmwareRequests.h"

#include "DeviceContext.h"
#include "InfosRequest.h"
#include "ManagerClock.h"
#include "ManagerLog.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <nuvcommon/PathManager.h>

#include <nuvara/c/nuvara.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

// Beyond this many files of one name and time stamp the batch gives up.
constexpr int kMaxNameSuffix = 9999;

QString configurationFolder()
{
    return QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::NUVMANAGER_SETTING));
}

// The folder of the firmware copies, in the configuration folder: the
// package makes it for the suite's group (setgid, sticky: each user's
// folders stay the user's), as the configuration folder itself is root's.
QString firmwareCopiesFolder()
{
    return configurationFolder() + QString::fromStdString(PathManager::getSeparator()) +
           QStringLiteral("fwupdate");
}

} // namespace

namespace scanfiles {

QString plainFileName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QChar(0))) {
        return QString();
    }
    return name;
}

QImage cardFace(const QByteArray& bytes, int resolution, bool colour)
{
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        return image;
    }
    if (resolution == 300) {
        const QSize half = image.size().scaled(qRound(image.width() / 2.0), qRound(image.height() / 2.0),
                                               Qt::KeepAspectRatio);
        if (half.isEmpty()) {
            return QImage();
        }
        image = image.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return colour ? image : image.convertToFormat(QImage::Format_Grayscale8);
}

QString writeNewImageFile(const QImage& image, const QString& base, const QString& format)
{
    if (image.isNull()) {
        return QString();
    }
    const QString suffix = QLatin1Char('.') + format.toLower();
    for (int n = 1; n <= kMaxNameSuffix; ++n) {
        const QString path = n == 1 ? base + suffix : base + QLatin1Char('_') + QString::number(n) + suffix;
        QFile file(path);
        // NewOnly fails when the name is taken, also by a file made since
        // the check of another writer.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path)) {
                continue;
            }
            return QString();
        }
        QImageWriter writer(&file, format.toLower().toLatin1());
        const bool written = writer.write(image) && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            file.remove();
            return QString();
        }
        return path;
    }
    return QString();
}

} // namespace scanfiles

bool copyFileToLocal(QString& path)
{
    const QString name = scanfiles::plainFileName(path);
    if (name.isEmpty()) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[FW_UPDATE] Not a firmware file name: ") + path);
        return false;
    }
    // A folder of our own for each copy: a file the user chose may bear the
    // name of one of the configuration folder's files, or of another
    // update's copy. A copies folder that is missing (not installed by the
    // package) is made where the program may.
    const QString copies = firmwareCopiesFolder();
    if (!QFileInfo(copies).isDir() && !QDir().mkpath(copies)) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[FW_UPDATE] Unable to make the folder of temporary FW files: ") + copies);
        return false;
    }
    QTemporaryDir folder(copies + PathManager::getSeparator().c_str() + QStringLiteral("fwupdate-XXXXXX"));
    if (!folder.isValid()) {
        managerLog(Poco::Message::PRIO_ERROR,
                   QStringLiteral("[FW_UPDATE] Unable to make a folder for the temporary FW file: ") +
                       folder.errorString());
        return false;
    }
    const QString target = folder.filePath(name);
    if (!QFile::copy(path, target)) {
        return false;
    }
    folder.setAutoRemove(false);
    path = target;
    return true;
}

bool deleteLocalFile(const QString& path)
{
    return QFile::remove(path);
}

namespace {

// Removes the copy and its private folder; whether the copy is gone.
bool removeLocalCopy(const QString& copy)
{
    if (!QFile::remove(copy)) {
        return false;
    }
    QDir().rmdir(QFileInfo(copy).path());
    return true;
}

// The update steps shared by the printer and the scanner firmware.
struct FirmwareUpdate
{
    int (*update)(nuvara_ctx*, const char*);
    // The library's code that means success.
    bool (*succeeded)(int code);
    // The debug line with the code, or null for none.
    const char* codeLine;
    const char* copyNotDeleted;
    // The process line; "%1" is the outcome.
    const char* processLine;
};

template <typename Infos>
bool updateFirmware(DeviceContext& context, Infos& infos, const FirmwareUpdate& kind)
{
    if (!QFileInfo::exists(infos._filePath)) {
        infos._commandSucceeded = false;
        return false;
    }
    QString local = infos._filePath;
    bool result = false;
    if (copyFileToLocal(local)) {
        // The library takes file names as UTF-8.
        const int code = kind.update(context._nuvaraContext, local.toStdString().c_str());
        infos._commandSent = true;
        if (kind.codeLine != nullptr) {
            managerLog(Poco::Message::PRIO_DEBUG, QLatin1String(kind.codeLine) + QString::number(code));
        }
        result = kind.succeeded(code);
        if (!removeLocalCopy(local)) {
            managerLog(Poco::Message::PRIO_WARNING, QLatin1String(kind.copyNotDeleted));
        }
    }
    managerLog(Poco::Message::PRIO_DEBUG,
               QString::fromLatin1(kind.processLine)
                   .arg(result ? QStringLiteral("SUCCESSFULLY completed") : QStringLiteral("FAILURE")));
    infos._commandSucceeded = result;
    return result;
}

} // namespace

bool SendCmdUpdateFirmwareRequest::doRequest(DeviceContext& context)
{
    static const FirmwareUpdate kPrinter{&nuvara_firmware_update, [](int code) { return code == 0; },
                                         "[H&S - FW Update WZD] nuvara_firmware_update rc = ",
                                         "[FW_UPDATE] FW file temporary copy was not deleted from local DIR!",
                                         "[H&S - FW Update WZD] Printer FW update process: %1"};
    return updateFirmware(context, *_infos, kPrinter);
}

bool SendCmdUpdateScannerFWRequest::doRequest(DeviceContext& context)
{
    static const FirmwareUpdate kScanner{
        &nuvara_scan_firmware_update, [](int code) { return code >= 0; }, nullptr,
        "[FW_UPDATE] Scanner FW file temporary copy was not deleted from local DIR!",
        "[H&S - Scanner FW Update WZD] Scanner FW update process: %1!"};
    return updateFirmware(context, *_infos, kScanner);
}

namespace {

constexpr int kEjectAttempts = 3;

struct ScanParameters
{
    QString format = QStringLiteral("JPG");
    int resolution = 300;
    bool colour = true;
    int speedAdjustment = 0;
    int offsetAdjustment = 0;
};

bool isOn(const nuvara_status_s& status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(&status, flag) != 0;
}

bool ejectCard(DeviceContext& context)
{
    return doSendCommandWithRetry(context, QStringLiteral("Sce"), QStringLiteral("OK"), kEjectAttempts) ==
           QLatin1String("OK");
}

// A setting's number less 20; a text that is no number counts as 0.
int adjustmentOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return static_cast<int>(std::max<long long>(static_cast<long long>(ok ? value : 0) - 20, INT_MIN));
}

ScanParameters readScanParameters(DeviceContext& context)
{
    ScanParameters parameters;
    QString text;
    if (settingText(context, NUVSETTINGS_KEY_PLScanImageResolution, text)) {
        parameters.resolution = text == QLatin1String("DPI600") ? 600 : 300;
    }
    if (settingText(context, NUVSETTINGS_KEY_PLScanImageFileFormat, text) &&
        (text == QLatin1String("BMP") || text == QLatin1String("PNG"))) {
        parameters.format = text;
    }
    if (settingText(context, NUVSETTINGS_KEY_PLScanImageDepth, text)) {
        parameters.colour = text != QLatin1String("BPP8");
    }
    if (settingText(context, NUVSETTINGS_KEY_PLScanSpeed, text)) {
        parameters.speedAdjustment = adjustmentOf(text);
    }
    if (settingText(context, NUVSETTINGS_KEY_PLScanOffset, text)) {
        parameters.offsetAdjustment = adjustmentOf(text);
    }
    return parameters;
}

// Sets the scan option to its value moved by `adjustment`, kept in range.
int adjustOption(nuvara_ctx* ctx, nuvara_scan_opt_e option, int adjustment)
{
    int value = 0;
    (void)nuvara_scan_get_option(ctx, option, &value);
    const long long moved = std::clamp(static_cast<long long>(value) + adjustment,
                                       static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
    return nuvara_scan_set_option(ctx, option, static_cast<int>(moved));
}

// One face of the card just acquired: its code, 0 when saved or when the
// scanner has no such image.
int saveFace(nuvara_ctx* ctx, nuvara_scan_image_e face, const QString& base, const ScanParameters& parameters)
{
    size_t size = 0;
    const int sized = nuvara_scan_get_image(ctx, face, nullptr, &size);
    if (sized < 0) {
        return sized;
    }
    if (size == 0) {
        return 0;
    }
    if (size > static_cast<size_t>(scanfiles::kMaxImageBytes)) {
        return -1;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    size_t got = size;
    const int read = nuvara_scan_get_image(ctx, face, bytes.data(), &got);
    if (read < 0) {
        return read;
    }
    if (got != size) {
        return -1;
    }
    const QImage image = scanfiles::cardFace(bytes, parameters.resolution, parameters.colour);
    return scanfiles::writeNewImageFile(image, base, parameters.format).isEmpty() ? -1 : 0;
}

// The faces asked of the card just acquired, front first; the code of the
// first face that failed, else 0.
int saveCard(nuvara_ctx* ctx, const SendCmdScanOnly& scan, const ScanParameters& parameters)
{
    const QString stamp = managerclock::localDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString kind = (parameters.colour ? QStringLiteral("COLOR") : QStringLiteral("GRAY")) +
                         (parameters.resolution == 600 ? QStringLiteral("600") : QStringLiteral("300"));
    const QString start = scan._folder + QLatin1Char('/') + stamp;
    int code = 0;
    if (scan._faces == 0 || scan._faces == 1) {
        code =
            saveFace(ctx, NUVARA_SCAN_IMAGE_TOP, start + QStringLiteral("_IMG-01-FRONT-") + kind, parameters);
    }
    if (code >= 0 && (scan._faces == 0 || scan._faces == 2)) {
        code = saveFace(ctx, NUVARA_SCAN_IMAGE_BOTTOM, start + QStringLiteral("_IMG-02-BACK-") + kind,
                        parameters);
    }
    return code;
}

bool cardInside(const nuvara_status_s& status)
{
    for (const nuvara_flag_e flag : {NUVARA_INF_CARD_EJECT, NUVARA_INF_CARD_SMART, NUVARA_INF_CARD_PRINT,
                                     NUVARA_INF_CARD_FLIP, NUVARA_INF_CARD_CONTACTLESS}) {
        if (isOn(status, flag)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The Tavik Essential has no feeder sensor: its batch goes on until a step
// fails, the wizard stops it or the count is reached. The answered flag ends
// cleared when a step failed.
bool SendCmdScanOnlyRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    SendCmdScanOnly& scan = *_infos;
    nuvara_ctx* const ctx = context._nuvaraContext;
    const bool essential = context._model == NUVARA_MODEL_TAVIK_ESSENTIAL;

    nuvara_status_s status{};
    scan._commandSent = nuvara_status(ctx, &status) >= 0;
    if (!scan._commandSent) {
        return false;
    }
    const bool firstEjectFailed = (!essential || cardInside(status)) && !ejectCard(context);
    if (!essential && (!isOn(status, NUVARA_INF_CARD_FEEDER) || isOn(status, NUVARA_WAR_FEEDER_EMPTY) ||
                       isOn(status, NUVARA_WAR_HOPPER_FULL))) {
        scan._commandSent = false;
        return false;
    }
    ScanParameters parameters;
    if (!firstEjectFailed) {
        scan._commandSent = ctx != nullptr;
        if (ctx != nullptr) {
            parameters = readScanParameters(context);
        }
    }

    int setup = nuvara_scan_init(ctx) | (firstEjectFailed ? -1 : 0);
    if (setup >= 0) {
        const int speedSet = adjustOption(ctx, NUVARA_SCAN_OPT_CARD_SPEED, parameters.speedAdjustment);
        setup =
            speedSet < 0 ? -1 : adjustOption(ctx, NUVARA_SCAN_OPT_CARD_OFFSET, parameters.offsetAdjustment);
    }

    bool moreCards = true;
    for (;;) {
        int cardCode = nuvara_scan_acquire(ctx) | setup;
        if (cardCode >= 0) {
            cardCode = saveCard(ctx, scan, parameters);
        }
        const bool ejected = ejectCard(context);
        if (--scan._cardCount == 0) {
            scan._running = false;
        }
        emit scan.nbCardRemainingChanged(scan._cardCount);

        int step = (ejected ? 0 : -1) | cardCode;
        if (!essential) {
            step |= nuvara_status(ctx, &status);
        }
        if (step < 0) {
            scan._commandSent = false;
            break;
        }
        if (!essential) {
            moreCards = isOn(status, NUVARA_INF_CARD_FEEDER) && !isOn(status, NUVARA_WAR_FEEDER_EMPTY);
        }
        scan._commandSent = true;
        if (!moreCards || !scan._running || scan._cardCount <= 0) {
            break;
        }
    }
    return true;
}

/*
 * Registers the program's resource file with Qt and loads the bundled font faces out of it.
 * setupApplicationFonts is the entry point and passes each path of allFonts to addApplicationFont.
 * Failures are logged as warnings and do not stop the remaining fonts.
 */
#include <nuvcommon/FontManager.h>

#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>

#include <QFontDatabase>
#include <QResource>

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new face needs its path here as well as in the resource file.
const QStringList& FontManager::allFonts()
{
    static const QStringList fonts{
        ":/fonts/NotoSans/NotoSans-Bold.ttf",
        ":/fonts/NotoSans/NotoSans-Medium.ttf",
        ":/fonts/NotoSans/NotoSans-Regular.ttf",
        ":/fonts/NotoSans/NotoSans-SemiBold.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-Bold.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-Medium.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-Regular.ttf",
        ":/fonts/NotoSansArabic/NotoSansArabic-SemiBold.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-Bold.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-Medium.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-Regular.ttf",
        ":/fonts/NotoSansJP/NotoSansJP-SemiBold.ttf",
        ":/fonts/NotoSansKR/NotoSansKR-Bold.otf",
        ":/fonts/NotoSansKR/NotoSansKR-Medium.otf",
        ":/fonts/NotoSansKR/NotoSansKR-Regular.otf",
        ":/fonts/NotoSansSC/NotoSansSC-Bold.otf",
        ":/fonts/NotoSansSC/NotoSansSC-Medium.otf",
        ":/fonts/NotoSansSC/NotoSansSC-Regular.otf",
        ":/fonts/NotoSansTC/NotoSansTC-Bold.otf",
        ":/fonts/NotoSansTC/NotoSansTC-Medium.otf",
        ":/fonts/NotoSansTC/NotoSansTC-Regular.otf",
        ":/fonts/Poppins/Poppins-Bold.ttf",
        ":/fonts/Poppins/Poppins-Medium.ttf",
        ":/fonts/Poppins/Poppins-Regular.ttf",
        ":/fonts/Poppins/Poppins-SemiBold.ttf",
    };
    return fonts;
}

namespace {

// Qt reads a font file whole into memory, a second copy beside the mapped
// resource file (some 60 MB for the CJK faces, in every desktop program). An
// uncompressed resource is handed over in place instead: the resource file
// stays registered for the program's life, so its mapping outlives the fonts.
int addApplicationFont(const QString& path)
{
    const QResource resource(path);
    // A compressed resource would hand over its packed bytes, which are no font data. Such a font,
    // or a path that is not found, takes the route by path below.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data() != nullptr) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
    }
    // Both routes return -1 on failure, which the caller tests for.
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

void FontManager::setupApplicationFonts(const char* logger)
{
    const QString resources =
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::RESOURCE_FILE));
    // Must come before the loop, because the font paths resolve only once their resource is
    // registered. After a failure the loop still runs, and each font that cannot be loaded adds
    // its own warning.
    if (!QResource::registerResource(resources)) {
        nuvcore::LogMessage(logger, Poco::Message::PRIO_WARNING, __FILE__, __LINE__).log()
            << "Failed to load resource '" << resources.toStdString() << "'";
    }
    for (const QString& font : allFonts()) {
        if (addApplicationFont(font) < 0) {
            nuvcore::LogMessage(logger, Poco::Message::PRIO_WARNING, __FILE__, __LINE__).log()
                << "Failed to load font '" << font.toStdString() << "'";
        }
    }
}

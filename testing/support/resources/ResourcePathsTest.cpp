// Every resource path a desktop program's sources name (":/…" literals of
// its *.cpp, *.h and *.ui files, url(:/…) of its style sheets) and every
// picture name it composes from the model, print technology and state
// tables, loaded from the program's own compiled resources. The sources are
// read from the tree at run time, so a path added to the code is checked
// without a list to keep.
//
// The program (its resource libraries linked in), the folders its sources
// are in and whether it composes the notifier's state pictures come from its
// CMake target (nuvara_add_resource_test).

#include <nuvcommon/Globals.h>
#include <nuvcommon/HelpTables.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QResource>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A path and the first source line that names or composes it.
using Paths = std::map<QString, QString>;

const QStringList kSourceSuffixes{"cpp", "h", "ui", "qss"};
// Folders of test code, benchmarks and harnesses: not product sources.
const QSet<QString> kNonProductFolders{"tests",        "bench",       "fuzz",
                                       "processtests", "screenshots", "testhelpers"};

bool isProductSource(const QString& relative)
{
    const QStringList parts = relative.split('/');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        if (kNonProductFolders.contains(parts[i])) {
            return false;
        }
    }
    return kSourceSuffixes.contains(QFileInfo(relative).suffix());
}

// The C++ text without its comments, with string literals kept whole (a "//"
// inside "http://…" is not a comment); lines stay where they were.
QString withoutComments(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
            out += '\n';
        } else if (c == '/' && next == '*') {
            i += 2;
            while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
                if (text[i] == '\n') {
                    out += '\n';
                }
                ++i;
            }
            ++i;
        } else if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < text.size() && text[i] != c; ++i) {
                out += text[i];
                if (text[i] == '\\' && i + 1 < text.size()) {
                    out += text[++i];
                }
            }
            if (i < text.size()) {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

struct Source
{
    QString name; // relative to the tree's root
    QString text; // without comments
};

std::vector<Source> productSources()
{
    std::vector<Source> sources;
    const QString root = QStringLiteral(NUVARA_SOURCE_DIR);
    for (const QString& folder : QStringLiteral(NUVARA_RESOURCE_TEST_FOLDERS).split(',')) {
        QDirIterator it(root + '/' + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size() + 1);
            if (!isProductSource(relative)) {
                continue;
            }
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            sources.push_back(
                {relative, relative.endsWith(".cpp") || relative.endsWith(".h") || relative.endsWith(".qss")
                               ? withoutComments(text)
                               : text});
        }
    }
    return sources;
}

QString where(const Source& source, qsizetype offset)
{
    return source.name + ':' + QString::number(source.text.left(offset).count('\n') + 1);
}

// The model codes that name the printers' pictures, each once.
QStringList modelCodes()
{
    QStringList codes;
    for (const QString& model : modelNames()) {
        const QString code = modelCode(model);
        if (!code.isEmpty() && !codes.contains(code)) {
            codes << code;
        }
    }
    return codes;
}

// The print technologies of the model table ("D2T2", "RT"), each once.
QStringList technologyCodes()
{
    QStringList codes;
    for (const QString& model : modelNames()) {
        const QString code = modelPrinterType(model);
        if (!code.isEmpty() && !codes.contains(code)) {
            codes << code;
        }
    }
    return codes;
}

// The pictures of the printers' folder whose "%1" the code completes with
// something other than the model code, and the table the parts come from.
struct ComposedName
{
    const char* pattern;
    QStringList (*parts)();
};
const ComposedName kComposedNames[] = {
    // The cleaning prerequisites' print-head pen, one per print technology.
    {":/images/printers/%1_teteimpression_nettoyage_2.png", technologyCodes},
};

QStringList partsOf(const QString& pattern)
{
    for (const ComposedName& composed : kComposedNames) {
        if (pattern == QLatin1String(composed.pattern)) {
            return composed.parts();
        }
    }
    return modelCodes();
}

// The resource paths the sources name. A literal with "%1" in the printers'
// folder is completed with every part of its kComposedNames row, or with
// every model code when it has none; any other "%1", or a literal
// ending in "/" or "_" (a folder or a name's beginning, completed by the
// code), is kept as a pattern that some resource must match.
struct Found
{
    Paths files;
    Paths patterns; // QRegularExpression source -> where
    bool composesStatePictures = false;
    QString stateWhere;
};

Found foundPaths(const std::vector<Source>& sources)
{
    static const QRegularExpression literal(
        QStringLiteral(R"re("(:/[^"\s]*)"|url\((:/[^)\s]+)\)|>(:/[^<\s]+)<)re"));
    static const QRegularExpression statePictures(
        QStringLiteral(R"re(":/images/printers/"\s*\+\s*Globals::ueImageName)re"));
    Found found;
    for (const Source& source : sources) {
        auto it = literal.globalMatch(source.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QString path;
            for (int group = 1; group <= 3 && path.isEmpty(); ++group) {
                path = m.captured(group);
            }
            const QString at = where(source, m.capturedStart());
            const QString suffix = QFileInfo(path).suffix().toLower();
            if (suffix == "ttf" || suffix == "otf") {
                // The fonts are the external resource file's, their list
                // checked by common/tests/FontManagerTest.cpp (some faces
                // are not packaged and are left out on purpose).
                continue;
            }
            if (path.startsWith(QLatin1String(":/images/printers/%1")) &&
                path.count(QLatin1String("%")) == 1) {
                for (const QString& code : partsOf(path)) {
                    const QString named = path.arg(code);
                    if (named.endsWith('_')) {
                        found.patterns.emplace(QRegularExpression::escape(named) + ".+", at);
                    } else {
                        found.files.emplace(named, at);
                    }
                }
            } else if (path.contains('%') || path.endsWith('/') || path.endsWith('_')) {
                QStringList pieces = path.split(QRegularExpression(QStringLiteral(R"(%\d)")));
                for (QString& piece : pieces) {
                    piece = QRegularExpression::escape(piece);
                }
                const QString pattern = pieces.join(QStringLiteral("[^/]+"));
                found.patterns.emplace(pattern + (path.endsWith('/') || path.endsWith('_') ? ".+" : ""), at);
            } else if (!QFileInfo(path).suffix().isEmpty()) {
                found.files.emplace(path, at);
            } else {
                // A folder the code looks in (translation catalogues).
                found.patterns.emplace(QRegularExpression::escape(path + '/') + ".+", at);
            }
        }
        if (const auto m = statePictures.match(source.text); m.hasMatch()) {
            found.composesStatePictures = true;
            found.stateWhere = where(source, m.capturedStart());
        }
    }
    return found;
}

// The notifier's state pictures: the picture of every state that has one,
// for every model of the model table.
Paths statePictures(const QString& at)
{
    Paths paths;
    for (int minor = 0; minor < 256; ++minor) {
        if (minorStateImage(minor).isEmpty()) {
            continue;
        }
        for (const QString& model : modelNames()) {
            paths.emplace(
                ":/images/printers/" +
                    Globals::ueImageName(static_cast<nuvcore::type::DeviceMinorStateEnum>(minor), model),
                at);
        }
    }
    return paths;
}

QStringList allResources()
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names << it.next();
    }
    return names;
}

// Empty when the resource loads as what its name says it is.
QString loadError(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (QImageReader::supportedImageFormats().contains(suffix) || suffix == "svg") {
        QImageReader reader(path);
        const QImage image = reader.read();
        return image.isNull() ? reader.errorString() : QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    return file.size() > 0 ? QString() : QStringLiteral("empty");
}

class ResourcePathsTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
#ifdef NUVARA_RESOURCE_TEST_RCC
        // The fonts are in the programs' external resource file.
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(NUVARA_RESOURCE_TEST_RCC)));
#endif
        _sources = new std::vector<Source>(productSources());
        _found = new Found(foundPaths(*_sources));
    }
    static void TearDownTestSuite()
    {
        delete _found;
        delete _sources;
    }

    static std::vector<Source>* _sources;
    static Found* _found;
};

std::vector<Source>* ResourcePathsTest::_sources = nullptr;
Found* ResourcePathsTest::_found = nullptr;

TEST_F(ResourcePathsTest, EveryNamedAndComposedPathLoads)
{
    ASSERT_FALSE(_sources->empty());
    ASSERT_FALSE(_found->files.empty());
    Paths paths = _found->files;
    if (_found->composesStatePictures) {
        paths.merge(statePictures(_found->stateWhere));
    }
    std::vector<std::string> failures;
    for (const auto& [path, at] : paths) {
        if (const QString error = loadError(path); !error.isEmpty()) {
            failures.push_back((path + "  (" + at + "): " + error).toStdString());
        }
    }
    std::string report;
    for (const std::string& failure : failures) {
        report += "\n  " + failure;
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << paths.size()
                                  << " resource paths do not load:" << report;
}

TEST_F(ResourcePathsTest, EveryComposedNameHasAResource)
{
    const QStringList resources = allResources();
    std::vector<std::string> failures;
    for (const auto& [pattern, at] : _found->patterns) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        const bool matched = std::any_of(resources.cbegin(), resources.cend(),
                                         [&](const QString& name) { return re.match(name).hasMatch(); });
        if (!matched) {
            failures.push_back((pattern + "  (" + at + ")").toStdString());
        }
    }
    std::string report;
    for (const std::string& failure : failures) {
        report += "\n  " + failure;
    }
    EXPECT_TRUE(failures.empty()) << "no resource for:" << report;
}

// The scan itself: comments are no sources of paths, string literals are.
TEST(ResourcePathScan, ReadsLiteralsAndSkipsComments)
{
    const std::vector<Source> sources{
        {"a.cpp", withoutComments("// \":/icons/commented.png\"\n"
                                  "/* \":/icons/block.png\" */ QIcon(\":/icons/a.png\");\n"
                                  "f(\"http://x\", \":/images/printers/%1_connect.png\");\n"
                                  "g(\":/images/printers/%1_teteimpression_nettoyage_2.png\");\n")},
        {"b.qss", withoutComments("/* url(:/icons/old.png) */ QPushButton { image: url(:/icons/b.svg); }")},
    };
    const Found found = foundPaths(sources);
    EXPECT_EQ(found.files.count(":/icons/commented.png"), 0u);
    EXPECT_EQ(found.files.count(":/icons/block.png"), 0u);
    EXPECT_EQ(found.files.count(":/icons/old.png"), 0u);
    EXPECT_EQ(found.files.at(":/icons/a.png"), "a.cpp:2");
    EXPECT_EQ(found.files.count(":/icons/b.svg"), 1u);
    for (const QString& code : modelCodes()) {
        EXPECT_EQ(found.files.count(":/images/printers/" + code + "_connect.png"), 1u) << code.toStdString();
        EXPECT_EQ(found.files.count(":/images/printers/" + code + "_teteimpression_nettoyage_2.png"), 0u)
            << code.toStdString();
    }
    // A name of the table is completed with its own parts, the print
    // technologies.
    ASSERT_FALSE(technologyCodes().isEmpty());
    for (const QString& technology : technologyCodes()) {
        EXPECT_EQ(found.files.at(":/images/printers/" + technology + "_teteimpression_nettoyage_2.png"),
                  "a.cpp:4")
            << technology.toStdString();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Indexes a folder of decoded face images, previews one of them and saves copies. loadImagesList()
 * fills _faces, one hash per face from panel type to file path, and announces the count;
 * setCurrentFace() and the panel selection then pick the entry that showCurrentImage() puts on
 * screen. Paths are kept rather than pictures, so the folder must stay in place while the viewer
 * is in use. _currentFace is a position in _faces, not the number in the file name. The split
 * viewer also has the panel selection and the save-all button, which stay null in the full one.
 */
#include "PrnFaceViewerWidget.h"

#include "DeviceHandler.h"
#include "NonTransferAreas.h"
#include "NuvTranslatedControls.h"

#include <nuvcore/Log.h>

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {

constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 204;
constexpr const char* kFaceIndexError =
    "[PrnFaceViewerWidget::diplayCurrentFace] Face index requested is not part of the current image list!";

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The panel word and the face-number part of a decoded file name: the last
// "_"-separated part (with the one before it for "..._second"), and the part
// before that. False when the name has no part where the face number goes.
bool splitName(const QString& fileName, QString* word, QString* facePart)
{
    // Parts are counted from the end, so the base name may itself contain underscores.
    // "my_card_2_color.bmp" has four parts, faceAt is 2 and the face part is "2".
    // "card_2_overlay_second.bmp" also starts at 2, then steps back to 1 because the panel word
    // takes two parts.
    const QStringList parts = QString(fileName).remove(QStringLiteral(".bmp")).split(QLatin1Char('_'));
    qsizetype faceAt = parts.size() - 2;
    *word = parts.last();
    if (*word == QLatin1String("second")) {
        // A bare "second.bmp" has a single part; without this test the index would be -1. It is
        // then refused below.
        if (parts.size() >= 2) {
            *word = parts.at(parts.size() - 2) + QStringLiteral("_second");
        }
        --faceAt;
    }
    // "color.bmp" has one part, which makes faceAt -1. The word has been written by then, but the
    // face part has not.
    if (faceAt < 0) {
        return false;
    }
    *facePart = parts.at(faceAt);
    return true;
}

} // namespace

PrnFaceViewerWidget::PrnFaceViewerWidget(DeviceHandler& handler, QWidget* parent, ViewerType type)
    : FunctionalWidget(handler,
                       type == Full
                           ? "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl"
                           : "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl",
                       parent),
      _viewerType(type)
{
    // Needs _viewerType already set, since the layout and the button texts depend on it.
    PrnFaceViewerWidget::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
}

void PrnFaceViewerWidget::setupWidget()
{
    _grid = new QGridLayout;
    _grid->setSpacing(8);
    _grid->setColumnStretch(2, 1);
    _preview = new QLabel(this);
    _preview->setObjectName(QStringLiteral("prnViewerLabel"));
    // A white card stands in until the first image is loaded. It goes through roundedBitmap() so
    // that the label already has its final size and corners.
    QImage white(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    _preview->setPixmap(roundedBitmap(white));
    _save = new NuvQPushButton(
        this,
        _viewerType == Full ? "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl"
                            : "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl",
        true);
    _save->setObjectName(QStringLiteral("prnSaveButton"));
    _save->setFixedHeight(40);
    // Nothing can be saved yet; loadImagesList() enables the save buttons after it has read a
    // folder.
    _save->setEnabled(false);
    _grid->addWidget(_preview, 0, 0);
    _grid->addWidget(_save, 1, 0, Qt::AlignLeft);
    // Code that uses _selection or _saveAll must check for Split first, as both pointers remain
    // null in the full viewer.
    if (_viewerType == Split) {
        _selection = new PrnSplittedSelection(this);
        _saveAll = new NuvQPushButton(
            this, "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl", true);
        _saveAll->setObjectName(QStringLiteral("prnSaveAllButton"));
        _saveAll->setFixedHeight(40);
        _saveAll->setEnabled(false);
        _grid->addWidget(_selection, 0, 1, Qt::AlignTop);
        _grid->addWidget(_saveAll, 2, 0, Qt::AlignLeft);
        // The stretch goes to the first row below the buttons and takes the spare height, keeping
        // the preview and buttons at the top. Save all occupies row 2 here, so it is row 3 instead
        // of row 2.
        _grid->setRowStretch(3, 1);
        connect(_saveAll, &QPushButton::clicked, this, &PrnFaceViewerWidget::openSaveAllDialog);
        connect(_selection, &PrnSplittedSelection::imageTypeChanged, this,
                &PrnFaceViewerWidget::setImageTypeChanged);
    } else {
        _grid->setRowStretch(2, 1);
    }
    connect(_save, &QPushButton::clicked, this, &PrnFaceViewerWidget::openSaveDialog);
    mainLayout()->addLayout(_grid);
}

PrnFaceViewerWidget::ImgType PrnFaceViewerWidget::toImgType(const QString& word)
{
    // The position of a word is cast to the enum, so this order must match the ImgType values 0 to
    // 5. The no-transfer word is absent: toString() gives "no_transfert", which does not convert
    // back.
    static const char* const kWords[] = {"All", "color", "black", "overlay", "overlay_second", "uv"};
    for (int type = 0; type < 6; ++type) {
        if (word == QLatin1String(kWords[type])) {
            return static_cast<ImgType>(type);
        }
    }
    return PrnSplittedSelection::Unknown;
}

const char* PrnFaceViewerWidget::toString(ImgType type)
{
    switch (type) {
    case PrnSplittedSelection::All:
        return "All";
    case PrnSplittedSelection::Color:
        return "color";
    case PrnSplittedSelection::Black:
        return "black";
    case PrnSplittedSelection::Overlay:
        return "overlay";
    case PrnSplittedSelection::OverlaySecond:
        return "overlay_second";
    case PrnSplittedSelection::Uv:
        return "uv";
    case PrnSplittedSelection::NoTransfer:
        return "no_transfert";
    default:
        return "unknown";
    }
}

// Serves as the sort key in loadImagesList(). A name that cannot be parsed yields 0 and so sorts
// ahead of the real faces, which start at 1.
int PrnFaceViewerWidget::extractFileIndex(const QString& fileName)
{
    QString word;
    QString facePart;
    if (!splitName(fileName, &word, &facePart)) {
        return 0;
    }
    bool ok = false;
    const int face = facePart.toInt(&ok, 10);
    return ok ? face : 0;
}

QList<PrnFaceViewerWidget::ImgType> PrnFaceViewerWidget::typesOf(int face) const
{
    return face >= 0 && face < _faces.size() ? _faces.at(face).keys() : QList<ImgType>();
}

// An unknown face and a type the face lacks both give an empty path, which openSaveDialog() relies
// on.
QString PrnFaceViewerWidget::pathOf(int face, ImgType type) const
{
    return face >= 0 && face < _faces.size() ? _faces.at(face).value(type) : QString();
}

void PrnFaceViewerWidget::clearLists()
{
    _faces.clear();
    _currentFace = 0;
}

void PrnFaceViewerWidget::loadImagesList(const QString& folder)
{
    QDir dir(folder);
    // This return and the one for an empty folder come before clearLists(), so a failed load
    // leaves the previous faces in place.
    if (folder.isEmpty() || !dir.exists()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
            << "[PrnViewerWidget::createImageLists] Given path is not a valid directory !";
        return;
    }
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnFaceViewerWidget::setImagesList] No file found in '" << utf8(folder) << "'!";
        return;
    }
    // The directory listing is in name order, where "card_10_color.bmp" precedes
    // "card_2_color.bmp". Sorting by number puts face 2 first, and the stable sort keeps the name
    // order within a face.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return extractFileIndex(a.fileName()) < extractFileIndex(b.fileName());
    });
    clearLists();
    // Otherwise the no-transfer areas of an earlier folder would be drawn on the new faces when
    // this one has no command text.
    _commandsFile.clear();
    // Face numbers to positions in the face list, in the order they come:
    // a missing number leaves no empty face.
    QMap<int, int> positions;
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (name.endsWith(QLatin1String(".txt"))) {
            if (name.endsWith(QLatin1String("commands.txt")) && _viewerType == Split) {
                _commandsFile = file.absoluteFilePath();
            }
            continue;
        }
        QString word;
        QString facePart;
        bool ok = splitName(name, &word, &facePart);
        const int face = ok ? facePart.toInt(&ok, 10) : 0;
        // This also drops the pictures written by writeNonTransferImages() in an earlier load of
        // the same folder: in "non_transfer_0.bmp" the face part is "transfer", which is not a
        // number.
        if (!ok || face < 1) {
            // The decoder never writes such a name; it has no face to go to.
            NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
                << "[PrnFaceViewerWidget::setImagesList] Skipping '" << utf8(name)
                << "': not a decoded face image name !";
            continue;
        }
        const ImgType type = toImgType(word);
        // The full viewer keeps composite images alone, the split viewer everything else. "color"
        // in the full viewer gives true != false and is skipped; in the split viewer it gives
        // false != false and is kept. An unrecognised word is also kept there, under Unknown.
        if ((_viewerType == Full) != (type == PrnSplittedSelection::All)) {
            continue;
        }
        auto position = positions.find(face);
        if (position == positions.end()) {
            // Files numbered 1 and 3 get positions 0 and 1, so the count is 2 and the second face
            // shown comes from number 3.
            position = positions.insert(face, static_cast<int>(_faces.size()));
            _faces.append(QHash<ImgType, QString>());
        }
        _faces[position.value()].insert(type, file.absoluteFilePath());
    }
    // Runs after the loop because the areas are attached to faces already in the list, and before
    // the available types are read below, so that the no-transfer picture can be offered.
    if (_viewerType == Split && !_commandsFile.isEmpty()) {
        writeNonTransferImages(folder);
    }
    emit setFaceCount(static_cast<int>(_faces.size()));
    if (_viewerType == Split) {
        _selection->setAvailableTypes(typesOf(0));
        _saveAll->setEnabled(true);
    }
    _save->setEnabled(true);
    diplayCurrentFace();
}

void PrnFaceViewerWidget::writeNonTransferImages(const QString& folder)
{
    // The hash key is used directly as a zero-based position in _faces; a key outside the list is
    // logged and skipped.
    const QHash<int, NonTransferAreas*> areas = NonTransferAreas::getAreasHash(_commandsFile);
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        const int face = it.key();
        if (face < 0 || face >= _faces.size()) {
            NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
                << "[PrnFaceViewerWidget::setImagesList] "
                << "Parsed a non transfer area on a face that is not part of the current image list !";
            continue;
        }
        const QString path =
            folder + QStringLiteral("/non_transfer_") + QString::number(face) + QStringLiteral(".bmp");
        (void)it.value()->asImage().save(path);
        // From here on the picture is an ordinary panel of the face: it can be selected, saved and
        // copied with the others.
        _faces[face].insert(PrnSplittedSelection::NoTransfer, path);
    }
    // The area objects belong to this method once returned, including those of skipped faces, so
    // they are deleted together after the loop.
    qDeleteAll(areas);
}

void PrnFaceViewerWidget::setCurrentFace(int face)
{
    // Callers count from 1, so face 3 becomes position 2. A number out of range is stored as well;
    // later uses test faceExists() or go through pathOf(), and the preview stays as it was.
    _currentFace = face - 1;
    if (_viewerType == Split) {
        if (!faceExists()) {
            NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR) << kFaceIndexError;
            return;
        }
        _selection->setAvailableTypes(typesOf(_currentFace));
    }
    diplayCurrentFace();
}

void PrnFaceViewerWidget::diplayCurrentFace()
{
    if (!faceExists()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR) << kFaceIndexError;
        return;
    }
    _currentImage = QImage();
    if (_viewerType == Split) {
        // The split viewer's image depends on the selected panel, so the choice is left to the
        // slot that also answers a change of selection.
        setImageTypeChanged();
        return;
    }
    _currentImage = QImage(pathOf(_currentFace, PrnSplittedSelection::All));
    showCurrentImage();
}

void PrnFaceViewerWidget::setImageTypeChanged()
{
    if (!faceExists()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR) << kFaceIndexError;
        return;
    }
    if (_viewerType == Full) {
        return;
    }
    const QHash<ImgType, QString>& face = _faces.at(_currentFace);
    const ImgType type = _selection->currentType();
    if (face.contains(type)) {
        _currentImage = QImage(face.value(type));
    } else {
        // A face with color and black has nothing to show when uv was selected on the previous
        // one, so color is taken. The selection is moved along with it because openSaveDialog()
        // saves the selected type, which must match the picture on screen.
        _currentImage = QImage(face.value(PrnSplittedSelection::Color));
        _selection->setCurrentType(PrnSplittedSelection::Color);
    }
    showCurrentImage();
}

void PrnFaceViewerWidget::showCurrentImage()
{
    const QPixmap pixmap = roundedBitmap(_currentImage);
    // An image that could not be read ends up here as a null pixmap; the last good preview is left
    // on screen.
    if (pixmap.isNull()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
            << "[PrnFaceViewerWidget::diplayCurrentFace] Received an empty QPixmap ! Can't update view.";
        return;
    }
    _preview->setPixmap(pixmap);
}

QPixmap PrnFaceViewerWidget::roundedBitmap(const QImage& image)
{
    if (image.isNull()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
            << "[PrnFaceViewerWidget::roundedBitmap] Received a null QImage !";
        return QPixmap();
    }
    QPixmap pixmap(kPreviewWidth, kPreviewHeight);
    // A new pixmap has undefined contents. The transparent fill is what remains in the corners,
    // since the clip path set below keeps the image out of them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kPreviewWidth, kPreviewHeight), 8, 8, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // The aspect ratio is ignored so that the image fills the preview completely; a 640 by 204
    // image is squeezed to half its width.
    painter.drawImage(
        0, 0, rgb.scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return pixmap;
}

void PrnFaceViewerWidget::openSaveDialog()
{
    // The suffix typed by the user decides the format, because save() below is given none. A name
    // without a suffix Qt can write makes save() return false and ends in the error message.
    const QString path =
        QFileDialog::getSaveFileName(this, findTrad("GEN_SaveFile", "CommonTranslate"), QDir::homePath(),
                                     QStringLiteral("*.png;;*.jpg;;*.bmp"));
    if (path.isEmpty()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnFaceViewerWidget::openSaveDialog] Received an empty path! Ignoring...";
        return;
    }
    const ImgType type = _viewerType == Split ? _selection->currentType() : PrnSplittedSelection::All;
    // The decoded file is read again instead of saving the preview, so the result has the file's
    // own dimensions and square corners, not the 320 by 204 rounded picture.
    const QString source = pathOf(_currentFace, type);
    const QImage image = source.isEmpty() ? QImage() : QImage(source);
    if (image.isNull() || !image.save(path)) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
            << "[PrnFaceViewerWidget::openSaveDialog] Unable to save file to '" << utf8(path)
            << "'. Make sure that the location is writeable !";
        return;
    }
    NUV_LOG("NuvManager", Poco::Message::PRIO_DEBUG)
        << "[PrnFaceViewerWidget::openSaveDialog] Successfully saved file to '" << utf8(path) << "'!";
}

void PrnFaceViewerWidget::openSaveAllDialog()
{
    if (_viewerType == Full) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnFaceViewerWidget::openSaveAllDialog] Called within an incompatible context!"
            << " This should not happen.";
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(this, findTrad("GEN_SaveAs", "CommonTranslate"),
                                                             QDir::homePath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) {
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnFaceViewerWidget::openSaveAllDialog] Received an empty path! Ignoring...";
        return;
    }
    // Protects the at() below, which requires a valid position; with no faces loaded there is
    // nothing to copy.
    if (!faceExists()) {
        return;
    }
    const QHash<ImgType, QString>& face = _faces.at(_currentFace);
    for (auto it = face.cbegin(); it != face.cend(); ++it) {
        // Either separator is accepted when cutting out the file name: "C:\out\card_2_color.bmp"
        // gives "card_2_color.bmp". The copy itself still reads from the stored path.
        QString source = it.value();
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString destination =
            folder + QLatin1Char('/') + source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
        // QFile::copy() does not overwrite, so a file of the same name in the folder counts as a
        // failure. The loop stops at the first failure, and files copied before it remain.
        if (!QFile::copy(it.value(), destination)) {
            NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR)
                << "[PrnFaceViewerWidget::openSaveAllDialog] Unable to save file to '" << utf8(destination)
                << "'. Make sure that the location is writeable !";
            break;
        }
        NUV_LOG("NuvManager", Poco::Message::PRIO_DEBUG)
            << "[PrnFaceViewerWidget::openSaveAllDialog] Successfully saved file to '" << utf8(destination)
            << "'!";
    }
}

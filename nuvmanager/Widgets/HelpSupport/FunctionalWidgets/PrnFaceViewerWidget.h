#pragma once

#include "FunctionalWidget.h"
#include "PrnSplittedSelection.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class DeviceHandler;
class NuvQPushButton;
class QGridLayout;
class QLabel;

// One face of a decoded print file at a time, from the folder the print-file
// viewer's decode wrote: the full viewer shows the face's composite image,
// the split viewer one panel at a time (chosen in its panel selection) and
// adds a picture of the face's no-transfer areas drawn from the decoded
// command text. Both save the shown image; the split viewer also copies all
// the face's image files into a folder. GUI thread.
class PrnFaceViewerWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    using ImgType = PrnSplittedSelection::ImgType;
    enum ViewerType
    {
        Full = 0,
        Split = 1,
    };

    PrnFaceViewerWidget(DeviceHandler& handler, QWidget* parent, ViewerType type);

    void setupWidget() override;

    // The panel type of a panel word of a file name ("color", "overlay_second",
    // ...), compared case-sensitively; Unknown for any other word.
    static ImgType toImgType(const QString& word);
    // The word of a type; "unknown" above NoTransfer.
    static const char* toString(ImgType type);
    // The face number of a decoded file name (base_<face>_<panel>.bmp); 0
    // when the name has no face number where the pattern puts it.
    static int extractFileIndex(const QString& fileName);

    // For the tests and the screenshots.
    ViewerType viewerType() const { return _viewerType; }
    int faceCount() const { return static_cast<int>(_faces.size()); }
    int currentFace() const { return _currentFace; }
    QList<ImgType> typesOf(int face) const;
    QString pathOf(int face, ImgType type) const;
    PrnSplittedSelection* selection() const { return _selection; }

signals:
    void setFaceCount(int count);

public slots:
    void setCurrentFace(int face);
    void setImageTypeChanged();
    void loadImagesList(const QString& folder);
    void openSaveDialog();
    void openSaveAllDialog();

private:
    void diplayCurrentFace();
    void clearLists();
    QPixmap roundedBitmap(const QImage& image);
    bool faceExists() const { return _currentFace >= 0 && _currentFace < _faces.size(); }
    void showCurrentImage();
    void writeNonTransferImages(const QString& folder);

    ViewerType _viewerType;
    QGridLayout* _grid = nullptr;
    int _currentFace = 0;
    QImage _currentImage;
    QLabel* _preview = nullptr;
    PrnSplittedSelection* _selection = nullptr;
    NuvQPushButton* _save = nullptr;
    NuvQPushButton* _saveAll = nullptr;
    QString _commandsFile;
    QList<QHash<ImgType, QString>> _faces;
};

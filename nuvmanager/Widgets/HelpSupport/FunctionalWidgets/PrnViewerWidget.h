#pragma once

#include "FunctionalWidget.h"

#include <QLineEdit>
#include <QString>

#include <memory>

class DeviceHandler;
class NuvProgressWidget;
class NuvQLabel;
class NuvQPushButton;
class NuvQSpinBox;
class PrnFaceViewerWidget;
class QGridLayout;
class QTemporaryDir;
class QThreadPool;
class WindowedDialog;

// The path field of the print-file viewer: read-only, takes a dropped print
// file (suffix "prn" in any case) and reports its path.
class PrnLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PrnLineEdit(QWidget* parent);

signals:
    void pathDropped(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Out of focus, a path longer than the field shows its beginning and its
    // file name, the middle elided.
    void paintEvent(QPaintEvent* event) override;
};

// The print-file viewer block: the operator picks a print file (dialog or
// drop), the print-data processor decodes it on the block's own one-thread
// pool into a new temporary folder while a modal busy dialog shows, and the
// two face viewers (composite image, one panel at a time) load that folder;
// the "Page" selector chooses the face in both. A decode that fails leaves
// the previous folder, and the views on it, as they were. GUI thread.
class PrnViewerWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    PrnViewerWidget(DeviceHandler& handler, QWidget* parent);
    ~PrnViewerWidget() override;

    void setupWidget() override;

    // Decodes the print file and hands the new folder to the face viewers;
    // returns once the decode is over. Nothing for an empty path or a
    // missing file.
    void decodePrn(const QString& path);
    void createAndDisplayProgress();
    void closeAndDeleteProgressDialog();

    // For the tests and the screenshots.
    QString folderPath() const;
    PrnLineEdit* pathField() const { return _path; }
    NuvQSpinBox* faceSelector() const { return _faceSelector; }
    PrnFaceViewerWidget* fullViewer() const { return _fullViewer; }
    PrnFaceViewerWidget* splitViewer() const { return _splitViewer; }

signals:
    void askLoadImagesList(const QString& folder);

public slots:
    void openFileDialog();
    void setFaceCount(int count);

private:
    void setupInternalConnections();

    DeviceHandler& _handler;
    QGridLayout* _grid = nullptr;
    // The folder of the last successful decode, removed with the object.
    std::shared_ptr<QTemporaryDir> _folder;
    std::unique_ptr<QThreadPool> _pool;
    NuvQLabel* _faceLabel = nullptr;
    NuvQLabel* _titleLabel = nullptr;
    PrnLineEdit* _path = nullptr;
    NuvQSpinBox* _faceSelector = nullptr;
    NuvQPushButton* _browse = nullptr;
    PrnFaceViewerWidget* _fullViewer = nullptr;
    PrnFaceViewerWidget* _splitViewer = nullptr;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
};

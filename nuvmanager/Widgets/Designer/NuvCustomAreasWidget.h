#pragma once

#include "CustomTextOptions.h"
#include <nuvara/settings/SettingEnums.h>

#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

class NuvHelpWidget;
class NuvIconButton;
class NuvQCheckBox;
class NuvQLabel;
class NuvSvgImage;
class QLabel;
class QPushButton;

// The designer of custom card areas: the operator adds, draws, moves,
// resizes, turns and deletes rectangles (and, in text mode, texts) on a
// picture of the card. Areas are kept in widget pixels with inclusive
// corners and handed out in printer dots of the chosen resolution as the
// area list value ("x1xy1xx2xy2" items joined by ":", " " for none), as a
// one-bit mask and as the mask's bytes (12-byte header of width, height and
// 1, then the rows from the bottom up). GUI thread.
class NuvCustomAreasWidget : public NuvQWidget
{
    Q_OBJECT

public:
    enum AreasPurpose
    {
        UvAreas = 0,
        RewriteAreas = 1,
        BlackAreas = 2,
        SparedAreas = 3,
    };

    struct CustomArea
    {
        QRect rect;
        QString text;
        QFont font;
        bool operator==(const CustomArea& other) const
        {
            return rect == other.rect && text == other.text && font == other.font;
        }
    };

    // The open-file dialog of the template button: (parent, title, folder,
    // filter) -> the chosen path, empty when cancelled. One seam for every
    // caller; tests put their own chooser in, null restores the dialog.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void setFileChooser(FileChooser chooser);

    NuvCustomAreasWidget(AreasPurpose purpose, const QSize& size, bool textEnabled,
                         QWidget* parent = nullptr);
    ~NuvCustomAreasWidget() override;

    void setupWidget() override;
    virtual void setConnections();
    void translateUi() override;

    void setResolution(nuvara::Resolution resolution);
    // Dots per inch along x and y; -1 x -1 marks no known resolution.
    void setResolution(QSize dpi);
    void setAreasIconPath(const QString& path);
    void setBackgroundIconPath(const QString& path);
    // Only for BlackAreas: the create-area label's key and the help text.
    void setAddAreaStuff(const char* key, const char* tip);
    void setObjectsName(const QString& prefix);
    void setTextEnabled(bool enabled);
    bool textEnabled() const { return _textEnabled; }

    void rotateAreas(bool silent);
    void rotateDesigner();
    void setIsAlreadyRotated(bool turned) { _alreadyTurned = turned; }
    bool isAlreadyRotated() const { return _alreadyTurned; }
    void refreshUi();

    QString getAreasList(bool turned) const;
    QList<QRect> getRectsListInPoints(bool turned) const;
    // The mask (landscape dimensions); null while the resolution is
    // invalid. Emits submitImage.
    QImage getBitmap();
    // The mask's bytes; empty while the resolution is invalid.
    QByteArray getAreasBitmap();
    QJsonArray getTextListJson() const;

    double getNumberOfDotOnCardWidth() const { return _cardDots.width(); }
    double getNumberOfDotOnCardHeight() const { return _cardDots.height(); }
    std::pair<double, double> getCardFormat() const;
    bool getCardCoord(QMouseEvent* event, QPoint& point) const;

    int convertPixelToWidgetCoordWidth(const int& dots) const;
    int convertPixelToWidgetCoordHeight(const int& dots) const;
    int convertWidgetToPixelCoordWidth(const int& pixels, bool otherAxis) const;
    int convertWidgetToPixelCoordHeight(const int& pixels, bool otherAxis) const;

    static bool isOnRectLeftBorder(const QPoint& point, const QRect& rect);
    static bool isOnRectRightBorder(const QPoint& point, const QRect& rect);
    static bool isOnRectTopBorder(const QPoint& point, const QRect& rect);
    static bool isOnRectBottomBorder(const QPoint& point, const QRect& rect);
    Qt::CursorShape getMouseCursor(const QPoint& point) const;
    static QImage setImageOpacity(QImage& picture, double opacity);

    // For the hosting pages and the tests.
    const QList<CustomArea>& areas() const { return _areas; }
    QSize cardSize() const { return _cardSize; }
    QSize cardDots() const { return _cardDots; }
    QSize resolution() const { return _dpi; }
    AreasPurpose purpose() const { return _purpose; }
    const QImage& canvas() const { return _canvas; }
    QLabel* cardLabel() const { return _cardLabel; }
    QPushButton* deleteAreasButton() const;
    QPushButton* addAreaButton() const;
    QPushButton* rotateButton() const;
    QPushButton* templateButton() const;
    NuvQLabel* deleteAreasLabel() const { return _deleteAreasLabel; }
    NuvQLabel* templateLabel() const { return _templateLabel; }
    NuvQLabel* createAreaLabel() const { return _createAreaLabel; }
    NuvQCheckBox* gridCheckBox() const { return _gridCheckBox; }
    NuvHelpWidget* helpIcon() const { return _helpIcon; }
    WindowedDialog* textDialog() const { return _textDialog; }
    CustomTextOptions* textDialogContent() const { return _textOptions; }

public slots:
    void setAreas(QString strRectList);
    void createNewArea();
    void setTexts(QString jsArray);
    void clearAreasList();

signals:
    void submitAreasList(QString list, QString landscapeList = QString(), bool isRotated = false);
    void submitAreasBitmap(QByteArray bytes);
    void submitBitmapName(QString name);
    void submitImage(QImage image);
    void submitTextList(QString json);
    void submitCardOrientation(bool portrait);

protected slots:
    void loadBitmap(bool checked);
    void deleteArea(bool checked);
    void updateData();
    void saveText(QString txt, QFont font);
    void closeAndDeleteTextDialog();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void setClearButtonAvailability();
    void setBackground();
    void displayGrid();
    void drawAreas();
    void addGrips();
    void openTextDialog();
    void drawTexts(QPainter& painter);

private:
    bool _resolutionValid() const { return _dpi.width() > 0 && _dpi.height() > 0; }
    bool _portrait() const { return _cardSize.width() < _cardSize.height(); }
    // The paint handler: rebuilds the canvas when the repaint flag is set.
    void _paintCard();
    void _repaint();
    // The template (turned and stretched to the card) or the background icon
    // (fitted into it), faded.
    QImage _faded(const QString& path, double opacity, bool templ);
    // The font's pixel size in printer dots (and back) along the card's x.
    double _pixelSizeToDots(double pixels) const;

    const QColor _outlineColour{209, 218, 224};
    const QColor _areaColour{0, 85, 146};
    const QColor _fillColour{224, 234, 242};

    NuvIconButton* _addAreaButton = nullptr;
    NuvIconButton* _deleteAreasButton = nullptr;
    NuvIconButton* _templateButton = nullptr;
    NuvIconButton* _rotateButton = nullptr;
    NuvQLabel* _createAreaLabel = nullptr;
    NuvQLabel* _deleteAreasLabel = nullptr;
    NuvQLabel* _templateLabel = nullptr;
    NuvQLabel* _gridLabel = nullptr;
    NuvQLabel* _orientationLabel = nullptr;
    NuvHelpWidget* _helpIcon = nullptr;
    QLabel* _cardLabel = nullptr;

    QSize _cardSize;
    QString _templatePath;
    NuvQCheckBox* _gridCheckBox = nullptr;
    QList<CustomArea> _areas;
    QList<bool> _selected;
    QPoint _pressPoint;
    int _selectedIndex = -1;
    QRect _startRect;
    QPoint _textStart;

    const double _standardFormat[2] = {86.0, 54.9};
    const int _longFormats[2][2] = {{120, 50}, {150, 50}};
    QSize _dpi{300, 300};
    QSize _cardDots{1016, 648};
    QString _areasIconPath;
    QString _backgroundIconPath;

    QPointer<WindowedDialog> _textDialog;
    QPointer<CustomTextOptions> _textOptions;

    QImage _canvas;
    QPainter _painter;
    QHash<QString, QImage> _pictures;

    bool _textEnabled;
    bool _alreadyTurned = false;
    bool _creationPending = false;
    bool _drawing = false;
    bool _leftGrabbed = false;
    bool _rightGrabbed = false;
    bool _topGrabbed = false;
    bool _bottomGrabbed = false;
    bool _repaintNeeded = true;
    bool _buttonHeld = false;
    bool _sizeChanged = false;
    const AreasPurpose _purpose;
};

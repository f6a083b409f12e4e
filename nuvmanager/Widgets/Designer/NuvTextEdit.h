#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QProgressBar>
#include <QString>

class NuvQPushButton;
class QTextEdit;

// An editor of an area list value in the readable form, one area a line:
// "(x1,y1):(x2,y2)". OK sends the areas back as the value ("x1xy1xx2xy2"
// items joined by ":"). GUI thread.
class NuvTextEdit : public NuvQWidget
{
    Q_OBJECT

public:
    explicit NuvTextEdit(const QString& placeholder, QWidget* parent = nullptr);

    void setupWidget() override;
    // A part with fewer than four fields gives no line.
    void setAreas(const QString& value);
    QString getText() const;
    void setText(const QString& text);

    QTextEdit* editor() const { return _editor; }
    NuvQPushButton* okButton() const { return _okButton; }

signals:
    void sendData(QString value);

public slots:
    void getAreas();

protected slots:
    void handleDims();

private:
    void setConnections();

    QTextEdit* _editor = nullptr;
    NuvQPushButton* _okButton = nullptr;
};

// A remaining-capacity bar whose object name (and so its style) follows the
// level: "remainingCapacityLow" below 5, "...Medium" to 24, "...High" above.
class NuvQProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit NuvQProgressBar(QWidget* parent = nullptr);

    void setProgress(int value);
};
